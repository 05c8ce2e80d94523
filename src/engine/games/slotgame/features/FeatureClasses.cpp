#include "engine/games/slotgame/features/FeatureClasses.h"

#include "engine/games/slotgame/bonus/base/BonusGameHolder.h"
#include "engine/games/slotgame/freerotation/CExtraFreeRotation.h"
#include "engine/games/slotgame/view/CSlots.h"

namespace solvenna::engine {

namespace {

/// A feature takes what it needs of the running slot from the context; one that needs none of it takes nothing.
template <class Feature>
Ref<CModule> construct(const FeatureContext& context) {
    if constexpr (std::is_constructible_v<Feature, const FeatureContext&>)
        return make<Feature>(context);
    else
        return make<Feature>();
}

// The bonus host and the free-spin mode are the slot's own, made through this table all the same.

template <>
Ref<CModule> construct<BonusGameHolder>(const FeatureContext& context) {
    return make<BonusGameHolder>(*context.layer, *context.hudView, context.reelsView);
}

template <>
Ref<CModule> construct<CExtraFreeRotation>(const FeatureContext& context) {
    return make<CExtraFreeRotation>(Value(), *context.hudView);
}

} // namespace

template <class Feature>
void FeatureClasses::add(std::string_view className) {
    factories_.emplace(className, &construct<Feature>);
}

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
