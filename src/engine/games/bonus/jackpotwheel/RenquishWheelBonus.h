// Renquish's wheel: eight sectors, coins between two mini and two maxi jackpots.
#pragma once

#include "engine/games/bonus/jackpotwheel/JackpotWheelGame.h"

namespace solvenna::engine {

namespace renquish {
inline constexpr int JACKPOT_MINI_POSITION[] = {3, 7};
inline constexpr int JACKPOT_MAXI_POSITION[] = {1, 5};
inline constexpr double SECTOR_RANDOM = 10;
inline constexpr std::string_view WHEEL_SOUNDS[] = {"bonus_intro", "bonus_popup_win", "bonus_popup_jackpot",
                                                    "bonus_spin",  "bonus_stop",      "bonus_click"};

constexpr double restingAngle(int position, double sectorAngle, double random) {
    return sectorAngle * position - sectorAngle / 2 - random * SECTOR_RANDOM;
}
} // namespace renquish

inline constexpr JackpotWheelRules RENQUISH_WHEEL_RULES{
    .sectors = 8,
    .smallJackpots = renquish::JACKPOT_MINI_POSITION,
    .bigJackpots = renquish::JACKPOT_MAXI_POSITION,
    .fullTurns = 4,
    .spinTime = 10s,
    .restingAngle = renquish::restingAngle,
    .sounds = renquish::WHEEL_SOUNDS,
    .spinSound = "bonus_spin",
    .stepBackSound = "bonus_click",
    .stopSound = "bonus_stop",
    .popupSound = "bonus_popup_win",
    .jackpotPopupSound = "bonus_popup_jackpot",
};

/// The wheel rises half its height as the result comes, and the HUD view shows again when the game ends.
class RenquishWheelBonus final : public JackpotWheelGame {
public:
    explicit RenquishWheelBonus(Clip& scene) : JackpotWheelGame(scene, RENQUISH_WHEEL_RULES) {}

private:
    void onResult() override;
    bool hudComesBack() const override { return true; }
};

} // namespace solvenna::engine
