// Wimbletoft's wheel: ten sectors of coins, free spins and two jackpots, a tick at every sector.
#pragma once

#include "engine/games/slotgame/bonus/jackpotwheel/JackpotWheelGame.h"

namespace solvenna::engine {

namespace wimbletoft {
inline constexpr int JACKPOT_SMALL_POSITION[] = {3};
inline constexpr int JACKPOT_BIG_POSITION[] = {8};
// Positions count from 1. With 3 and 8 for the jackpots and these four, sectors 2, 4, 6 and 10 are
// left for coins.
inline constexpr int FS_POSITIONS[] = {1, 5, 7, 9};
inline constexpr double SECTOR_RANDOM = 12;
inline constexpr std::string_view SOUNDS[] = {"bonus_intro", "bonus_popup", "bonus_ambient", "bonus_wheel_stop",
                                              "bonus_wheel_click"};

// Position 1 rests at angle 0 before the random part is added. With a sectorAngle of 36, position
// 3 and a random of 0.5 give 36 * 2 + 0.5 * 12 = 78. For a random between -1 and 1 the shift is at
// most 12, less than half of such a sector.
constexpr double restingAngle(int position, double sectorAngle, double random) {
    return sectorAngle * (position - 1) + random * SECTOR_RANDOM;
}
} // namespace wimbletoft

// Both kinds of pop-up share one sound here, set separately for ordinary prizes and for jackpots.
inline constexpr JackpotWheelRules WIMBLETOFT_WHEEL_RULES{
    .sectors = 10,
    .smallJackpots = wimbletoft::JACKPOT_SMALL_POSITION,
    .bigJackpots = wimbletoft::JACKPOT_BIG_POSITION,
    .freeSpinSectors = wimbletoft::FS_POSITIONS,
    .fullTurns = 3,
    .spinTime = 7s,
    .restingAngle = wimbletoft::restingAngle,
    .randomBothWays = true,
    .sounds = wimbletoft::SOUNDS,
    .ambientAndKeysAndTicks = true,
    .faceByBonusOptions = true,
    .stopSound = "bonus_wheel_stop",
    .popupTellsPrizeKind = true,
    .popupSound = "bonus_popup",
    .jackpotPopupSound = "bonus_popup",
};

class WimbletoftWheelBonus final : public JackpotWheelGame {
public:
    explicit WimbletoftWheelBonus(Clip& scene) : JackpotWheelGame(scene, WIMBLETOFT_WHEEL_RULES) {}
};

} // namespace solvenna::engine
