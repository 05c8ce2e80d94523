// The base of the small things that a module steps once a frame: delays, faders, buttons, reel movers.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Message.h"
#include "platform/core/Object.h"

namespace solvenna::engine {

class Updater;

/// The payload of a message to items: the id of one item, or nothing for every item that handles the message.
using ItemFilter = std::optional<int>;

class Updatable : public Object {
public:
    /// Called once, when the item has joined its updater.
    virtual void onAdded() {}
    virtual void Update() {}
    /// Called once, when the item is removed. Its scope closes right after.
    virtual void dispose() {}
    virtual int ProcessMessage(const Envelope& /*msg*/) { return 0; }

    bool IsLive() const { return isLive_; }
    /// The item is removed when `owner` closes: for an item that a part of a module starts, which must not outlive
    /// the part. An item ends with its updater's module anyway.
    void endWith(Owner owner);
    /// Null before the item is added and after it has been cleaned up.
    Updater* updater() const { return updater_; }

    // Without an updater these do nothing and answer 0.

    void RemoveSelf();
    void Add(const Ref<Updatable>& item);

    /// To the other items of the updater.
    int SendUpdaterMessage(const Envelope& msg);
    template <class Payload>
    int SendUpdaterMessage(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendUpdaterMessage({message, payload});
    }

    /// To the own module alone.
    int SendOwnModuleMessage(const Envelope& msg);
    template <class Payload>
    int SendOwnModuleMessage(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendOwnModuleMessage({message, payload});
    }

    /// To every module, the own one included.
    int SendModuleMessage(const Envelope& msg);
    template <class Payload>
    int SendModuleMessage(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendModuleMessage({message, payload});
    }

    /// To every module but the own one.
    int SendModuleMessageExclude(const Envelope& msg);
    template <class Payload>
    int SendModuleMessageExclude(const Message<Payload>& message, PayloadOf<Payload> payload) {
        return SendModuleMessageExclude({message, payload});
    }

protected:
    /// Whether `msg` is that message, and meant for the item of this id.
    static bool isFor(int id, const Envelope& msg, const Message<ItemFilter>& message);

private:
    friend class Updater;

    class Ending;
    void stopEnding();

    Updater* updater_ = nullptr;
    Connection stepping_;
    Ref<Ending> ending_;
    bool isLive_ = false;
};

} // namespace solvenna::engine
