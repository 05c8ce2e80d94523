/*
 * Keeps these values in the current runtime's state, not in a static.
 */
#include "entityengine/GlobalVars.h"

#include "platform/core/Runtime.h"

namespace solvenna::entityengine {

GlobalVars& GlobalVars::get() {
    return runtime().state<GlobalVars>();
}

} // namespace solvenna::entityengine
