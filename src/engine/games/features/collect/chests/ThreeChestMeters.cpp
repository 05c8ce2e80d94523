/*
 * Adapts the common chest meter to two games by overriding its steps at the end of a spin and
 * around a run of free spins. Festerlyn hides the meter for the run and hands the chest fields
 * back to the server interface after it; Rindleback tells a resumed run from a new one by a flag
 * that lives from the run's start to its end.
 */
#include "engine/games/features/collect/chests/ThreeChestMeters.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

// Festerlyn's increases

void CollectFesterlynFeature::onSpinEnd() {
    if (!shared().IsFreeRotating)
        showGrowth();
}

void CollectFesterlynFeature::onRunInitiated() {
    ChestMeter::onRunInitiated();
    setVisible(false);
}

void CollectFesterlynFeature::onRunEnd() {
    setVisible(true);
    // The chests are lowered before their fields are handed over and the bars drawn, so both use
    // the lowered state.
    lowerFullChests();
    serverInterface().SetFeatureData(chests_.fields(false, true));
    drawBars();
}

// Rindleback's flashes

void CollectRindlebackFeature::onSpinEnd() {
    if (SendMessageExclude(CExtraFreeRotationMessages::IS_LIVE) == 0)
        showGrowth();
}

void CollectRindlebackFeature::readAtRunStart() {
    // Set before onRunInitiated tests it; a restoring session without a restore entry in its bonus
    // counts as a new run.
    isRestore_ = isRestoring() && serverInterface().LastSpin["bonus"]["restore"].exists();
    serverInterface().SetRestoredFeatureData();
    if (isRestore_)
        read(false);
}

void CollectRindlebackFeature::onRunInitiated() {
    if (isRestore_ || isFromLobby())
        return;
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
    showWonSpins();
}

void CollectRindlebackFeature::onRunEnd() {
    isRestore_ = false;
    lowerFullChests();
    drawBars();
}

} // namespace solvenna::engine
