/*
 * Takes one scale from the screen's width and then makes up for the height by moving things. init
 * scales the lobby art before rePositionPanels runs, because the latter turns screen points into
 * the art's own coordinates. PanelBottom calls rePositionPanels again when it is made, once its
 * startPos is set.
 */
#include "lobby/components_main/LobbyResize.h"

#include "lobby/components_main/PanelBottom.h"
#include "lobby/def/MsgDef.h"
#include "lobby/views/LobbyView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace solvenna::lobby {

// The smaller ratio keeps the whole design visible: a 2032 by 1000 screen gives 2 and about 1.75,
// and 1.75 is used. It multiplies the clip's present scale, so a second call would scale it again.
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
    // How far the bottom panel stands above its place in the design, on a screen wider than the design's.
    double raised = 0;
    if (const auto* bar = findModule<PanelBottom>()) {
        // On a 2032 by 1000 screen the scale is 2. A bar designed at y 500 belongs 140 pixels
        // above the bottom, at 860 or 430 in the art, and is thus raised by 70.
        const double fromBottom = (DESIGN_HEIGHT - bar->startPos.y) * mainScale_;
        bar->getGraphic().setPosition(left, art.globalToLocal({0, screenHeight - fromBottom}).y);
        raised = std::max(bar->startPos.y - bar->getGraphic().y(), 0.0);
    }
    if (Clip* grid = view.getChild(LobbyView::GAMES_CATEGORIES)) {
        grid->setY(art.globalToLocal({0, screenHeight / 2}).y);
        if (raised > 0)
            fitBetweenPanels(*grid, raised);
    }
}

void LobbyResize::fitBetweenPanels(Clip& grid, double raised) const {
    const LobbyView& view = getModule<LobbyView>();
    const Clip& art = view.getGraphic();
    const Clip* top = view.getChild(LobbyView::PANEL_TOP);
    const auto* bar = findModule<PanelBottom>();
    if (top == nullptr || bar == nullptr)
        return;
    // The room between the panels, which the grid fills on a screen of the design's proportions.
    const double ceiling = top->boundsIn(art).bottom();
    const double floor = bar->getGraphic().boundsIn(art).top();
    const double designRoom = floor + raised - ceiling;
    // Keeps the division below from a zero room and the scale from reaching zero or less.
    if (designRoom <= 0 || floor <= ceiling)
        return;
    // With the ceiling at 60, the floor at 430 and raised 70, the scale is 370 / 440, about 0.84.
    const double scale = (floor - ceiling) / designRoom;
    grid.setScale(scale);
    grid.setPosition(DESIGN_WIDTH / 2 * (1 - scale), ceiling + (DESIGN_HEIGHT / 2 - ceiling) * scale);
}

} // namespace solvenna::lobby
