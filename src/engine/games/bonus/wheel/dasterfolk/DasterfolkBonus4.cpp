/*
 * Runs a free-spin wheel bonus by giving the base class a fixed set of options and, through the
 * overrides, its sounds, its wheel part and its last step.
 */
#include "engine/games/bonus/wheel/dasterfolk/DasterfolkBonus4.h"

#include "engine/games/bonus/wheel/dasterfolk/BonusContainer.h"
#include "engine/games/bonus/wheel/dasterfolk/SoundsVO.h"

namespace solvenna::engine {

DasterfolkBonus4::DasterfolkBonus4(Clip& scene)
    : FreeSpinWheelGame(scene, {.firstStep = 1,
                                .introStart = "intro",
                                .introClips = {},
                                .ambientSound = dasterfolk::SoundsVO::BONUS_BG,
                                .hidesHudOnPhones = false,
                                .resumesAtEnd = true}) {}

std::vector<std::string> DasterfolkBonus4::bonusSounds() const {
    return dasterfolk::SoundsVO::SOUNDS();
}

Ref<BaseContainer> DasterfolkBonus4::makePart() {
    return make<dasterfolk::BonusContainer>(scene());
}

void DasterfolkBonus4::proceed() {
    // Music and effects are silenced before the hand-over, so that nothing of the wheel is still
    // sounding when the bonus just won takes over.
    stopMusic();
    stopEffects();
    handOver(bonusIdWon(), FirstSpin::AfterPopup);
}

} // namespace solvenna::engine
