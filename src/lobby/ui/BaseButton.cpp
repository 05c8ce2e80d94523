/*
 * Turns pointer events on a clip into frame changes, and a click into a sound message and the
 * callback. setState() and setEnabled() both go through the virtual stateUpdated(), so a subclass
 * can add its own redrawing there.
 */
#include "lobby/ui/BaseButton.h"

#include "lobby/def/MsgDef.h"
#include "lobby/sounds/SoundList.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

BaseButton::BaseButton(Ref<Clip> graphicMC, Callback callback) : graphic_(graphicMC), callback_(std::move(callback)) {
    if (graphic_)
        init();
}

void BaseButton::init() {
    // Set directly, because a virtual call made during construction would not reach a subclass.
    graphic_->gotoAndStop(UP);
    graphic_->setChildrenPointerEnabled(false);
    graphic_->setHandCursor(true);
    if (DisplayObject* hitZone = graphic_->find("hitZone"))
        graphic_->setHitArea(hitZone);

    graphic_->onClick(this, [this] { onClick(); });
    graphic_->onPress(this, [this] { setState(DOWN); });
    graphic_->onRelease(this, [this] { setState(UP); });
    graphic_->on(EventKind::PointerOut, this, [this] { setState(UP); });
}

void BaseButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    stateUpdated();
}

bool BaseButton::visible() const {
    return graphic_ && graphic_->visible();
}

void BaseButton::setVisible(bool visible) {
    if (graphic_)
        graphic_->setVisible(visible);
}

void BaseButton::setState(int state) {
    // A release followed by the pointer leaving asks for UP twice, and the second redraws nothing.
    if (std::exchange(state_, state) != state)
        stateUpdated();
}

void BaseButton::stateUpdated() {
    // state_ keeps following the pointer while the button is disabled, so enabling it shows the
    // right frame at once.
    if (graphic_)
        graphic_->gotoAndStop(enabled_ ? state_ : DISABLE);
}

void BaseButton::onClick() {
    dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);
    // A copy, since the callback may replace itself.
    if (const Callback callback = callback_; enabled_ && callback)
        callback();
}

} // namespace solvenna::lobby
