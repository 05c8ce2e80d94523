/*
 * Turns Wendrophe's reveal on and off with its free spins through _featureActive, which
 * revealsThisSpin reads, and passes other messages on to SymbolReveal.
 */
#include "engine/games/features/juvrenne/RevealFeatures.h"

#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/NumberText.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view REGULAR_STRIPS = "regular";

} // namespace

int WendropheFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        // The comparison is stored either way, so free spins of another bonus leave the reveal
        // off.
        _featureActive = toNumber(serverInterface().GetBonusId()) == FEATURE_BONUS_ID;
        return 1;
    }
    if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        SendMessageExclude(SlotMoverMessages::FORCE_CHANGE_MOVER_TYPE, std::string(REGULAR_STRIPS));
        _featureActive = false;
        return 1;
    }
    return SymbolReveal::ProcessMessage(msg);
}

} // namespace solvenna::engine
