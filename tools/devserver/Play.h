// One player at one game for the length of a request: what the game server and the features do with the reels.
#pragma once

#include "devserver/Game.h"
#include "devserver/World.h"

#include <functional>

namespace solvenna::devserver {

/// How a spin of a bonus differs from a paid one.
struct SpinRules {
    /// The reels that stay at `heldStops`.
    Cells held;
    Stops heldStops;
    int multiplier = 1;
    Cover cover;
    /// Changes a spin's wins before they count.
    std::function<void(Spin&)> adjust;
    /// The feature that a spin wins, if any. A forced outcome is searched by it.
    std::function<const Feature*(const Spin&)> prize;
    /// A spin that the player pays for, not a step of a bonus.
    bool paid = false;
};

class Play {
public:
    Play(World& world, Account& account, const Game& game);

    /// Spins the reels at `stake`: at random, or to the outcome that a scenario has forced. Pays nothing yet.
    Spin spin(const SpinRules& rules);

    /// Credits a spin, leaves it on the reels and gives its node: window, wins, cascade steps and balance.
    Json payOut(const Spin& spin);

    /// Likewise for a spin that is a step of a bonus, which then holds that spin and its win.
    Json payOut(const Spin& spin, Bonus& bonus);

    /// Opens the feature's bonus for the spin that won it and announces it in that spin's node.
    void award(const Feature& feature, const Spin& spin, Json& node);

    /// Adds the "bonus" and "bonuspos" members to a spin's node.
    void announce(const Bonus& bonus, Json& node) const;

    /// The node of the spin that won a bonus whose first step is still to come.
    Json describeTrigger(const Bonus& bonus) const;

    /// Turns the bonus whose step is being played into that many steps of another feature, under the same key.
    void continueAs(Bonus& bonus, const std::string& featureName, int steps) const;

    /// Ends the bonus whose step is being played.
    void finish() { finished_ = true; }
    bool isFinished() const { return finished_; }

    /// The window of the last spin, or a quiet one before the first.
    Window shownWindow() const;

    const Machine& machine() const { return game.machine; }

    World& world;
    Account& account;
    const Game& game;
    Seat& seat;
    Stake stake;
    /// The outcome to which the last spin was forced; empty when it was left to chance or to given stops.
    std::string forcedOutcome;
    /// The feature that the paid spin wins, if any; known before `Feature::onPaidSpin`.
    const Feature* prize = nullptr;

private:
    Spin spinTo(Stops stops, const SpinRules& rules) const;

    Multipliers multipliers_;
    bool finished_ = false;
};

/// Whether the word is an outcome that needs no feature.
bool isPlainOutcome(std::string_view outcome);

/// Whether a line of the spin runs across every reel.
bool hasFullLine(const Machine& machine, const Spin& spin);

/// An entry of "winpos" and its like.
Json describeWin(const Win& win);

/// A spin's node without its balance: the first board, and the cascade's later boards in "recursion".
Json describeSpin(const Spin& spin);

/// Grants free spins from the lobby, to be played under `key` at one coin a line.
void grantGiftSpins(Account& account, const Game& game, const std::string& key, int spins);

} // namespace solvenna::devserver
