// What every game task, and every mode with a connection of its own, does about a slow connection.
#pragma once

namespace solvenna::engine {

class CasinoBinConnection;
class CModuleManager;

class BaseGameTask {
public:
    /// Adds a connection-problems overlay. While any connection that came through here has problems, the overlay of
    /// the latest call shows.
    static void processConnection(CModuleManager& moduleManager, CasinoBinConnection& connection);
    /// With false, `processConnection` does nothing for the rest of the run.
    static void needToAddConnProblems(bool needed);
};

} // namespace solvenna::engine
