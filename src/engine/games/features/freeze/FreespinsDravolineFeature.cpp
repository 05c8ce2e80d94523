/*
 * Fills in two hooks of FreezeFeature: onStart is called from init, and releaseMovers comes last
 * when a run ends, after the held cells are released.
 */
#include "engine/games/features/freeze/FreespinsDravolineFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/SlotMoverMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"

namespace solvenna::engine {

void FreespinsDravolineFeature::onStart() {
    if (shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
}

void FreespinsDravoline2Feature::releaseMovers() {
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
}

} // namespace solvenna::engine
