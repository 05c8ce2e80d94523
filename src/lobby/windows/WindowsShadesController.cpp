/*
 * Dims the lobby with two black shapes, each faded in and out inside its own layer of the lobby's
 * art. A shape is on display exactly while it has a parent, and it loses that parent only when a
 * fade-out has run to its end. Both are redrawn to cover the screen at construction and on each
 * resize message.
 */
#include "lobby/windows/WindowsShadesController.h"

#include "lobby/Tweens.h"
#include "lobby/def/MsgDef.h"
#include "lobby/views/LobbyView.h"
#include "lobby/windows/WindowsPrelaoder.h"
#include "platform/core/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds FADE_TIME = 0.25s;
/// Of both the paint and the shape.
constexpr double OPACITY = 0.8;

} // namespace

WindowsShadesController::WindowsShadesController(WindowsPrelaoder& loadingPopup, Container& lobbyArt)
    : loadingPopup_(loadingPopup),
      lobbyArt_(lobbyArt),
      windows_{lobbyArt.child<Container>(LobbyView::WINDOWS_SHADE), make<Shape>()},
      alerts_{lobbyArt.child<Container>(LobbyView::ALERTS_SHADE), make<Shape>()} {
    fitToScreen();
    addListener([this](const Envelope& msg) {
        if (msg.is(MsgDef::WINDOWS_RESIZE_SHADES))
            fitToScreen();
    });
}

// The layers lie inside the lobby's art, so its offset and scale are undone here. With the art at
// x 100 and scale 2, the layer goes to -50, which lands on screen at 100 - 50 * 2 = 0, and a
// screen 1000 wide needs a rectangle of 500.
void WindowsShadesController::fitToScreen() const {
    const Rect screen = runtime().stage().area();
    const double scaleX = lobbyArt_->scaleX();
    const double scaleY = lobbyArt_->scaleY();
    for (const Shade* shade : {&windows_, &alerts_}) {
        shade->layer->setPosition(-lobbyArt_->x() / scaleX, -lobbyArt_->y() / scaleY);
        shade->shape->clear().fillRect({0, 0, screen.width / scaleX, screen.height / scaleY},
                                       Color::rgb(0x000000, OPACITY));
    }
}

void WindowsShadesController::hideShade() {
    if (loadingPopup_->loadShowing())
        return;
    fadeOut(windows_, [this] {
        // Asked again because the pop-up may have come up during the fade. The shape still has its
        // parent then, so show() restores its opacity at once.
        if (loadingPopup_->loadShowing())
            showShade();
        else
            windows_.shape->removeFromParent();
    });
}

void WindowsShadesController::hideAlertShade() {
    fadeOut(alerts_, [this] { alerts_.shape->removeFromParent(); });
}

void WindowsShadesController::show(const Shade& shade) {
    // A fade-out still under way would carry on towards 0 and then remove the shape.
    killTweensOf(shade.shape);
    if (shade.shape->parent()) {
        shade.shape->setAlpha(OPACITY);
        return;
    }
    shade.layer->addChild(shade.shape).setAlpha(0);
    tween(this, shade.shape, FADE_TIME).alpha(OPACITY).linear();
}

// When the shape is not on display, nothing happens and the callback is not run.
void WindowsShadesController::fadeOut(const Shade& shade, Callback then) {
    if (!shade.shape->parent())
        return;
    killTweensOf(shade.shape);
    tween(this, shade.shape, FADE_TIME).alpha(0).linear().then(std::move(then));
}

} // namespace solvenna::lobby
