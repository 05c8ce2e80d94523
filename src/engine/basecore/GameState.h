// Where class-level values that describe one game live, so that they end with it:
//
//     struct State { int FreeSpinNumber = 0; };
//     static State& state() { return gameState<State>(); }
#pragma once

#include "platform/core/StateStore.h"

namespace solvenna::engine {

/// The state of one game. The engine lets go of it when it unloads, so it lasts to the end of that event.
class RunningGame final : public Object {
public:
    /// Starts an empty state, which is the current one for as long as it lives or until the next begins.
    static Ref<RunningGame> begin();
    /// Throws while no game runs.
    static RunningGame& current();
    static RunningGame* find();

    StateStore values;
};

/// The running game's one value of this type, made on first use. Throws while no game runs.
template <class T>
T& gameState() {
    return RunningGame::current().values.get<T>();
}

/// Null while no game runs or nobody has asked for the value.
template <class T>
T* findGameState() {
    const RunningGame* game = RunningGame::find();
    return game ? game->values.find<T>() : nullptr;
}

} // namespace solvenna::engine
