/*
 * Takes the award from a fixed table by the picked index, and ends with an outro before the free
 * spins.
 */
#include "engine/games/slotgame/bonus/pickone/SpinTableBonus.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

PickOneBonus::Award SpinTableBonus::readAward(const Value& /*data*/) const {
    const Award award{SpinChoices::BONUS_ID_OFFSET + picked(),
                      at(SpinChoices::FREESPINS_COUNT, picked(), "the spin table")};
    logLine(concat("SetBonusId ", award.bonusId));
    logLine(concat("FreeSpinNumber ", award.spins));
    return award;
}

void SpinTableBonus::playOutro(std::string_view variant) {
    stopMusic();
    playMusic(concat("bonus_outro", variant));
    // Variant "2" plays the sound "bonus_outro2" and runs to the label "outro2_end", so both must
    // carry the same suffix.
    scene().playTo(concat("outro", variant, "_end"), this, [this] { runFreeRotation(); });
}

} // namespace solvenna::engine
