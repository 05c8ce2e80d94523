#include "engine/core/GameFactory.h"

#include "platform/core/Error.h"

namespace solvenna::engine {

namespace {

// What the program was linked with, the same for every application that it runs.
GameFactory (*&linkedKind())() {
    static GameFactory (*make)() = nullptr;
    return make;
}

} // namespace

GameFactory::Linked::Linked(GameFactory (*make)()) {
    linkedKind() = make;
}

GameFactory GameFactory::linked() {
    if (!linkedKind())
        throw Error("the program is linked with no kind of game");
    return linkedKind()();
}

} // namespace solvenna::engine
