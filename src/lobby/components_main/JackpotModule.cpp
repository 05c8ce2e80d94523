#include "lobby/components_main/JackpotModule.h"

#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "platform/core/Loop.h"

namespace solvenna::lobby {

void JackpotModule::init() {
    addListener(&JackpotModule::onMessage);
}

void JackpotModule::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::LOBBY_INIT_COMPLETE)) {
        callEvery(this, TIMEOUT, [this] { poll(); });
        poll();
    } else if (const Value* result = msg.as(MsgDef::GOT_JACKPOT)) {
        take(*result);
    } else if (msg.is(SignalsDef::GAME_LOADED)) {
        forward();
    }
}

// An unanswered request costs one turn. It may never be answered: an empty or lost reply is not reported.
void JackpotModule::poll() {
    if (std::exchange(waiting_, false))
        return;
    waiting_ = true;
    getModule<ServerConnManager>().getJackpot();
}

void JackpotModule::take(const Value& result) {
    waiting_ = false;
    // The server may send its zero as text. A figure that is no number keeps the last one, as a zero does.
    if (!result["jackpot"].truthy())
        return;
    const double jackpot = result.numberAt("jackpot", 0);
    if (jackpot == 0)
        return;
    jackpot_ = jackpot;
    forward();
}

void JackpotModule::forward() const {
    ToEngineMessagesSender::getInstance().sendUpdateJackpot(jackpot_);
}

} // namespace solvenna::lobby
