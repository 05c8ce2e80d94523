/*
 * Drives the clips of the box pick: a box shows its result, the toggle flips its own selection,
 * the display plays the multiplier won, and the highlight loops until a result is known. Control
 * moves on through callbacks, which the clips' last frames or a press set off. The highlight keeps
 * state between calls: startAnimation begins the loop, canStop supplies the box and the end
 * callback, and reset has to come before the next start, because startAnimation clears neither the
 * old box nor the known result.
 */
#include "engine/games/features/single/nolbrecht/NolbrechtParts.h"

#include "engine/core/CCasinoShared.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <iterator>

namespace solvenna::engine {

namespace {

constexpr const char* UP = "up";
constexpr const char* WIN = "win";
constexpr const char* LOSE = "lose";
constexpr const char* DOWN = "down";
constexpr const char* UNSELECT = "unselect";
constexpr const char* HIT_AREA = "mcHitArea";

PickTarget::StateTable boxStates() {
    return {{UP, {"up", "up"}},
            {PickTarget::OVER, {"rolling_over", "over"}},
            {PickTarget::OUT, {"rolling_out", "out", "up"}},
            {WIN, {"win", "win_end"}},
            {LOSE, {"lose", "lose_end"}}};
}

// The table has no UP entry, so the constructor puts the clip on its label "up" directly instead
// of entering a state.
PickTarget::StateTable buttonStates() {
    return {{PickTarget::OVER, {"rolling_over", "over"}},
            {PickTarget::OUT, {"rolling_out", "out", "up"}},
            {DOWN, {"down", "down_end", "selected"}},
            {UNSELECT, {"rolling_out", "out", "up"}}};
}

} // namespace

FeatureBox::FeatureBox(Clip& clip, int id) : PickTarget(clip, id, boxStates(), HIT_AREA) {
    reset();
}

void FeatureBox::setEnabled(bool enabled, PickHandler onPick) {
    if (enabled)
        addListeners(std::move(onPick));
    else
        removeListeners();
}

// Serves the picked box and the others alike: each shows its prize, but isOther selects the LOSE
// run instead of WIN.
void FeatureBox::showResult(int prize, Callback callback, bool isOther) {
    reveal(isOther ? LOSE : WIN, std::move(callback));
    setPrize(prize);
}

void FeatureBox::reset() {
    // Back in the state "up", so that the next pick plays its run even where it ends as this one did.
    jumpTo(UP);
    setPrize(0);
}

void FeatureBox::setPrize(int prize) {
    Clip& picture = clip().child<Clip>("mcPrize");
    if (prize <= 0)
        return picture.gotoAndStop(1);
    const auto found = std::ranges::find(WINS, prize);
    // A multiplier that the art has no picture for leaves the picture as it is.
    if (found != std::end(WINS))
        picture.gotoAndStop(static_cast<int>(std::distance(std::begin(WINS), found)));
}

AutoselectButton::AutoselectButton(Clip& clip) : PickTarget(clip, 0, buttonStates(), HIT_AREA) {
    clip.gotoAndStop("up");
}

void AutoselectButton::setEnabled(bool enabled) {
    Clip& art = clip();
    // Dropping the old listeners first keeps repeated calls from making one click toggle twice.
    // The selection survives, since only press() changes it.
    art.off(this);
    art.setClickable(enabled);
    if (!enabled)
        return;
    if (DisplayObject* area = findHitArea())
        art.setHitArea(area);
    art.onClick(this, [this] { press(); });
    // Only a desktop's pointer hovers.
    if (!shared().isWeb())
        return;
    art.onRollOver(this, [this] {
        pointerOver_ = true;
        if (!selected_)
            enter(OVER);
    });
    art.onRollOut(this, [this] {
        pointerOver_ = false;
        if (!selected_)
            enter(OUT);
    });
}

void AutoselectButton::press() {
    selected_ = !selected_;
    if (selected_) {
        enter(DOWN);
    } else {
        enter(UNSELECT);
        // A pointer that is still on the button sends no new roll-over, so the hover look is
        // entered here.
        if (pointerOver_)
            enter(OVER);
    }
    onToggle(selected_);
}

FeatureWin::FeatureWin(Clip& clip)
    : clip_(clip), text_(BitmapTextField::initBitmapText(clip.child<Container>("mcMultiplier"), "txtMultiplier")) {
    clip.gotoAndStop("stop");
    setMultiplier(0);
}

void FeatureWin::setMultiplier(int value, int box) {
    // Clearing returns without calling onStartRotation, so only a positive value hands the flow
    // on.
    if (value <= 0) {
        if (text_)
            text_->setText("");
        return;
    }
    if (text_)
        text_->setText(concat("x", value));
    // A value of 5 at box 2 shows "x5" at the label "box2", while 24 at box 2 goes to "all_boxes".
    if (box == -1)
        clip_->gotoAndStop("stop");
    else if (box < 6 && value != MULTIPLIER_MAX_VALUE)
        clip_->gotoAndStop(concat("box", box));
    else
        clip_->gotoAndStop("all_boxes");
    Clip* animation = clip_->find<Clip>("mcAnimation");
    if (animation == nullptr) {
        // Nothing would end the display: it hands on at once.
        onStartRotation();
        return;
    }
    DisplayObject& multiplier = clip_->child("mcMultiplier");
    // The number stays hidden until the animation reaches its frame "setMultiplier".
    multiplier.setVisible(false);
    animation->setVisible(true);
    animation->gotoAndPlay(1);
    animation->onFrame("setMultiplier", this, [&multiplier] { multiplier.setVisible(true); });
    animation->onLastFrame(this, [this, animation] {
        animation->stop();
        animation->setVisible(false);
        onStartRotation();
    });
}

FeatureFrameAnimation::FeatureFrameAnimation(Clip& feature) : clip_(feature.child<Clip>("mcFrame")) {
    clip_->gotoAndStop("start");
    clip_->setInputEnabled(false);
}

Clip& FeatureFrameAnimation::loopClip() const {
    return clip_->child<Clip>("mcLoopAnimation");
}

void FeatureFrameAnimation::startAnimation(Callback onLoopStart) {
    auto_ = true;
    clip_->playFromTo("start", "loop", this, [this] { loopStep(); });
    loops_ = runtime().random().below(MAX_COUNT_OF_LOOPS) + 1;
    if (Clip* inner = clip_->find<Clip>("mcFrame"))
        inner->gotoAndPlay(1);
    onLoopStart_ = std::move(onLoopStart);
    clip_->onFrame("start_loop_sound", this, [this] { clip_->raise(EVENT_LOOP_START); });
}

// Runs once when the loop begins and again at each last frame of the loop clip. With loops_ drawn
// as 2, the calls see 2, 1 and 0, so onLoopStart_ fires after two passes, and the count goes on to
// -1. From then on the highlight keeps circling until canStop has set resultKnown_, and the win
// starts only at the end of a pass.
void FeatureFrameAnimation::loopStep() {
    if (!auto_)
        return;
    if (resultKnown_ && loops_ < 1)
        return playWin();
    Clip& loop = loopClip();
    if (loop.currentFrame() == loop.totalFrames()) {
        loop.gotoAndPlay(1);
        clip_->raise(EVENT_LOOP_START);
    }
    loop.onLastFrame(this, [this] { loopStep(); });
    // The exchange empties the callback, so the further passes spent waiting for the result don't
    // call it again.
    if (loops_ < 1 && onLoopStart_)
        std::exchange(onLoopStart_, {})();
    --loops_;
}

void FeatureFrameAnimation::playWin() {
    clip_->playFromTo("win", "win_end", this, [this] {
        if (!auto_)
            return;
        if (Callback end = std::exchange(onEnd_, {}))
            end();
        clip_->raise(EVENT_LOOP_END);
    });
    if (box_ >= 0 && box_ <= 2)
        loopClip().setVisible(false);
    // For box 4 only "mcFrame4" is shown and played; its numbered siblings are hidden.
    for (Clip* frame : clip_->numbered<Clip>("mcFrame", 0)) {
        const bool picked = frame->name() == concat("mcFrame", box_);
        frame->setVisible(picked);
        if (picked)
            frame->playOnce();
    }
}

void FeatureFrameAnimation::canStop(int box, Callback onEnd) {
    box_ = box;
    onEnd_ = std::move(onEnd);
    resultKnown_ = true;
}

// Stops no clip. A step or a win end still pending finds auto_ false and returns, so it calls
// nothing for the abandoned pick.
void FeatureFrameAnimation::reset() {
    auto_ = resultKnown_ = false;
    onLoopStart_ = {};
    onEnd_ = {};
    loops_ = box_ = -1;
}

void FeatureFrameAnimation::setVisible(bool visible) {
    clip_->setVisible(visible);
}

} // namespace solvenna::engine
