#include "engine/slot/features/FeatureClasses.h"

#include "engine/slot/bonus/BonusGameHolder.h"
#include "engine/slot/freerotation/CExtraFreeRotation.h"
#include "platform/core/Value.h"

#include <utility>

namespace solvenna::engine {

namespace {

// The bonus host and the free-spin mode are the slot's own. They take their parts of the context here.

Ref<CModule> makeBonusGameHolder(const FeatureContext& context) {
    return make<BonusGameHolder>(*context.layer, *context.hudView, context.reelsView);
}

Ref<CModule> makeExtraFreeRotation(const FeatureContext& context) {
    return make<CExtraFreeRotation>(Value(), *context.hudView);
}

} // namespace

const FeatureClasses& FeatureClasses::instance() {
    static const FeatureClasses classes;
    return classes;
}

FeatureClasses::FeatureClasses() {
    add("BonusGameHolder", &makeBonusGameHolder);
    add("CExtraFreeRotation", &makeExtraFreeRotation);
    addFamilies(*this);
    rows_ = orderFeatureRows(std::move(rows_));
}

} // namespace solvenna::engine
