// What makes an engine run one kind of game. The kind that the program is linked with puts itself in from its own
// folder, by a registration at namespace scope, so that the engine includes no game:
//
//     const GameFactory::Linked slotGame([] { return GameFactory{makeSlotConfig, makeSlotTask}; });
#pragma once

#include "platform/core/Object.h"

#include <functional>

namespace solvenna::engine {

class CCasinoConfig;
class CModuleManager;
class ITask;

/// The shared state's `deviceType` is set when these are called.
struct GameFactory {
    std::function<Ref<CCasinoConfig>()> makeCasinoConfig;
    std::function<Ref<ITask>(CModuleManager&)> makeTask;

    /// Made once, at namespace scope, by the kind of game that the program is linked with.
    class Linked {
    public:
        explicit Linked(GameFactory (*make)());
    };

    /// That kind's factory. Throws an Error when the program is linked with none.
    static GameFactory linked();
};

} // namespace solvenna::engine
