// What every part of the engine reaches of the engine that runs it, so that none of them includes the engine: the
// switches and load progress that the engine and its host set, the error report and the debug output, and the start-up
// object. The engine gives the first three its own names as well (`Engine::state()`, `Engine::ReportError`,
// `Engine::debugOut`), for the host.
#pragma once

#include "engine/basecore/GameState.h"
#include "engine/shared/StartupParams.h"

#include <string>

namespace solvenna::engine {

class EngineCore {
public:
    /// What outlasts any one engine.
    struct State {
        /// The completed fraction of the loading stage. It reaches 1 only when the game is ready to be shown.
        double loadingProgressPercents = 0;
        /// 0 for the configuration, 1 for the skin and 2 for the game's files.
        int loadingProgressState = 0;
        /// Prefers the plain configuration file, and switches on the debug output and the checks of the art.
        bool DEBUG = true;
        bool CODED_CONFIG = true;
        /// The game runs without a host, and logs in by itself.
        bool testLaunch = false;
    };
    static State& state();

    /// Logs the text and brings it to the host as an "ERROR" event.
    static void ReportError(const std::string& text);
    /// A file of the game's own does not load: the host hears its address and then the error, and fetches the game
    /// again, since the file would fail the same way at every run.
    static void ReportFileError(const std::string& address);
    /// Logs the text while DEBUG is on.
    static void debugOut(const std::string& text);
};

/// The start-up object of the running game.
inline StartupParams& startupParams() {
    return gameState<StartupParams>();
}

} // namespace solvenna::engine
