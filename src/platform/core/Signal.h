// An event that any number of owners can listen to. Listeners run at once, by falling priority and then in the order
// they came. One added during an emission waits for the next; one cancelled during it is not called any more.
#pragma once

#include "platform/core/Connection.h"

#include <functional>
#include <memory>
#include <vector>

namespace solvenna {

namespace detail {

class ListenerList;

class Listener : public Registration {
public:
    Listener(Owner owner, int priority, bool once) : Registration(owner), priority_(priority), once_(once) {}

    /// Whether it is to be called now. This uses up a listener that runs once.
    bool claim();

private:
    friend class ListenerList;

    void onCancel() override;

    ListenerList* list_ = nullptr;
    int priority_;
    bool once_;
};

class ListenerList {
public:
    using Listeners = std::vector<Ref<Listener>>;

    ListenerList();
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList();

    Connection add(Listener& listener);
    void remove(const Listener& listener);
    void clear();

    bool isEmpty() const { return listeners_ == nullptr; }
    /// The listeners of this moment, which later changes leave as they are. Null when there are none.
    std::shared_ptr<const Listeners> snapshot() const { return listeners_; }

private:
    Listeners& edit();

    std::shared_ptr<Listeners> listeners_;
};

} // namespace detail

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection connect(Owner owner, Handler handler, int priority = 0) {
        return listeners_.add(*make<Slot>(owner, std::move(handler), priority, false));
    }

    Connection once(Owner owner, Handler handler) {
        return listeners_.add(*make<Slot>(owner, std::move(handler), 0, true));
    }

    /// An error in one listener ends the emission and reaches the caller.
    void emit(Args... args) const {
        forEach([&](const Handler& handler) { handler(args...); });
    }

    /// Hands each due handler to `call`, for a source that wraps its calls.
    template <class Call>
    void forEach(Call call) const {
        if (const auto listeners = listeners_.snapshot())
            for (const auto& listener : *listeners)
                if (listener->claim())
                    call(static_cast<const Slot&>(*listener).handler);
    }

    bool hasListeners() const { return !listeners_.isEmpty(); }
    void disconnectAll() { listeners_.clear(); }

private:
    struct Slot final : detail::Listener {
        Slot(Owner owner, Handler function, int priority, bool once)
            : Listener(owner, priority, once), handler(std::move(function)) {}

        Handler handler;
    };

    detail::ListenerList listeners_;
};

extern template class Signal<>;

} // namespace solvenna
