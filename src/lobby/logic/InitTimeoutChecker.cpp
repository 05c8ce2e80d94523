/*
 * Starts a 40 second timer with the lobby's start and reports failure if it runs out.
 */
#include "lobby/logic/InitTimeoutChecker.h"

#include "lobby/def/MsgDef.h"
#include "platform/core/Loop.h"

namespace solvenna::lobby {

void InitTimeoutChecker::init() {
    addListener(&InitTimeoutChecker::onMessage);
}

void InitTimeoutChecker::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::LOBBY_INIT_STARTED))
        timer_.replace(callLater(this, initTimeout, [this] { dispatch(MsgDef::LOBBY_INIT_FAILED); }));
    else if (msg.isAnyOf(MsgDef::LOBBY_NO_CONNECTION, MsgDef::LOBBY_INIT_COMPLETE, MsgDef::LOBBY_INIT_FAILED))
        timer_.cancel();
}

} // namespace solvenna::lobby
