/*
 * Keeps one optional clip in a layer of its own, inserted at the reels' place in their parent and
 * so behind them. Whether it is shown is read from the layer's child count, while `leaving_` marks
 * a fade-out under way. The clip is fetched at the first show and kept for later ones.
 */
#include "engine/games/features/single/bramquist/FeatureBackground.h"

#include "engine/Tweens.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {
namespace {

constexpr std::string_view BACKGROUND = "mcFeatureBackground";
// Without it nothing is shown, and the series or the free spins run as usual.
constexpr std::string_view OPTIONAL_ART[] = {BACKGROUND};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

FeatureBackground::FeatureBackground(Owner owner, Container& reelsView) : owner_(owner) {
    layer_->setInputEnabled(false);
    layer_->scope().nestIn(owner);
    if (Container* parent = reelsView.parent())
        placeAt(owner, *parent, layer_, parent->indexOf(reelsView));
}

bool FeatureBackground::isShown() const {
    return layer_->numChildren() > 0;
}

void FeatureBackground::show() {
    if (!clip_)
        clip_ = ART.asset(BACKGROUND);
    if (!clip_)
        return;
    leaving_ = false;
    // Stops a running fade-out, whose last step would otherwise empty the layer under the clip
    // just shown.
    killTweensOf(*clip_);
    place(owner_, *layer_, clip_).setAlpha(1);
}

void FeatureBackground::remove() {
    if (!isShown())
        return;
    killTweensOf(*clip_);
    clip_->removeFromParent();
}

void FeatureBackground::fadeIn(Seconds time) {
    if (isShown() && !leaving_)
        return;
    // Read before show(), which sets alpha to 1. A clip caught fading out at 0.4 thus rises from
    // 0.4 without a jump.
    const double from = isShown() ? clip_->alpha() : 0;
    show();
    if (!isShown())
        return;
    clip_->setAlpha(from);
    tween(*layer_, *clip_, time).alpha(1);
}

void FeatureBackground::fadeOut(Seconds time) {
    if (!isShown())
        return;
    leaving_ = true;
    tween(*layer_, *clip_, time).alpha(0).then([layer = layer_.get()] { layer->removeAllChildren(); });
}

} // namespace solvenna::engine
