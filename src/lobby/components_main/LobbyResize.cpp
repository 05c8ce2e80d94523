#include "lobby/components_main/LobbyResize.h"

#include "lobby/components_main/PanelBottom.h"
#include "lobby/def/MsgDef.h"
#include "lobby/views/LobbyView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

void LobbyResize::resizeClip(DisplayObject& clip) {
    const Rect screen = runtime().stage().area();
    const double scale = std::min(screen.width / DESIGN_WIDTH, screen.height / DESIGN_HEIGHT);
    clip.setScale(clip.scaleX() * scale, clip.scaleY() * scale);
    clip.setPosition(screen.center());
}

void LobbyResize::init() {
    const Rect screen = runtime().stage().area();
    if (screen.isEmpty())
        return;
    mainScale_ = screen.width / DESIGN_WIDTH;
    getModule<LobbyView>().getGraphic().setScale(mainScale_);
    rePositionPanels();
    dispatch(MsgDef::WINDOWS_RESIZE_SHADES);
}

void LobbyResize::rePositionPanels() const {
    const LobbyView& view = getModule<LobbyView>();
    Clip& art = view.getGraphic();
    if (!art.stage())
        return;

    const double screenHeight = art.stage()->stageHeight();
    const double left = art.globalToLocal({}).x;
    art.setX(left);
    if (const auto* bar = findModule<PanelBottom>()) {
        const double fromBottom = (DESIGN_HEIGHT - bar->startPos.y) * mainScale_;
        bar->getGraphic().setPosition(left, art.globalToLocal({0, screenHeight - fromBottom}).y);
    }
    if (Clip* grid = view.getChild(LobbyView::GAMES_CATEGORIES))
        grid->setY(art.globalToLocal({0, screenHeight / 2}).y);
}

} // namespace solvenna::lobby
