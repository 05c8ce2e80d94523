// Questions about the running game's last spin and play mode.
#pragma once

namespace solvenna::engine {

struct Checker {
    /// It paid something, or marked any cells as winning or as starting a bonus.
    static bool isWin();
    static bool isWinLines();
    /// A bonus is pending, and the game knows it.
    static bool isBonusGame();
    static bool hasRespin();
    /// The respin that is pending is one of a fixed number of steps.
    static bool hasFixedRespin();
    static bool isFreespinsBonus();
    static bool isGiftFreespins();
    static bool isAnyFreeRotationActive();
    static bool isFreeOrAutoSpin();
};

} // namespace solvenna::engine
