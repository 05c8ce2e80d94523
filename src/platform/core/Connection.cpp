/*
 * Keeps active registrations in a doubly linked list on their owner's scope, newest first, and
 * unlinks them when they finish, are cancelled or are destroyed.
 */
#include "platform/core/Connection.h"

namespace solvenna {

Registration::Registration(Owner owner) {
    if (owner.scope().isClosed())
        return;
    owner_ = &owner.scope();
    earlier_ = std::exchange(owner_->newest_, this);
    if (earlier_)
        earlier_->later_ = this;
}

Registration::~Registration() {
    finish();
}

void Registration::finish() {
    if (!owner_)
        return;
    if (earlier_)
        earlier_->later_ = later_;
    (later_ ? later_->earlier_ : owner_->newest_) = earlier_;
    owner_ = nullptr;
}

void Registration::cancel() {
    if (!isActive())
        return;
    // Unlinking first makes it inactive, so a cancel() reached from onCancel() returns at once.
    finish();
    onCancel();
}

void Connection::cancel() const {
    if (registration_)
        registration_->cancel();
}

void Connection::replace(const Connection& next) {
    cancel();
    *this = next;
}

} // namespace solvenna
