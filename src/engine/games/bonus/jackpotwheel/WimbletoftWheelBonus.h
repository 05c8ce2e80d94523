// Wimbletoft's wheel: ten sectors of coins, free spins and two jackpots, a tick at every sector.
#pragma once

#include "engine/games/bonus/jackpotwheel/JackpotWheelGame.h"

namespace solvenna::engine {

namespace wimbletoft {
inline constexpr int JACKPOT_SMALL_POSITION[] = {3};
inline constexpr int JACKPOT_BIG_POSITION[] = {8};
inline constexpr int FS_POSITIONS[] = {1, 5, 7, 9};
inline constexpr double SECTOR_RANDOM = 12;
inline constexpr std::string_view SOUNDS[] = {"bonus_intro", "bonus_popup", "bonus_ambient", "bonus_wheel_stop",
                                              "bonus_wheel_click"};

constexpr double restingAngle(int position, double sectorAngle, double random) {
    return sectorAngle * (position - 1) + random * SECTOR_RANDOM;
}
} // namespace wimbletoft

inline constexpr JackpotWheelRules WIMBLETOFT_WHEEL_RULES{
    .sectors = 10,
    .smallJackpots = wimbletoft::JACKPOT_SMALL_POSITION,
    .bigJackpots = wimbletoft::JACKPOT_BIG_POSITION,
    .freeSpinSectors = wimbletoft::FS_POSITIONS,
    .fullTurns = 3,
    .spinTime = 7s,
    .restingAngle = wimbletoft::restingAngle,
    .sounds = wimbletoft::SOUNDS,
    .stopSound = "bonus_wheel_stop",
    .popupSound = "bonus_popup",
    .jackpotPopupSound = "bonus_popup",
};

/// The space key spins the armed wheel, the intro leads into a looped ambient sound and a tick plays at each sector.
/// The spin's options choose the wheel's face, and its inner wheel shows whether the big jackpot can be won. The
/// pop-up's child "mcPopup" tells the kind of prize, coins and free spins together with the bet, and collect pays it
/// after the click's effects.
class WimbletoftWheelBonus final : public JackpotWheelGame {
public:
    explicit WimbletoftWheelBonus(Clip& scene) : JackpotWheelGame(scene, WIMBLETOFT_WHEEL_RULES) {}

private:
    void onStart() override;
    void playIntroSounds() override;
    void showFace(Clip& face) override;
    /// Either way of the sector's middle.
    double randomPart() override;
    void onTurnStep() override;
    bool isJackpotPopup() const override { return jackpotOf(stopSector()).has_value(); }
    void showPrize() override;
    void collect() override;

    int lastTickSector_ = -1;
};

} // namespace solvenna::engine
