#include "engine/games/features/sticky/GruntavelStikyWildsFeature.h"

#include "engine/core/loader/ResourcesManager.h"
#include "platform/core/Undo.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

GruntavelStikyWildsFeature::GruntavelStikyWildsFeature(const FeatureContext& context)
    : StickyWildsFeature(RULES, context),
      _aniLayer(context.layer),
      // Under the covers' layer, which the base has just put on top.
      _mask(placeAt(this, *_aniLayer, asset(FEATURE_CLASS_NAME), _aniLayer->numChildren() - 1)) {
    _aniLayer->setMask(_mask.get());
    // Registered after the clip's placement, so it runs while the clip is still there; a clip taken away before leaves
    // the layer's mask as it is.
    undoWith(this, [layer = Weak<Container>(_aniLayer), mask = Weak<Clip>(_mask)] {
        if (layer && mask && mask->parent() != nullptr)
            layer->setMask(nullptr);
    });
}

} // namespace solvenna::engine
