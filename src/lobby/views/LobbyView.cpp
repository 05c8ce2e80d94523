#include "lobby/views/LobbyView.h"

#include "entityengine/EntityEngine.h"
#include "lobby/LobbyArt.h"

namespace solvenna::lobby {

void LobbyView::init() {
    graphic_ = LobbyArt::create("LobbyGraphic");
    graphic_->setName("view");
    graphic_->setPointerEnabled(false);
    engine().addChild(graphic_);
}

// The art stays readable: modules that are removed later still tidy up their layers.
void LobbyView::remove() {
    graphic_->removeFromParent();
    Module::remove();
}

void LobbyView::addChildBehindOf(DisplayObject& child, std::string_view behindClipName) const {
    graphic_->addChildAt(child, graphic_->indexOf(graphic_->child(behindClipName)) + 1);
}

} // namespace solvenna::lobby
