/*
 * Keeps the running game in the runtime as a weak reference, so whoever holds the `Ref` from
 * `begin` decides how long `current` and `find` can reach it.
 */
#include "engine/basecore/GameState.h"

#include "platform/core/Runtime.h"

namespace solvenna::engine {

Ref<RunningGame> RunningGame::begin() {
    auto game = make<RunningGame>();
    runtime().state<Weak<RunningGame>>() = game;
    return game;
}

RunningGame& RunningGame::current() {
    if (RunningGame* game = find())
        return *game;
    throw Error("no game is running");
}

RunningGame* RunningGame::find() {
    const Runtime* host = findRuntime();
    const auto* game = host ? host->findState<Weak<RunningGame>>() : nullptr;
    return game ? game->get() : nullptr;
}

} // namespace solvenna::engine
