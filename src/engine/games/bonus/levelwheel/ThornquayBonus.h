// Thornquay's level wheels. The first leads to a pick of free spins, a pick of coins or the jackpot; the second adds
// coin wins shown against the bet, ten free spins with a wild reel and fifteen free spins, which end on the wheel.
#pragma once

#include "engine/games/bonus/levelwheel/LevelWheelGame.h"

namespace solvenna::engine {

namespace thornquay {
inline constexpr std::string_view SOUNDS[] = {
    "bonus_intro",       "bonus_wheel_bg",      "bonus_wheel_click", "bonus_win",         "bonus_win_freespins",
    "bonus_win_jackpot", "bonus_big_door",      "bonus_mystery_bg",  "bonus_mystery_win", "bonus_fs_bg",
    "bonus_fs_win1",     "bonus_fs_win2",       "bonus_fs_win3",     "bonus_fs_over",     "bonus_fs_open",
    "bonus_outro",       "bonus_mystery_outro",
};
} // namespace thornquay

inline constexpr LevelWheelRules THORNQUAY_RULES{
    .containers = {.levelOfPosition = {2, 1, 1, 1, 3, 1, 1, 1},
                   .bigWinSound = {true, false, false, false, true, false, false, false},
                   .afterFreeSpinPick = std::nullopt,
                   .afterCoinsPick = std::nullopt,
                   .everyRevealContinues = false},
    .defaultLevel = LevelWheelGame::LEVEL_POPUP,
    .tenLevels = false,
    .sounds = thornquay::SOUNDS,
};

inline constexpr LevelWheelRules THORNQUAY2_RULES{
    .containers = {.levelOfPosition = {2, 6, 1, 7, 3, 6, 1, 8},
                   .bigWinSound = {true, true, false, true, true, true, false, true},
                   .afterFreeSpinPick = LevelWheelGame::LEVEL_POPUP_AFTER_FREESPINS,
                   .afterCoinsPick = LevelWheelGame::LEVEL_POPUP_AFTER_BONUS,
                   .everyRevealContinues = true},
    .defaultLevel = LevelWheelGame::LEVEL_UNKNOWN,
    .tenLevels = true,
    .sounds = thornquay::SOUNDS,
};

class ThornquayBonus final : public LevelWheelGame {
public:
    explicit ThornquayBonus(Clip& scene) : LevelWheelGame(scene, THORNQUAY_RULES) {}
};

class ThornquayBonus2 final : public LevelWheelGame {
public:
    explicit ThornquayBonus2(Clip& scene) : LevelWheelGame(scene, THORNQUAY2_RULES) {}
};

} // namespace solvenna::engine
