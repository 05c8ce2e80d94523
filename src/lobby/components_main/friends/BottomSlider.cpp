/*
 * Moves the friends drawer between a closed and an open height, on signals, calls or a drag. slide
 * starts the movement, and at its end settle sets the handle and listens for presses again if the
 * drawer is closed. A press fills the drag_ scope with stage listeners, which last until endDrag
 * empties it and signals the stop. Opening by sliderBtnUpClick also starts a timer that closes the
 * drawer, while opening by a drag does not.
 */
#include "lobby/components_main/friends/BottomSlider.h"

#include "entityengine/EntityEngine.h"
#include "lobby/Brand.h"
#include "lobby/Tweens.h"
#include "lobby/components/Label.h"
#include "lobby/components_main/friends/FriendsLeaderBoard.h"
#include "lobby/components_main/friends/Tablo.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

// The art must be in its closed place at this point, since closedY_ is read from it and both
// resting heights follow: a y of 700 gives an open height of 345.
BottomSlider::BottomSlider(Clip& graphic)
    : graphic_(graphic),
      tablo_(make<Tablo>(graphic.child<Clip>("tabloFriends"))),
      board_(engine().addModule<FriendsLeaderBoard>(*tablo_)),
      btnInvite_(makeButton("btnInviteFriends", LocalDef::MAIN_ADD_FRIENDS)),
      btnLeaders_(makeButton("btnGlobalLeaders", LocalDef::MAIN_LEADER_BOARD)),
      btnConnect_(makeButton("facebook.connect", LocalDef::BUTTON_CONNECT)),
      closedY_(graphic.y()) {
    tablo_->getGraphic().onPress(this, [this] {
        // A press on the bar restarts a running timer but never starts one, so a drawer that was
        // dragged open stays open.
        if (!closeTimer_.isEmpty())
            startCloseTimer();
    });
    Label::fill(graphic.find<TextField>("facebook.facebookPanelText1"),
                LocaleManager::getString(concat("MainFacebook", Brand::current().textWord, "PanelText1")));
    Label::fill(graphic.find<TextField>("facebook.facebookPanelText2"),
                LocaleManager::getString(LocalDef::MAIN_FACEBOOK_PANEL_TEXT_2));
}

// The lobby's input is left alone: a drawer is also made while a game is still fading out.
void BottomSlider::init() {
    addListener(&BottomSlider::onMessage);
    settle(false);
    updatePanels();
}

void BottomSlider::remove() {
    // The board is a module of the engine and is held only weakly here, so it has to be removed
    // explicitly, if it still exists.
    if (board_)
        board_->removeSelf();
    BaseObject::remove();
    for (Scope* scope : {&closeTimer_, &grip_, &drag_})
        scope->close();
    tablo_->remove();
    for (const auto& button : {btnInvite_, btnLeaders_, btnConnect_})
        button->remove();
}

void BottomSlider::sliderBtnUpClick() {
    slide(true);
    startCloseTimer();
}

void BottomSlider::sliderBtnDownClick() {
    slide(false);
    // Otherwise the timer could fire later and close a drawer that has been opened again by a
    // drag.
    closeTimer_.cancelAll();
}

void BottomSlider::lockDrag() {
    canDrag_ = false;
    tablo_->lock();
}

void BottomSlider::unLockDrag() {
    canDrag_ = true;
    tablo_->unlock();
}

void BottomSlider::onMessage(const Envelope& msg) {
    if (isRemoved())
        return;
    if (msg.is(SignalsDef::BOTTOM_SLIDER_TOGGLE)) {
        toggle();
    } else if (msg.is(SignalsDef::BOTTOM_SLIDER_SHOW)) {
        sliderBtnUpClick();
    } else if (msg.is(SignalsDef::BOTTOM_SLIDER_HIDE)) {
        sliderBtnDownClick();
    } else if (msg.is(SignalsDef::BOTTOM_FRIENDS_START_DRAG) && !drag_.isEmpty()) {
        // When the friends list starts a drag of its own during a drag of the drawer, the drawer
        // gives way and jumps to its open height without a tween.
        endDrag();
        graphic_->setY(restingY(true));
        settle(true);
    } else if (msg.is(SignalsDef::FACEBOOK_LOGIN_UPDATE)) {
        updatePanels();
    } else if (msg.is(SignalsDef::POPUP_SHOWED)) {
        lockDrag();
    } else if (msg.is(SignalsDef::POPUP_HIDED)) {
        unLockDrag();
    }
}

Ref<BaseButton> BottomSlider::makeButton(std::string_view path, std::string_view captionKey) const {
    return make<ButtonWithTf>(graphic_->child<Clip>(path), LocaleManager::getString(captionKey));
}

void BottomSlider::updatePanels() {
    const bool loggedIn = getModule<FacebookManager>().loginSuccess();
    graphic_->child("facebook").setVisible(!loggedIn);
    if (!loggedIn) {
        btnConnect_->setCallback([this] { getModule<FacebookManager>().login(); });
        // Invite and leaders get their callbacks only after a login has succeeded.
        return;
    }
    btnInvite_->setCallback([this] { openWindow(WindowsClientManager::WIN_INVITE_MORE_FRIENDS); });
    btnLeaders_->setCallback([this] { openWindow(WindowsClientManager::WIN_LEADERBOARD); });
}

void BottomSlider::openWindow(std::string_view name) {
    // The press on the button may also have begun a drag, and the drawer must not follow the
    // pointer while the window opens.
    drag_.cancelAll();
    getModule<WindowsClientManager>().showWindow(name);
}

void BottomSlider::slide(bool open) {
    // Set at the start of the movement, so a toggle during the slide goes the other way.
    isOpen_ = open;
    // The lock holds while the drawer moves and is lifted after settle has restored the listeners.
    getModule<WindowsClientManager>().enableMouseLock();
    tween(this, graphic_, SLIDE_TIME).y(restingY(open)).then([this, open] {
        settle(open);
        getModule<WindowsClientManager>().disableMouseLock();
    });
    if (DisplayObject* handle = graphic_->find("handle"))
        tween(this, handle, HANDLE_FADE_TIME).alpha(open ? 0 : 1);
    // The stop signal goes out for each slide, even for one that no drag began.
    endDrag();
}

void BottomSlider::settle(bool open) {
    isOpen_ = open;
    // Open, the handle would lie over the tops of the games that show above the drawer.
    if (DisplayObject* handle = graphic_->find("handle")) {
        // A fade that is still running would overwrite the alpha set here.
        killTweensOf(handle);
        handle->setAlpha(open ? 0 : 1);
    }
    // Undoes what onMove switched off during a drag.
    graphic_->setChildrenPointerEnabled(true);
    // Cancelling first leaves a single press listener however often the drawer settles closed. An
    // open drawer has none, so a drag can only begin from the closed state.
    grip_.cancelAll();
    if (!open)
        graphic_->onPress(grip_, [this](const Event& event) { onPress(event.stagePosition); });
}

void BottomSlider::startCloseTimer() {
    // One timer at most is pending, so the six seconds count from the latest start.
    closeTimer_.cancelAll();
    callLater(closeTimer_, CLOSE_PANEL_TIME, [this] { sliderBtnDownClick(); });
}

void BottomSlider::onPress(Point at) {
    if (!canDrag_)
        return;
    pressPoint_ = at;
    // Taken in stage space, like the pointer's positions, so that onMove can add the pointer's
    // travel to it.
    pressPosition_ = graphic_->localToGlobal();
    moved_ = false;

    drag_.cancelAll();
    Stage& stage = runtime().stage();
    // Listening on the stage keeps the drag going when the pointer leaves the drawer.
    stage.on(EventKind::PointerMove, drag_, [this](const Event& event) { onMove(event.stagePosition); });
    stage.onRelease(drag_, [this](const Event& event) { onRelease(event.stagePosition); });
    dispatch(SignalsDef::BOTTOM_SLIDER_START_DRAG);
}

void BottomSlider::onMove(Point to) {
    moved_ = true;
    // Once the pointer has moved, the release must not count as a click on a child of the drawer.
    graphic_->setChildrenPointerEnabled(false);
    // The travel is added in stage space and then converted, because y belongs to the parent's
    // space. With an open height of 345, a wanted y of 300 is ignored and the drawer keeps its
    // last place.
    const double wanted = graphic_->parent()->globalToLocal(pressPosition_ + to - pressPoint_).y;
    if (wanted >= restingY(true))
        graphic_->setY(wanted);
}

void BottomSlider::onRelease(Point at) {
    if (moved_)
        slide(at.y - pressPoint_.y < MIN_DRAG_DIST);
    else
        endDrag();
}

void BottomSlider::endDrag() {
    drag_.cancelAll();
    dispatch(SignalsDef::BOTTOM_SLIDER_STOP_DRAG);
}

} // namespace solvenna::lobby
