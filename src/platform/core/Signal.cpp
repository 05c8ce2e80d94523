/*
 * Keeps a signal's listeners sorted in a shared list, which is copied before a change while an
 * emission still holds a snapshot of it.
 */
#include "platform/core/Signal.h"

#include <algorithm>

namespace solvenna {

template class Signal<>;

namespace detail {

bool Listener::claim() {
    if (!isActive())
        return false;
    // Used up before its handler runs, so that an emission from within the handler does not call
    // it again.
    if (once_)
        cancel();
    return true;
}

void Listener::onCancel() {
    if (list_)
        list_->remove(*this);
}

ListenerList::ListenerList() = default;

ListenerList::~ListenerList() {
    clear();
}

ListenerList::Listeners& ListenerList::edit() {
    if (!listeners_)
        listeners_ = std::make_shared<Listeners>();
    else if (listeners_.use_count() > 1)
        listeners_ = std::make_shared<Listeners>(*listeners_);
    return *listeners_;
}

Connection ListenerList::add(Listener& listener) {
    if (!listener.isActive())
        return {};
    listener.list_ = this;
    Listeners& listeners = edit();
    // Stops at strictly lower priorities, so equals keep their order: adding 3 to 5, 3, 0 gives 5,
    // 3, 3, 0.
    const auto firstLower =
        std::ranges::find_if(listeners, [&](const auto& other) { return other->priority_ < listener.priority_; });
    listeners.emplace(firstLower, listener);
    return listener;
}

void ListenerList::remove(const Listener& listener) {
    std::erase(edit(), &listener);
    if (listeners_->empty())
        listeners_.reset();
}

void ListenerList::clear() {
    if (const auto listeners = std::exchange(listeners_, nullptr)) {
        for (const auto& listener : *listeners) {
            // Cut off first, or cancel() would come back through onCancel() to remove().
            listener->list_ = nullptr;
            listener->cancel();
        }
    }
}

} // namespace detail

} // namespace solvenna
