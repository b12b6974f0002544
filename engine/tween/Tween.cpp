/*
 * Builds single-value tweens for nodes and for free getter and setter pairs, and hands them to the
 * running TweenService. The value factories go through Property, which wraps the pair in a
 * PropertyTween, and then through Start, which sets the target and registers the tween. A null
 * node gives an empty handle, while a dying target or a missing service gives a handle to a killed
 * tween. The start value is read later, when the tween begins, so settings may still be changed
 * after a factory returns.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenService.h"

namespace Torvane::Engine {

namespace {

// A tween with nothing to move: a timed callback.
class WaitTween final : public TweenBase {
protected:
    // Nothing to write: only the passing of time counts, and DelayedCall hangs its callback on
    // onComplete.
    void Advance(float, float, bool, bool) override {}
};

template <class T>
Tween Property(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T to, float seconds,
               const char* what) {
    auto core = std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), to);
    // A negative duration becomes 0, and PropertyTween then goes straight to the end value.
    core->duration = seconds > 0 ? seconds : 0;
    return Tween::Start(core, target, what);
}

// Takes plain function pointers, so the lambdas passed in cannot capture anything; the node is
// bound here instead.
Tween NodeFloat(Node* node, float (*get)(const Node&), void (*set)(Node&, float), float to, float seconds,
                const char* what) {
    return Property<float>(
        node, [node, get] { return get(*node); }, [node, set](const float& v) { set(*node, v); }, to, seconds, what);
}

PropertyTween<float>::EndResolver RotationEnd(RotateMode mode) {
    // An empty resolver makes PropertyTween keep the requested end as it is.
    if (mode == RotateMode::Exact) return nullptr;
    // From 350 to 10 the wrapped difference is 20, so the tween ends at 370 instead of turning
    // back by 340. The resolver runs after a relative end has been added up, so a relative turn of
    // 270 becomes -90 unless the mode is Exact.
    return [](const float& from, const float& end) { return from + WrapDegrees(end - from); };
}

}  // namespace

Tween Tween::Start(std::shared_ptr<TweenBase> core, const Object* target, const char* what) {
    // Lets a caller pass no target and keep the one the tween already has; Continued relies on
    // this.
    if (!target && core->HasTarget()) target = core->Target();
    if (target) core->SetTarget(target);
    if (target && target->IsDestroying()) {
        Log::Warning(std::string("tween ") + what + ": the target is being destroyed; nothing moves");
        // The handle returned still holds the killed tween. Rotate and LocalRotate need that, as
        // they use the core without a check.
        core->Kill();
        return Tween(core);
    }
    TweenService* service = TweenService::Current();
    if (!service) {
        Log::Error(std::string("tween ") + what + ": no engine is running; nothing moves");
        core->Kill();
        return Tween(core);
    }
    service->Add(core);
    return Tween(core);
}

static bool Missing(const Node* node, const char* what) {
    if (node) return false;
    Log::Warning(std::string("tween ") + what + ": no target node; nothing moves");
    return true;
}

// Moves all three coordinates together, so it overwrites a MoveX or MoveY running on the same
// node.
Tween Tween::Move(Node* node, Vec3 to, float seconds) {
    if (Missing(node, "Move")) return {};
    return Property<Vec3>(
        node, [node] { return node->Position(); }, [node](const Vec3& v) { node->SetPosition(v); }, to, seconds, "Move");
}

Tween Tween::Move(Node* node, Vec2 to, float seconds) {
    if (Missing(node, "Move")) return {};
    return Property<Vec2>(
        node, [node] { return node->Position().xy(); }, [node](const Vec2& v) { node->SetPosition(v); }, to, seconds,
        "Move");
}

Tween Tween::MoveX(Node* node, float x, float seconds) {
    if (Missing(node, "MoveX")) return {};
    return NodeFloat(
        node, [](const Node& n) { return n.Position().x; },
        [](Node& n, float v) {
            // Reads the whole position again at each step and changes one coordinate, so MoveX and
            // MoveY can run on one node at the same time.
            Vec3 p = n.Position();
            p.x = v;
            n.SetPosition(p);
        },
        x, seconds, "MoveX");
}

Tween Tween::MoveY(Node* node, float y, float seconds) {
    if (Missing(node, "MoveY")) return {};
    return NodeFloat(
        node, [](const Node& n) { return n.Position().y; },
        [](Node& n, float v) {
            Vec3 p = n.Position();
            p.y = v;
            n.SetPosition(p);
        },
        y, seconds, "MoveY");
}

Tween Tween::LocalMove(Node* node, Vec3 to, float seconds) {
    if (Missing(node, "LocalMove")) return {};
    return Property<Vec3>(
        node, [node] { return node->LocalPosition(); }, [node](const Vec3& v) { node->SetLocalPosition(v); }, to, seconds,
        "LocalMove");
}

Tween Tween::LocalMoveX(Node* node, float x, float seconds) {
    if (Missing(node, "LocalMoveX")) return {};
    return NodeFloat(
        node, [](const Node& n) { return n.LocalPosition().x; },
        [](Node& n, float v) {
            // Read afresh for the same reason as in MoveX, here for the local position.
            Vec3 p = n.LocalPosition();
            p.x = v;
            n.SetLocalPosition(p);
        },
        x, seconds, "LocalMoveX");
}

Tween Tween::LocalMoveY(Node* node, float y, float seconds) {
    if (Missing(node, "LocalMoveY")) return {};
    return NodeFloat(
        node, [](const Node& n) { return n.LocalPosition().y; },
        [](Node& n, float v) {
            Vec3 p = n.LocalPosition();
            p.y = v;
            n.SetLocalPosition(p);
        },
        y, seconds, "LocalMoveY");
}

Tween Tween::Rotate(Node* node, float degrees, float seconds, RotateMode mode) {
    if (Missing(node, "Rotate")) return {};
    Tween t = NodeFloat(
        node, [](const Node& n) { return n.Rotation(); }, [](Node& n, float v) { n.SetRotation(v); }, degrees, seconds,
        "Rotate");
    // The cast holds because NodeFloat builds a PropertyTween<float>. Setting the resolver after
    // the start is in time, as it is first used when the tween begins.
    static_cast<PropertyTween<float>&>(*t.Core()).resolveEnd = RotationEnd(mode);
    return t;
}

Tween Tween::LocalRotate(Node* node, float degrees, float seconds, RotateMode mode) {
    if (Missing(node, "LocalRotate")) return {};
    Tween t = NodeFloat(
        node, [](const Node& n) { return n.LocalRotation(); }, [](Node& n, float v) { n.SetLocalRotation(v); }, degrees,
        seconds, "LocalRotate");
    static_cast<PropertyTween<float>&>(*t.Core()).resolveEnd = RotationEnd(mode);
    return t;
}

Tween Tween::Scale(Node* node, Vec3 to, float seconds) {
    if (Missing(node, "Scale")) return {};
    return Property<Vec3>(
        node, [node] { return node->LocalScale(); }, [node](const Vec3& v) { node->SetLocalScale(v); }, to, seconds,
        "Scale");
}

// Tweens x and y as a pair, each from its own start: from (2, 1) to 3 the linear halfway point is
// (2.5, 2).
Tween Tween::Scale(Node* node, float uniform, float seconds) {
    if (Missing(node, "Scale")) return {};
    return Property<Vec2>(
        node, [node] { return node->LocalScale().xy(); },
        [node](const Vec2& v) {
            // z is read again at each step and written back, so the uniform scale leaves it alone.
            node->SetLocalScale({v.x, v.y, node->LocalScale().z});
        },
        Vec2{uniform, uniform}, seconds, "Scale");
}

// Unlike the node tweens, this accepts a null target: the call then belongs to no object and is
// not cancelled when one is destroyed.
Tween Tween::DelayedCall(float seconds, std::function<void()> callback, const Object* target) {
    auto core = std::make_shared<WaitTween>();
    core->duration = seconds > 0 ? seconds : 0;
    core->onComplete = std::move(callback);
    return Start(core, target, "DelayedCall");
}

int Tween::Kill(const Object* target, bool complete) {
    TweenService* s = TweenService::Current();
    // Without a running engine there is nothing to stop, so the count is 0.
    return s ? s->Kill(target, complete) : 0;
}

bool Tween::IsTweening(const Object* target) {
    TweenService* s = TweenService::Current();
    return s && s->IsTweening(target);
}

void Tween::KillAll() {
    if (TweenService* s = TweenService::Current()) s->KillAll();
}

// Must be called before the tween begins, because the end value is worked out only then. Colour
// tweens get the warning, as PropertyTween ignores the flag for them; so do sequences and delayed
// calls.
Tween& Tween::SetRelative(bool relative) {
    if (!core_) return *this;
    if (auto* f = dynamic_cast<PropertyTween<float>*>(core_.get()))
        f->relative = relative;
    else if (auto* v2 = dynamic_cast<PropertyTween<Vec2>*>(core_.get()))
        v2->relative = relative;
    else if (auto* v3 = dynamic_cast<PropertyTween<Vec3>*>(core_.get()))
        v3->relative = relative;
    else
        Log::Warning("tween: SetRelative applies to number and vector tweens only");
    return *this;
}

// Replaces a tween by a new one that runs from the current value to the same end, and returns the
// new handle.
Tween Tween::Continued(float seconds) const {
    if (!core_) return {};
    if (!core_->TargetAlive()) return {};
    // A negative time asks for the rest of the loop: 2 s with 0.5 s elapsed leaves 1.5 s.
    if (seconds < 0) seconds = core_->LoopDuration() - core_->Elapsed();
    auto next = core_->CloneFromCurrent(seconds > 0 ? seconds : 0);
    // Checked before the kill below, so a tween that cannot be cloned keeps running.
    if (!next) {
        Log::Warning("tween: only a single-value tween can be continued");
        return {};
    }
    // Carries over only the delay still to wait: 1 s of delay at position 0.4 leaves 0.6.
    next->delay = core_->IsBegun() ? 0 : std::max(0.0f, core_->delay - core_->Position());
    // Stopped before the new one starts, so the two never write the same value side by side.
    core_->Kill();
    return Start(next, nullptr, "Continued");
}

// The target is not checked for null here or in the general variants below. Without one no
// object's end stops the tween, so whatever get and set refer to must outlive it.
Tween TweenFloat(const Object* target, std::function<float()> get, std::function<void(const float&)> set, float to,
                 float seconds) {
    return Property<float>(target, std::move(get), std::move(set), to, seconds, "TweenFloat");
}

Tween TweenVec2(const Object* target, std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 to,
                float seconds) {
    return Property<Vec2>(target, std::move(get), std::move(set), to, seconds, "TweenVec2");
}

Tween TweenVec3(const Object* target, std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 to,
                float seconds) {
    return Property<Vec3>(target, std::move(get), std::move(set), to, seconds, "TweenVec3");
}

Tween TweenColor(const Object* target, std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                 float seconds) {
    return Property<Color>(target, std::move(get), std::move(set), to, seconds, "TweenColor");
}

// Fades through a whole-colour getter and setter. `get` serves twice, for the starting alpha and
// for the colour at each step, so it must return the live colour, not a saved one; changes to the
// other channels then survive the fade.
Tween TweenAlpha(const Object* target, std::function<Color()> get, std::function<void(const Color&)> set, float alpha,
                 float seconds) {
    auto getAlpha = [get] { return get().a; };
    auto setAlpha = [get, set](const float& a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return Property<float>(target, getAlpha, setAlpha, alpha, seconds, "TweenAlpha");
}

}  // namespace Torvane::Engine
