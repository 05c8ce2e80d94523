// The base of everything that is shared or takes callbacks, and its two handles: Ref owns, Weak does not.
//
// An object whose last Ref has gone is not freed then but by the loop, between events. So a plain reference is good
// for the whole of an event, and an object may end itself in its own handler. Keep a Ref to what is yours (children,
// parts, art) and a Weak to everything else. Both can be declared for a type that is only forward-declared.
#pragma once

#include "platform/core/Error.h"
#include "platform/core/Scope.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace solvenna {

template <class T>
class Ref;

namespace detail {
class StrongHandle;
class WeakHandle;
struct WeakAnchor;
} // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Owns this object's callbacks. It closes when the object is freed, or earlier if the object closes it.
    Scope& scope() { return scope_; }

    /// Frees the objects that nobody owns any more. Only the loop, and code outside any event, may call it.
    static void freeUnowned();
    /// Frees them too, but sets aside those that hold nothing that could still run, closed and cut off from their weak
    /// handles, for freeSetAside(). A screen that goes away at once leaves thousands of such leaves.
    static void freeUnownedLeavingLeaves();
    /// Frees what was set aside, oldest first, until `budget` has passed (at least a few of them).
    static void freeSetAside(std::chrono::nanoseconds budget);

    /// Not counting what was set aside to be freed.
    static std::size_t liveCount();
    /// A line for each class with living objects, and their number: the first thing to read when hunting a leak.
    static std::string describeLive();

protected:
    Object();

    /// Whether, once nobody owns it and its callbacks are closed, it holds nothing that runs or keeps others alive,
    /// so that it may be freed a few frames later. Only a class that knows all it holds says so: check the exact type.
    virtual bool isInertLeaf() const { return false; }
    /// The same, for an object that can first let go of what it holds, once nobody owns it and its callbacks are
    /// closed: a plain container hands its children over to be freed in their turn, and is then as inert as a leaf. A
    /// closed game leaves hundreds of clips, whose freeing can wait as well as their leaves'.
    virtual bool becomeInertLeaf() { return isInertLeaf(); }

private:
    friend class detail::StrongHandle;
    friend class detail::WeakHandle;

    void awaitFreeing() const;
    void detachWeakHandles();
    static void freeUnowned(bool leavingLeaves);

    Scope scope_;
    Object* older_ = nullptr;
    Object* newer_ = nullptr;
    mutable detail::WeakAnchor* anchor_ = nullptr;
    mutable int owners_ = 0;
    mutable bool awaitsFreeing_ = false;
    bool setAside_ = false;
    bool onHeap_ = false;
};

namespace detail {

[[noreturn]] void throwEmptyHandle(const char* signature);

template <class T>
const Object* asObject(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>)
        return pointer;
    else
        return pointer ? &dynamic_cast<const Object&>(*pointer) : nullptr;
}

/// The counting under Ref, kept out of the template so that it is compiled once.
class StrongHandle {
public:
    StrongHandle() = default;
    explicit StrongHandle(const Object* object);
    StrongHandle(const StrongHandle& other);
    StrongHandle& operator=(const StrongHandle& other);
    // A move hands the ownership over without counting, and cannot throw, so that containers move handles too.
    StrongHandle(StrongHandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    StrongHandle& operator=(StrongHandle&& other) noexcept;
    ~StrongHandle();

    static void adopt(Object& object) { object.onHeap_ = true; }
    const Object* object() const { return object_; }

private:
    const Object* object_ = nullptr;
};

class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(const Object* object);
    WeakHandle(const WeakHandle& other);
    WeakHandle& operator=(const WeakHandle& other);
    WeakHandle(WeakHandle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    WeakHandle& operator=(WeakHandle&& other) noexcept;
    ~WeakHandle();

    const Object* object() const;

private:
    WeakAnchor* anchor_ = nullptr;
};

/// A pointer that throws when it is used while empty. `Hold` decides whether it keeps the object alive.
template <class T, class Hold>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* object) : pointer_(object), hold_(asObject(object)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& object) : Handle(&object) {}
    template <class U, class OtherHold>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U, OtherHold>& other)
        : pointer_(other.get()), hold_(other.hold_.object()) {}

    T* get() const { return hold_.object() ? pointer_ : nullptr; }
    T* operator->() const {
        if (!hold_.object())
            throwEmptyHandle(__PRETTY_FUNCTION__);
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return hold_.object() != nullptr; }

    void reset() { hold_ = Hold{}; }

    /// The object as a U, or null when it is none or is something else.
    template <class U>
    U* as() const {
        return dynamic_cast<U*>(get());
    }

    template <class U, class OtherHold>
    bool operator==(const Handle<U, OtherHold>& other) const {
        return hold_.object() == other.hold_.object();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class, class>
    friend class Handle;

    T* pointer_ = nullptr;
    Hold hold_;
};

} // namespace detail

/// Shares the ownership of an object. Made from a reference or a pointer: `title_ = child<TextField>("title");`.
template <class T>
class Ref : public detail::Handle<T, detail::StrongHandle> {
public:
    using detail::Handle<T, detail::StrongHandle>::Handle;
};

/// Sees an object without owning it, and is empty once the object has been freed.
template <class T>
class Weak : public detail::Handle<T, detail::WeakHandle> {
public:
    using detail::Handle<T, detail::WeakHandle>::Handle;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    detail::StrongHandle::adopt(*object);
    return Ref<T>(object);
}

} // namespace solvenna
