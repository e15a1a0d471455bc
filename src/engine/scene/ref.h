#pragma once

#include <concepts>
#include <typeinfo>

#include "base/lifetime.h"

namespace engine {

/// What nodes and components share: the scene owns them, and everyone else holds a `Ref`.
class Object : public base::Lifetime {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Destroys the object at the end of the frame, or after a delay in game seconds.
    void Destroy(float delay = 0);
    /// Runs the disable and destroy hooks and empties every `Ref` inside the call. The memory stays until the
    /// end of the frame, so a running handler of the object may finish.
    virtual void DestroyNow() = 0;
    /// True from `Destroy` on, for the object itself and for everything under it.
    virtual bool IsPendingDestroy() const = 0;

protected:
    bool destroyRequested = false;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle to a node or a component, or to an interface of one. It reads as empty once the object is
/// destroyed, and using an empty one throws `NullReferenceException`. `T` may be incomplete in a header.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target) {
        if (target) life = dynamic_cast<const Object&>(*target).Life();
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), life(other.life) {}

    /// Null when empty.
    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyRef();
        return pointer;
    }

    /// Empty when the object is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() ? life == other.life : !other;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* pointer = nullptr;
    base::LifeToken life;
};

}  // namespace engine
