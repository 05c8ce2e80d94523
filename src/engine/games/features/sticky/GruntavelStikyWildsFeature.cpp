#include "engine/games/features/sticky/GruntavelStikyWildsFeature.h"

#include "engine/core/loader/ResourcesManager.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

GruntavelStikyWildsFeature::GruntavelStikyWildsFeature(const FeatureContext& context)
    : StickyWildsFeature(RULES, context),
      _aniLayer(context.layer),
      // Under the covers' layer, which the base has just put on top.
      _mask(placeAt(this, *_aniLayer, asset(FEATURE_CLASS_NAME), _aniLayer->numChildren() - 1)) {
    _aniLayer->setMask(_mask.get());
}

void GruntavelStikyWildsFeature::dispose() {
    if (_mask->parent() != nullptr)
        _aniLayer->setMask(nullptr);
    StickyWildsFeature::dispose();
}

} // namespace solvenna::engine
