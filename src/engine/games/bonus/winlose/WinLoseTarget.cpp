/*
 * Drives one clip through closed, hovered, won and lost. Nearly everything goes through `enter`,
 * which drops repeated states, cancels the callbacks of the run before and starts the new one. The
 * setters ending in `Anim` let that run play, while `setWin` and `setLose` cut it short at its
 * last label. The caption is stored before the state changes, because the run draws it.
 */
#include "engine/games/bonus/winlose/WinLoseTarget.h"

#include "engine/core/CCasinoShared.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

constexpr const char* UP = "up";
constexpr const char* OVER = "over";
constexpr const char* GOOD = "good";
constexpr const char* GOOD_END = "good_end";
constexpr const char* BAD = "bad";
constexpr const char* BAD_END = "bad_end";

const char* nameOf(WinLoseTarget::State state) {
    switch (state) {
    case WinLoseTarget::State::UP: return "STATE_UP";
    case WinLoseTarget::State::OVER: return "STATE_OVER";
    case WinLoseTarget::State::GOOD: return "STATE_GOOD";
    case WinLoseTarget::State::BAD: return "STATE_BAD";
    }
    return "";
}

} // namespace

WinLoseTarget::WinLoseTarget(Clip& clip, int number, const WinLoseTargetLook& look)
    : clip_(clip), number_(number), look_(look) {
    // `state_` is UP already, but `hasState_` is still false, so this first call is not dropped as
    // a repeat and does put the clip on "up".
    enter(State::UP);
}

DisplayObject& WinLoseTarget::hitArea() const {
    return look_.hitChild.empty() ? *clip_ : clip_->child<DisplayObject>(look_.hitChild);
}

void WinLoseTarget::addListeners(PickHandler onPick) {
    DisplayObject& area = hitArea();
    clip_->setClickable();
    // With a hit child the clip has to let the pointer through to its children; without one the
    // clip takes the clicks itself.
    clip_->setChildrenPointerEnabled(!look_.hitChild.empty());
    area.setClickable();
    area.onClick(this, [this, onPick = std::move(onPick)] {
        const PickHandler handler = onPick; // taking the listeners off ends this one too
        removeListeners();
        handler(number_);
    });
    if (shared().isWeb()) {
        area.onRollOver(this, [this] { enter(State::OVER); });
        area.onRollOut(this, [this] { enter(State::UP); });
    }
}

void WinLoseTarget::removeListeners() {
    DisplayObject& area = hitArea();
    area.off(this);
    area.setClickable(false);
    clip_->setClickable(false);
    clip_->setInputEnabled(false);
}

bool WinLoseTarget::enter(State state) {
    if (!look_.stateLog.empty())
        logLine(look_.stateLog + nameOf(state));
    if (hasState_ && state == state_)
        return false;
    hasState_ = true;
    state_ = state;
    // A callback left from the run before would otherwise act on the new state.
    clip_->cancelCallbacks(this);
    switch (state) {
    case State::UP: clip_->gotoAndStop(UP); break;
    case State::OVER: clip_->playFromTo(UP, OVER, this, {}); break;
    case State::GOOD:
        // An open target must not react to the pointer: a roll-out would enter UP and close it
        // again.
        removeListeners();
        clip_->playFromTo(GOOD, GOOD_END, this, [this] { showCaption(); });
        break;
    case State::BAD:
        removeListeners();
        clip_->playFromTo(BAD, BAD_END, this, {});
        break;
    }
    return true;
}

void WinLoseTarget::update() {
    if (state_ == State::GOOD && clip_->isPlaying())
        showCaption();
}

void WinLoseTarget::showCaption() {
    if (clip_->find<TextField>(CAPTION) == nullptr)
        return;
    // The timeline can put another text field in the caption's place during the run, so the bitmap
    // text is made anew whenever the field is not the one it was built on.
    if (!captionText_ || &captionText_->textField() != &clip_->child<TextField>(CAPTION))
        captionText_ = make<BitmapTextField>(clip_->child<TextField>(CAPTION));
    captionText_->setText(caption_);
}

void WinLoseTarget::setWinAnim(std::string caption) {
    caption_ = std::move(caption);
    // A target that was open already keeps its run; the new caption is then stored but not drawn
    // here.
    if (enter(State::GOOD))
        showCaption();
}

void WinLoseTarget::setLoseAnim() {
    enter(State::BAD);
}

void WinLoseTarget::setWin(std::string caption) {
    caption_ = std::move(caption);
    enter(State::GOOD);
    // `enter` has just started the opening run. Its callbacks are dropped and the clip is sent to
    // the end label, so a resumed game shows the result at once.
    clip_->cancelCallbacks(this);
    clip_->gotoAndStop(GOOD_END);
    showCaption();
}

void WinLoseTarget::setLose() {
    enter(State::BAD);
    clip_->cancelCallbacks(this);
    clip_->gotoAndStop(BAD_END);
}

} // namespace solvenna::engine
