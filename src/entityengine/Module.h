// A long-lived service of the lobby. The root owns it, ticks it every frame, and finds it for others by its class.
//
//     void JackpotModule::init() {
//         server_ = getModule<ServerConnManager>();   // a Weak; only modules added earlier are there yet
//         addListener(&JackpotModule::onMessage);
//     }
//
//     void JackpotModule::onMessage(const Envelope& msg) {
//         if (msg.is(MsgDef::LOBBY_INIT_COMPLETE))
//             callEvery(this, TIMEOUT, [this] { poll(); });   // ends with the module
//         else if (const Value* reply = msg.as(MsgDef::GOT_JACKPOT))
//             take(*reply);
//     }
#pragma once

#include "entityengine/BaseObject.h"
#include "entityengine/Interfaces.h"

namespace solvenna::entityengine {

class Module : public BaseObject, public IInitable, public IUpdatable, public IEnableDisable {
public:
    /// Runs when the module is added to the root.
    void init() override {}
    void update() override {}
    void enable() override { enabled = true; }
    void disable() override { enabled = false; }

    /// Takes the module out of the root's list, which calls remove().
    void removeSelf();

    /// The framework never reads it: a disabled module is still ticked and still hears messages.
    bool enabled = true;
};

} // namespace solvenna::entityengine
