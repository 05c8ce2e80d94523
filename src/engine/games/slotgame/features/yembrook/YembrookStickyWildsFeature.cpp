/*
 * Adds the bonus id's background when a run starts, at most once between two START_SLOTS messages.
 */
#include "engine/games/slotgame/features/yembrook/YembrookStickyWildsFeature.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/freerotation/CFreeRotationBG.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

int YembrookStickyWildsFeature::ProcessMessage(const Envelope& msg) {
    // Cleared before the base class handles the message, so a run started from there can add its
    // background.
    if (msg.is(MessagesVO::START_SLOTS))
        _backgroundChanged = false;
    return ChosenSpinsFeature::ProcessMessage(msg);
}

void YembrookStickyWildsFeature::startRun(const std::string& bonusId) {
    ChosenSpinsFeature::startRun(bonusId);
    const std::string background = concat(MC_FEATURE_BACKGROUND_PREFIX, bonusId);
    // The asset is tested first, so an id without a background leaves the flag unset.
    if (hasAsset(background) && !std::exchange(_backgroundChanged, true))
        Add<CFreeRotationBG>(background);
}

} // namespace solvenna::engine
