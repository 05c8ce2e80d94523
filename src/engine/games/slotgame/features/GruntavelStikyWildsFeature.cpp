/*
 * Puts the feature's clip into the extra animation layer and makes it that layer's mask until the
 * feature is disposed of. The wilds themselves are left to the base class, steered by OWN_RULES.
 */
#include "engine/games/slotgame/features/GruntavelStikyWildsFeature.h"

#include "engine/core/loader/ResourcesManager.h"

namespace solvenna::engine {

namespace {

constexpr StickyWildsRules OWN_RULES{
    .bonusId = "3",
    .restoresWildsBeforeFirstSpin = true,
    .layer = StickyWildsRules::Layer::ExtraAniLayer,
    .soundsOnce = true,
    .hidesFeaturePanel = true,
};

} // namespace

GruntavelStikyWildsFeature::GruntavelStikyWildsFeature(CSlots& reelsView, Container& layer)
    : YembrookStickyWildsFeature(OWN_RULES, reelsView, layer),
      _aniLayer(layer),
      _mask(layer.addChild(asset(FEATURE_CLASS_NAME))) {
    layer.setMask(_mask.get());
}

void GruntavelStikyWildsFeature::dispose() {
    // After a first call the mask has no parent, so a repeated one leaves the layer alone.
    if (_mask->parent() != nullptr) {
        _aniLayer->setMask(nullptr);
        _mask->removeFromParent();
    }
    YembrookStickyWildsFeature::dispose();
}

} // namespace solvenna::engine
