/*
 * Shows a row of bonus symbols over the usual intro, and hands over to free spins that do not
 * start by themselves.
 */
#include "engine/games/bonus/pickone/SkedwynBonus3.h"

#include "engine/Tweens.h"
#include "engine/games/blocks/BonusSymbolRow.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

namespace {

// Used twice: as the wait after the reveal, and as the delay given to RunFreeRotation.
constexpr Seconds DELAY_RUN_FS = 3s;

} // namespace

void SkedwynBonus3::onInit() {
    PickOneBonus::onInit();
    skedwyn::showBonusSymbolRow(scene(), BONUS_SYMBOL_ID);
}

void SkedwynBonus3::onRevealed() {
    delayedCall(this, DELAY_RUN_FS, [this] { handOver(); });
}

void SkedwynBonus3::handOver() {
    stopMusic();
    scene().setVisible(false);
    serverInterface().lastStep = 0;
    host().RunFreeRotation(DELAY_RUN_FS, /*startSpin=*/false, award().spins, /*fromBonus=*/true, /*preSpin=*/false);
}

} // namespace solvenna::engine
