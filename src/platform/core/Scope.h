// The owner of callbacks. Every listener, timer, tween and request is registered with a scope, and ends with it.
// Each Object has one; a class adds a Scope member of its own for callbacks that it wants to cancel as a group.
//
// What ends with an owner ends in one order: the last registered first. Callbacks are cancelled and undos run
// (platform/core/Undo.h: art placed in others' containers, owned texts, sounds, masks, drags, cursors) in that one
// sequence, and a nested scope ends at the place where it was nested. An engine module closes, in its `dispose`, first
// the scope of the modules it owns, then its items, then its own scope (engine/basecore/CModule.h).
#pragma once

#include <concepts>
#include <memory>

namespace solvenna {

class Registration;

class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { close(); }

    /// Cancels what is registered now. The scope goes on taking new callbacks.
    void cancelAll();

    /// Cancels what is registered, and from now on refuses new callbacks: they never run. This is what lets code
    /// carry on harmlessly after it has disposed of its own object.
    void close();
    void reopen() { closed_ = false; }

    /// From now on this scope also closes when `parent` closes or is destroyed, so that what a part registers ends
    /// with the owner that made it. Closing this scope first leaves the parent as it was. A scope nests in one parent.
    void nestIn(const class Owner& parent);

    bool isClosed() const { return closed_; }
    bool isEmpty() const { return newest_ == nullptr; }

private:
    friend class Registration;
    friend class ScopeNesting;

    Registration* newest_ = nullptr;
    Registration* nesting_ = nullptr;
    /// Keeps the link in the parent alive: a Ref that this header cannot name.
    std::shared_ptr<void> nestingHold_;
    bool closed_ = false;
};

template <class T>
concept HasScope = requires(T& holder) {
    { holder.scope() } -> std::same_as<Scope&>;
};

/// The parameter that says whose callback this is: pass `this`, an object or a Scope.
class Owner {
public:
    Owner(Scope& scope) : scope_(&scope) {}
    template <HasScope T>
    Owner(T* holder) : scope_(&holder->scope()) {}
    template <HasScope T>
    requires(!std::same_as<T, Owner>) Owner(T& holder) : scope_(&holder.scope()) {}

    Scope& scope() const { return *scope_; }

private:
    Scope* scope_;
};

} // namespace solvenna
