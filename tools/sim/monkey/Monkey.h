// Plays the whole application at random, and fails when it breaks one of the promises that hold whatever the player
// and the network do. Every move is a scenario step, and the same seed makes the same moves.
#pragma once

#include "sim/Simulator.h"

namespace solvenna::sim {

struct MonkeyOptions {
    Seconds duration = 5min;
    /// Also spoils requests and replies, fills the disk and kills the application.
    bool faults = false;
    /// Instead of playing for `duration`, plays each of the lobby's games in turn for so long while it damages the
    /// replies to their spins and bonus steps, or refuses them. It goes on to the next game after a failure, and
    /// reports every one.
    std::optional<Seconds> eachGame;
    /// With `eachGame`, plays only this game of the lobby's, so that the games can be played side by side.
    std::optional<std::string> onlyGame;
    /// Also damages one number in some replies of the servers, and fails when the stage shows "NaN" or "inf".
    bool damagedNumbers = false;
};

struct MonkeyReport {
    /// The reason, the last steps and the state of the application; nothing if all went well.
    std::optional<std::string> failure;
    /// One line on what it met.
    std::string summary;
};

MonkeyReport runMonkey(SimulatorOptions simulator, const MonkeyOptions& options);

} // namespace solvenna::sim
