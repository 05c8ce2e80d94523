// A module's list of items: steps them in the order of their adding and carries their messages.
//
//     updater().add<CDelay>(HIDE_DELAY, 2s, [this] { hide(); });
//     updater().SendUpdaterMessage(CEnDisButton::SET_DISABLED_ID, BUTTON_OK);
#pragma once

#include "engine/basecore/LiveList.h"
#include "engine/basecore/Updatable.h"
#include "platform/core/StepClock.h"

namespace solvenna::engine {

class CModule;

class Updater {
public:
    explicit Updater(CModule* module = nullptr);
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;
    ~Updater();

    /// An item added to the updater of a module that has closed never joins it.
    void add(const Ref<Updatable>& item);
    /// Makes an item and adds it. Keep a Weak to it, if anything: it may remove itself.
    template <class Item, class... Args>
    Item& add(Args&&... args) {
        const auto item = make<Item>(std::forward<Args>(args)...);
        add(item);
        return *item;
    }

    /// Disposes of a live item at once.
    void remove(Updatable& item);
    void removeAll();
    void dispose() { removeAll(); }

    /// Steps every live item, those added on the way included.
    void Update();
    /// What the items run on: each item's step is set on it when the item joins, so that the items run in the order
    /// of their adding. An item may set its own callbacks on it, which then end with the item.
    StepClock& clock() { return clock_; }

    /// To every live item; the answers are OR-ed.
    int SendUpdaterMessage(const Envelope& msg) { return sendToItems(msg, nullptr); }
    template <class Payload>
    int SendUpdaterMessage(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return sendToItems({message, payload}, nullptr);
    }

private:
    friend class Updatable;

    int sendToItems(const Envelope& msg, const Updatable* exclude);
    int SendModuleMessage(const Envelope& msg, bool exclude);
    int SendOwnModuleMessage(const Envelope& msg);
    void cleanUp();

    CModule* module_;
    LiveList<Updatable> items_;
    StepClock clock_;
};

} // namespace solvenna::engine
