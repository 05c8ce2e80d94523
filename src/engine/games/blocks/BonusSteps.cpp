/*
 * Numbers the requests of a bonus that spins the reels, and shares that count with the free spins.
 * `follow` or `restore` takes the session's bonus key and `reset` clears it; between them, each
 * `spin` sends one step and `announce` passes a reply on to the other modules.
 */
#include "engine/games/blocks/BonusSteps.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

constexpr int STEP_OPTIONS = 0;

} // namespace

void BonusSteps::follow() {
    bonusKey_ = slotServer().GetBonusKey();
    // Only a run that hasn't taken a step yet pauses the free spins and carries on from their
    // count; a later call leaves both alone.
    if (shared().IsFreeRotating && step_ == FIRST_STEP) {
        feature_.SendMessageExclude(FreeSpins::PAUSE);
        step_ = FreeSpins::state().RequestStep;
    }
}

void BonusSteps::restore() {
    bonusKey_ = slotServer().GetBonusKey();
    step_ = slotServer().lastStep;
}

void BonusSteps::reset() {
    bonusKey_.clear();
    step_ = FIRST_STEP;
}

void BonusSteps::spin(std::function<void(const Value&)> onReply) {
    // The refused step goes out again at the alert's end, not with another go signal.
    if (refused_.isWaiting())
        return;
    feature_.SendMessageToAll(MessagesVO::START_SLOTS);
    // The count moves on before the reply: at 3, the request carries 3 and the next spin will send
    // 4. A refused request keeps its own number when it is asked again.
    send(step_++, onReply);
}

void BonusSteps::send(int step, const std::function<void(const Value&)>& onReply) {
    slotServer().sendBonusRequest(
        bonusKey_, step, STEP_OPTIONS, feature_,
        [onReply](const Value& reply) {
            // The server's state is brought up to date before `onReply` runs, and a reply without
            // a balance falls back on the present one.
            CSlotGameServerInterface& server = slotServer();
            server.ParseSpinNode(reply["data"]);
            server.SetBalance(server.newerThanBonusStep(reply.numberAt("balance", server.GetBalance())));
            onReply(reply);
        },
        refused_.askAgainLater([this, step, onReply] { send(step, onReply); }));
}

void BonusSteps::announce(const Value& reply) {
    // The free spins get the reply's contents before `GOT_SPIN` goes out to all.
    if (shared().IsFreeRotating)
        feature_.SendMessageExclude(FreeSpins::PARSE_SPIN, reply);
    feature_.SendMessageToAll(MessagesVO::GOT_SPIN);
}

void BonusSteps::resumeFreeSpins() {
    // Saved before `reset` puts the count back to the first step, so that the free spins go on
    // from where the bonus stopped.
    FreeSpins::state().RequestStep = step_;
    reset();
    feature_.SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN);
    feature_.SendMessageExclude(FreeSpins::UNPAUSE);
}

} // namespace solvenna::engine
