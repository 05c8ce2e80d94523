/*
 * Makes one hidden clip on the lobby view and reuses it for each tip, fading it in on a show
 * message and out on a hide message. Without a lobby view init adds no listener, so show and hide
 * run only when graphic_ is set.
 */
#include "lobby/components_main/TooltipText.h"

#include "lobby/LobbyArt.h"
#include "lobby/Tweens.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/views/LobbyView.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

constexpr Seconds FADE_TIME = 1s;

} // namespace

void TooltipText::init() {
    const auto* view = findModule<LobbyView>();
    if (!view)
        return;
    graphic_ = view->getGraphic().addChild(LobbyArt::create("TooltipGr"));
    graphic_->setName("tooltip");
    // The tip must not take the pointer from what lies beneath it.
    graphic_->setInputEnabled(false);
    graphic_->setVisible(false);
    addListener(&TooltipText::onMessage);
}

void TooltipText::onMessage(const Envelope& msg) {
    if (const TooltipData* tip = msg.as(SignalsDef::TOOLTIP_TEXT_SHOW))
        show(*tip);
    else if (msg.is(SignalsDef::TOOLTIP_TEXT_HIDE))
        hide();
}

void TooltipText::show(const TooltipData& tip) {
    if (!tip.target)
        return;
    graphic_->child<TextField>("title").setText(tip.text);
    // Half the width and the full height, cut to whole numbers: a target of 101 by 40.5 gives an
    // offset of 50 and 40.
    const Point below{std::trunc(tip.target->width() / 2), std::trunc(tip.target->height())};
    graphic_->setPosition(tip.target->localTo(*graphic_->parent()) + below);
    graphic_->setVisible(true);
    graphic_->setAlpha(0);
    // A fade-out that is still running would otherwise lower the alpha and hide the new tip at its
    // end.
    killTweensOf(graphic_);
    tween(this, graphic_, FADE_TIME).alpha(1);
}

void TooltipText::hide() {
    graphic_->setAlpha(1);
    tween(this, graphic_, FADE_TIME).alpha(0).then([this] { graphic_->setVisible(false); });
}

} // namespace solvenna::lobby
