// The current lobby's one object of a class. It is made on first use, and forgotten once it has left the lobby.
#pragma once

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"

namespace solvenna::lobby {

template <class T>
T& singleInstance() {
    Ref<T>& instance = entityengine::GlobalVars::get().engine->state<Ref<T>>();
    if (!instance || instance->isRemoved())
        instance = make<T>();
    return *instance;
}

} // namespace solvenna::lobby
