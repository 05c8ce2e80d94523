#include "engine/games/slotgame/bonus/base/BonusClasses.h"

#include "engine/games/slotgame/bonus/crandolph/CrandolphBonus.h"
#include "engine/games/slotgame/bonus/drossel/DrosselBonus.h"
#include "engine/games/slotgame/bonus/femberlo/FemberloBonus.h"
#include "engine/games/slotgame/bonus/traskell/TraskellBonus.h"
#include "engine/games/slotgame/bonus/gamble/GambleOn2Cards.h"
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
    add<CrandolphBonus>("CrandolphBonus");
    add<DrosselBonus>("DrosselBonus");
    add<FemberloBonus>("FemberloBonus");
    add<TraskellBonus>("TraskellBonus");
    add<GambleOn2Cards>("GambleOn2Cards");
}

} // namespace solvenna::engine
