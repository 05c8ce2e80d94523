/*
 * Fetches the table from the runtime's state; its constructor has the families register
 * themselves.
 */
#include "engine/slot/bonus/BonusClasses.h"

#include "platform/core/Runtime.h"

namespace solvenna::engine {

BonusClasses& BONUS_CLASSES() {
    return runtime().state<BonusClasses>();
}

BonusClasses::BonusClasses() {
    addFamilies(*this);
}

} // namespace solvenna::engine
