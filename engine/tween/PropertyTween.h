#pragma once
// A tween of one value (float, Vec2, Vec3 or Color) read and written through a getter and a
// setter: position, rotation, scale, colour, alpha, camera size, any float. The start value is
// read from the getter when the delay ends; values between use the eased share of the time, so
// back and elastic curves overshoot the end.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/TweenBase.h"

namespace Torvane::Engine {

template <class T>
class PropertyTween final : public TweenBase {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Turns the requested end into the one to reach from `from` (rotations: the shortest way).
    using EndResolver = std::function<T(const T& from, const T& end)>;

    PropertyTween(Getter get, Setter set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    bool relative = false;  // `to` is added to the start value
    EndResolver resolveEnd;

    const T& StartValue() const { return from_; }
    // The value the tween will reach (before it begins: the requested one).
    T EndValue() const { return IsBegun() ? end_ : to_; }

    std::shared_ptr<TweenBase> CloneFromCurrent(float seconds) const override {
        auto c = std::make_shared<PropertyTween<T>>(get_, set_, EndValue());
        CopyTimingTo(*c);
        c->relative = IsBegun() ? false : relative;
        c->resolveEnd = resolveEnd;
        c->duration = seconds;
        return c;
    }

protected:
    void OnBegin() override {
        from_ = get_();
        end_ = to_;
        if constexpr (!std::is_same_v<T, Color>)
            if (relative) end_ = from_ + to_;
        if (resolveEnd) end_ = resolveEnd(from_, end_);
    }

    void Advance(float, float to, bool, bool) override {
        const float d = LoopDuration();
        const float t = d > 0 ? EaseValue(ease, to / d) : 1.0f;
        set_(Mix(from_, end_, t));
    }

private:
    static T Mix(const T& a, const T& b, float t) {
        if constexpr (std::is_same_v<T, float>)
            return a + (b - a) * t;
        else
            return T::Lerp(a, b, t);
    }

    Getter get_;
    Setter set_;
    T to_;
    T from_{};
    T end_{};
};

}  // namespace Torvane::Engine
