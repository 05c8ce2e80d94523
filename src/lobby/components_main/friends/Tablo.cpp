/*
 * Joins a slider of tiles with a wait clip that stands in while the tiles are replaced. Showing
 * the clip deactivates and empties the slider, and only hiding it activates the slider again, so
 * the two calls belong together.
 */
#include "lobby/components_main/friends/Tablo.h"

namespace solvenna::lobby {

namespace {

constexpr int ICON_WIDTH = 186;
constexpr int ICON_MARGIN = 22;

} // namespace

Tablo::Tablo(Clip& graphic)
    : graphic_(graphic),
      wait_(graphic.child<Clip>("wait")),
      slider_(make<TouchSlider>(graphic.child<Container>("iconsContainer"), TouchSlider::TYPE_HORIZONTAL)) {
    // The wait clip takes no input, and runs as the art has it until the first fill.
    wait_->setInputEnabled(false);
    slider_->setItemWidth(ICON_WIDTH);
    slider_->setMargin(ICON_MARGIN);
    slider_->setVisibleItems(NUM_OF_VISIBLE_ICONS);
    slider_->setPrevNextButtons(graphic.child("btnLeft"), graphic.child("btnRight"));
}

void Tablo::removeAllChilds() {
    // Plain art that is no ISliderItem has nothing to destroy and just leaves with clear(), which
    // follows because this loop walks the slider's own list.
    for (const auto& icon : getIcons())
        if (auto* tile = icon.as<ISliderItem>())
            tile->destroy();
    slider_->clear();
}

void Tablo::showWait() {
    graphic_->addChild(wait_).play();
    slider_->deactivate();
    removeAllChilds();
}

void Tablo::hideWait() {
    wait_->removeFromParent();
    wait_->stop();
    slider_->activate();
}

} // namespace solvenna::lobby
