#pragma once
// Base of nodes and components. Other objects hold them through Ref<T>, which reads null once the
// object is gone (destroyed at the end of a frame, or its tree freed), so no pointer dangles.
#include <memory>

namespace Torvane::Engine {

class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    // True from Destroy() on, before the object is actually freed at the frame's end.
    bool IsDestroying() const { return destroying_; }
    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

protected:
    friend class Scene;
    friend class Node;
    bool destroying_ = false;

private:
    std::shared_ptr<bool> alive_;
};

// A non-owning handle that knows when its object is gone. Objects marked for destruction still
// resolve until the frame ends, as callers in the same frame may need them.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        alive_ = object ? static_cast<const Object*>(object)->AliveFlag() : nullptr;
    }
    T* Get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace Torvane::Engine
