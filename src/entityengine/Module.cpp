/*
 * Hands a module's own removal to its engine, if it finds one.
 */
#include "entityengine/Module.h"

#include "entityengine/EntityEngine.h"

namespace solvenna::entityengine {

void Module::removeSelf() {
    if (EntityEngine* root = findEngine())
        root->removeModule(*this);
}

} // namespace solvenna::entityengine
