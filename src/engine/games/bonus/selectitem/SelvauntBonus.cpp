/*
 * The picked variant is turned into text and stored as the server interface's bonus id, and both
 * music tracks start back to back.
 */
#include "engine/games/bonus/selectitem/SelvauntBonus.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

void SelvauntBonus::startSounds() {
    playMusic(SOUND_LOOP, true);
    playMusic(SOUND_INTRO);
}

void SelvauntBonus::onVariant(int variant) {
    serverInterface().SetBonusId(concat(variant));
}

} // namespace solvenna::engine
