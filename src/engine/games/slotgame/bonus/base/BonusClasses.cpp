#include "engine/games/slotgame/bonus/base/BonusClasses.h"

#include "platform/core/Runtime.h"

namespace solvenna::engine {

BonusClasses& BONUS_CLASSES() {
    return runtime().state<BonusClasses>();
}

Ref<BonusGame> BonusClasses::create(std::string_view className, Clip& scene) const {
    const auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second(scene);
}

BonusClasses::BonusClasses() {
    // One line for each game, in any order.
}

} // namespace solvenna::engine
