/*
 * Two win-or-lose pick games share WinLosePickGame and differ only in the constant each
 * constructor passes to it.
 */
#include "engine/games/slotgame/bonus/winlose/StrombleBonus2.h"

namespace solvenna::engine {

namespace {

// The count starts at 3.5 s and the fade at 4 s, so they are half a second apart.
const WinLoseRules EGGS{
    .itemWord = "egg",
    .sounds = {"bonusbg", "intro", "outro", "click", "egg"},
    .answerSound = "egg",
    .introFade = Ease::ExpoOut,
    .greyUnpicked = true,
    .outro = {.winText = "YOU WIN!",
              .loseText = "YOU LOSE!",
              .countDelay = 3.5s,
              .fadeDelay = 4s,
              .fadeEase = Ease::ExpoOut},
};

// Designated initialisers must follow the order in which WinLoseRules declares its fields. Count
// and fade both wait 8 s here.
const WinLoseRules LETTERS{
    .itemWord = "letter",
    .look = {.hitChild = "mouse", .stateLog = "Letter state "},
    .sounds = {"bonusbg", "intro", "outro", "click", "win", "lose"},
    .currencyCaption = true,
    .loopIntroSound = true,
    .outro = {.winText = "You win", .loseText = "You lose", .countDelay = 8s, .fadeDelay = 8s, .soundAtFade = true},
};

} // namespace

StrombleBonus2::StrombleBonus2(Clip& scene) : WinLosePickGame(scene, EGGS) {}

ImbroshBonus2::ImbroshBonus2(Clip& scene) : WinLosePickGame(scene, LETTERS) {}

} // namespace solvenna::engine
