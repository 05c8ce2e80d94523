/*
 * Describes two pick games as constant rows of rules and hands each row to the shared base class,
 * which runs the game. The overrides change only what a row cannot express.
 */
#include "engine/games/bonus/winlose/StrombleBonus2.h"

#include "engine/slot/utils/Filters.h"

namespace solvenna::engine {

namespace {

// The base class keeps a reference to the row and no copy, so a row must outlive its game.
const WinLoseRules EGGS{
    .itemWord = "egg",
    .sounds = {"bonusbg", "intro", "outro", "click", "egg"},
    .answerSound = "egg",
    .introFade = Ease::ExpoOut,
    .outro = {.winText = "YOU WIN!",
              .loseText = "YOU LOSE!",
              .countDelay = 3.5s,
              .fadeDelay = 4s,
              .fadeEase = Ease::ExpoOut},
};

// Has no `answerSound`, so "win" or "lose" follows each answer after the default 2.5 s.
const WinLoseRules LETTERS{
    .itemWord = "letter",
    .look = {.hitChild = "mouse", .stateLog = "Letter state "},
    .sounds = {"bonusbg", "intro", "outro", "click", "win", "lose"},
    .loopIntroSound = true,
    .outro = {.winText = "You win", .loseText = "You lose", .countDelay = 8s, .fadeDelay = 8s, .soundAtFade = true},
};

} // namespace

StrombleBonus2::StrombleBonus2(Clip& scene) : WinLosePickGame(scene, EGGS) {}

void StrombleBonus2::onUnpickedOpened(WinLoseTarget& target) {
    Filters::applyGrayscale(target.clip(), TIME_GREY);
}

ImbroshBonus2::ImbroshBonus2(Clip& scene) : WinLosePickGame(scene, LETTERS) {}

std::string ImbroshBonus2::captionOf(double value) const {
    return host().currency() + WinLosePickGame::captionOf(value);
}

} // namespace solvenna::engine
