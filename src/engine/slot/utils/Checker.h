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
    /// The pending bonus is resumed on the reels by the modules that play it, with no scene of the bonus host: a respin
    /// of the base game or a feature.
    static bool isPlayedOnTheReels();
    /// The pending bonus is offered behind the HUD's prompt before free spins: free spins, or a respin inside them.
    static bool waitsForTheFreeSpinPrompt();
    static bool isGiftFreespins();
    static bool isAnyFreeRotationActive();
    static bool isFreeOrAutoSpin();
};

} // namespace solvenna::engine
