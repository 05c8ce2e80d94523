/*
 * Fades in a board of chests and sorts the picks into losses, wins and big wins by one threshold,
 * which picks both the gem and the sound. Restore goes through onInit too, so a restored game
 * fades in again before input is allowed.
 */
#include "engine/games/bonus/pick/femberlo/FemberloBonus.h"

namespace solvenna::engine {

namespace {

constexpr int COUNT_TARGETS = 25;
constexpr int BIG_WIN_BETS = 2;
constexpr Seconds TIME_FADE_IN = 1.5s;

} // namespace

void FemberloBonus::onInit() {
    fadeIn();
    // With a full bet of 5 the threshold is 10: a pick of 10 is a big win, one of 9.99 is not.
    bigWinThreshold_ = host().GetFullBet() * BIG_WIN_BETS;
    addTargets(scene(), "mcChest", 1, COUNT_TARGETS);
    allowPicks();
    setUpTotals(scene());
    showScene();
}

void FemberloBonus::Restore(const Value& document) {
    onInit();
    resume(document);
    showSavedPicks();
}

void FemberloBonus::fadeIn() {
    scene().setAlpha(0);
    setInputEnabled(false);
    tween(this, scene(), TIME_FADE_IN).alpha(1).then([this] {
        setInputEnabled(true);
        playIntroThenBackground();
    });
}

void FemberloBonus::reveal(const LevelItem& item, bool grey) {
    target(item.number).setCaption(item.value, grey, item.value >= bigWinThreshold_);
}

void FemberloBonus::count(double value) {
    if (value <= 0)
        return playEffect("lose");
    total_ += value;
    playEffect(value >= bigWinThreshold_ ? "bigWin" : "win");
}

} // namespace solvenna::engine
