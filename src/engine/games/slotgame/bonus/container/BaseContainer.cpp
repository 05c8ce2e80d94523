#include "engine/games/slotgame/bonus/container/BaseContainer.h"

namespace solvenna::engine {

void BaseContainer::dispose() {
    scope().close();
    sendRequest = nullptr;
    proceed = nullptr;
    playSound = nullptr;
}

void BaseContainer::clickHandler(int id) {
    selectedId_ = id;
    if (const auto send = sendRequest)
        send(id);
}

void BaseContainer::play(std::string_view name, bool looped) const {
    if (playSound)
        playSound(name, looped);
}

void BaseContainer::finish() {
    // The game may dispose of this part from inside the hook.
    if (const Callback next = std::exchange(proceed, nullptr))
        next();
}

} // namespace solvenna::engine
