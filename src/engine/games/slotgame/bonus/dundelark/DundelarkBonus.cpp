/*
 * Turns the spins won on the wheel into a variant id, and hands over to the free spins after a
 * pause and a fade.
 */
#include "engine/games/slotgame/bonus/dundelark/DundelarkBonus.h"

#include "engine/Tweens.h"

#include <algorithm>
#include <array>

namespace solvenna::engine {
namespace {

constexpr Seconds DELAY_BEFORE_RUN_FREE_ROTATIONS = 3s;
constexpr Seconds DELAY_FADE_OUT = 1.5s;
/// The number of spins of each bonus id.
constexpr std::array BONUS_IDS{0, 0, 0, 7, 10, 3, 1, 12};

} // namespace

// The place in the table is the id: 10 spins give 4, and 0 gives the first of its three places, 0.
int DundelarkBonus::bonusIdOf(int spins) {
    const auto found = std::find(BONUS_IDS.begin(), BONUS_IDS.end(), spins);
    return found == BONUS_IDS.end() ? -1 : static_cast<int>(found - BONUS_IDS.begin());
}

Ref<BaseContainer> DundelarkBonus::makePart() {
    return make<WheelsPartContainer>(scene(), press_);
}

void DundelarkBonus::proceed() {
    tween(this, scene(), DELAY_FADE_OUT).delay(DELAY_BEFORE_RUN_FREE_ROTATIONS).alpha(0).then([this] {
        handOver(std::to_string(bonusIdOf(spinsWon())), FirstSpin::AfterPopup);
    });
}

} // namespace solvenna::engine
