/*
 * Holds two small hooks: one hides the feature panel on mobile as the feature starts, the other
 * releases the movers by sending IGNORE_SYMBOLS with an empty value.
 */
#include "engine/games/slotgame/features/freeze/FreespinsDravolineFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/slotmover/SlotMoverMessages.h"
#include "engine/games/slotgame/view_controller/SlotPartsMessages.h"

namespace solvenna::engine {

void FreespinsDravolineFeature::onStart() {
    if (shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
}

void FreespinsDravoline2Feature::releaseMovers() {
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
}

} // namespace solvenna::engine
