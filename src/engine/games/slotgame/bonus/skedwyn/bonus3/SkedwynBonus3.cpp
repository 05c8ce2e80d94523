/*
 * Mirrors the last reel's bonus symbol in the scene, leaves the pick to PickOneBonus, and hands
 * the won free spins to the host a fixed delay after the reveal.
 */
#include "engine/games/slotgame/bonus/skedwyn/bonus3/SkedwynBonus3.h"

#include "engine/Tweens.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr Seconds DELAY_RUN_FS = 3s;

} // namespace

void SkedwynBonus3::onInit() {
    PickOneBonus::onInit();
    const std::vector<int> lastReel = CSlots::windowOf(serverInterface().GetWheel(), CSlots::Width() - 1);
    const auto found = std::ranges::find(lastReel, BONUS_SYMBOL_ID);
    for (int row = 0; row < CSlots::Height(); ++row) {
        if (Clip* symbol = scene().find<Clip>(concat("mcSymbol", row))) {
            // Without a bonus symbol `found` is the end iterator and the first test hides every
            // row; found at index 1, it leaves only mcSymbol1 visible.
            symbol->setVisible(found != lastReel.end() && row == found - lastReel.begin());
            symbol->gotoAndPlay(1);
        }
    }
}

void SkedwynBonus3::onRevealed() {
    delayedCall(this, DELAY_RUN_FS, [this] { handOver(); });
}

void SkedwynBonus3::handOver() {
    stopSounds();
    scene().setVisible(false);
    serverInterface().lastStep = 0;
    // The delay serves twice: as the wait before this method and as the host's own argument.
    host().RunFreeRotation(DELAY_RUN_FS, /*startSpin=*/false, award().spins, /*fromBonus=*/true, /*preSpin=*/false);
}

} // namespace solvenna::engine
