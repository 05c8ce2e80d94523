/*
 * Sends, through the feature it is given, the messages that take down a win display, and sets how
 * loud win sounds are.
 */
#include "engine/games/features/freeze/FrozenRespins.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"

namespace solvenna::engine::FrozenRespins {

void collectShownWin(CModule& feature) {
    feature.SendMessageExclude(CWinAnimationMessages::DESTROY);
    feature.SendMessageExclude(CLinesMessages::HIDE_LINES);
    feature.SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
}

void softenWins() {
    // The volume holds for the whole win group, not for one sound.
    sounds().SetGroupVolume(CSoundsList::GROUP_WIN, WIN_VOLUME_IN_RESPINS);
}

} // namespace solvenna::engine::FrozenRespins
