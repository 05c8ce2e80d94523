/*
 * Turns the numbers of a prize board into the texts of its three figures, and lets each setter
 * choose whether its figure booms.
 */
#include "engine/games/bonus/prizeboard/StatusBar.h"

#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::engine::prizeboard {

StatusBar::StatusBar(Container& bar)
    : win_(bar, "txtWin", "mcBoomWin"),
      picks_(bar, "txtPicks", "mcBoomPicks"),
      multiplier_(bar, "txtMultiplier", "mcBoomMultiplier") {
    bar.setInputEnabled(false);
    initValues();
}

void StatusBar::initValues(int picks, int multiplier, double win) {
    setPicks(picks, false);
    setMultiplier(multiplier, false);
    win_.set(concat(win));
}

void StatusBar::setWin(double val, bool ani) {
    // Coins of 12.5 show as 13, since `std::round` takes halves away from zero.
    win_.set(concat(std::round(val)), ani);
}

void StatusBar::setMultiplier(int val, bool ani) {
    // A multiplier of 3 shows as "x3".
    multiplier_.set(concat("x", val), ani);
}

void StatusBar::setPicks(int val, bool ani) {
    picks_.set(concat(val), ani);
}

} // namespace solvenna::engine::prizeboard
