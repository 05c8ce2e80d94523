// The two ends of a registered callback: Registration, which its source keeps, and Connection, which the caller may
// keep in order to cancel it early.
#pragma once

#include "platform/core/Object.h"

namespace solvenna {

/// The base of listeners, timers, tweens and requests. The source holds a Ref to it and calls back only while it is
/// active. It is inactive from the start if its owner's scope is closed.
class Registration : public Object {
public:
    ~Registration() override;

    bool isActive() const { return owner_ != nullptr; }

    /// Ends it from outside.
    void cancel();

protected:
    explicit Registration(Owner owner);

    /// Ends it because its work is done, without onCancel(). Call this before the last callback.
    void finish();

    /// Lets the source drop it and stop the work. It runs at most once, and must not call game code.
    virtual void onCancel() {}

private:
    Scope* owner_ = nullptr;
    Registration* earlier_ = nullptr;
    Registration* later_ = nullptr;
};

/// Dropping a connection leaves the callback in place: it is the scope that owns it.
class Connection {
public:
    Connection() = default;
    Connection(Registration& registration) : registration_(registration) {}

    bool isActive() const { return registration_ && registration_->isActive(); }
    void cancel() const;

    /// Cancels the callback held so far and holds `next`: `timeOut_.replace(callLater(...))`.
    void replace(const Connection& next);

private:
    Weak<Registration> registration_;
};

} // namespace solvenna
