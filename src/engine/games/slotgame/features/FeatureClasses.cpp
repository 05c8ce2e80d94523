#include "engine/games/slotgame/features/FeatureClasses.h"

#include "engine/games/slotgame/bonus/base/BonusGameHolder.h"
#include "engine/games/slotgame/freerotation/CExtraFreeRotation.h"
#include "engine/games/slotgame/view/CSlots.h"

namespace solvenna::engine {

const FeatureClasses& FeatureClasses::instance() {
    static const FeatureClasses classes;
    return classes;
}

FeatureClasses::FeatureClasses() {
    add<BonusGameHolder>("BonusGameHolder");
    add<CExtraFreeRotation>("CExtraFreeRotation");
    addFamilies(*this);
}

} // namespace solvenna::engine
