/*
 * Records each choice, passes it to the game's hooks, and cuts those hooks on disposal.
 */
#include "engine/games/blocks/BaseContainer.h"

namespace solvenna::engine {

void BaseContainer::dispose() {
    scope().close();
    sendRequest = {};
    proceed = {};
    playSound = {};
}

void BaseContainer::clickHandler(int id) {
    // Stored first, so that `selectedId` is current while the hook runs.
    selectedId_ = id;
    sendRequest(id);
}

void BaseContainer::play(std::string_view name, bool looped) const {
    playSound(name, looped);
}

} // namespace solvenna::engine
