/*
 * Keeps a two-way arrow in step with the animation of its clip. Pointer handlers and setEnable ask
 * setState for a look; it starts the matching animation and records the new state at once.
 * watchFrame runs at each frame start and, when an end label comes up, stops the clip or moves on
 * to the next look. So on_ already holds the new choice while the press is still playing.
 */
#include "engine/games/bonus/staged/tobbrick/AnimatedToggleTarget.h"

#include "engine/games/blocks/OptionalArt.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

namespace solvenna::engine::tobbrick {
namespace {

constexpr std::string_view ON = "on_";
constexpr std::string_view OFF = "off_";
constexpr std::string_view HIT_AREA = "mcHitArea";

constexpr std::string_view OPTIONAL_ART[] = {HIT_AREA};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

AnimatedToggleTarget::AnimatedToggleTarget(Clip& clip, int index, ClickHandler onClick, bool on)
    : clip_(clip), index_(index), onClick_(std::move(onClick)), on_(on) {
    clip.setChildrenPointerEnabled(false);
    clip.gotoAndStop(label(on, UP));
    state_ = UP;
    if (DisplayObject* area = ART.find(clip, HIT_AREA)) {
        // The area is hidden but still decides where the clip can be hit.
        area->setVisible(false);
        clip.setHitArea(area);
    }
    // An arrow that starts on is placed for good.
    if (on)
        clip.setPointerEnabled(false);
    else
        listen();
}

void AnimatedToggleTarget::listen() {
    clip_->setHandCursor(true);
    clip_->onClick(this, [this] { click(); });
    clip_->onRollOver(this, [this] { pointerOver(); });
    clip_->onRollOut(this, [this] { pointerOut(); });
    onFrameStart(this, [this] { watchFrame(); });
}

std::string AnimatedToggleTarget::label(bool on, std::string_view name) const {
    return concat(on ? ON : OFF, name);
}

void AnimatedToggleTarget::click() {
    // Set before the state changes, so that a pointer leaving during the press does not cut its
    // animation short.
    pressing_ = true;
    setState(DOWN, !on_);
    // setState has already turned on_ over, so the handler hears the new choice.
    onClick_(index_, on_);
}

void AnimatedToggleTarget::pointerOver() {
    pointerOver_ = true;
    setState(OVER, on_);
}

void AnimatedToggleTarget::pointerOut() {
    pointerOver_ = false;
    if (!pressing_)
        setState(OUT, on_);
}

void AnimatedToggleTarget::setEnable(bool value) {
    // The jump to another look means that the press may never reach "down_end", so pressing_ is
    // cleared here.
    clip_->setPointerEnabled(value);
    pressing_ = false;
    setState(value ? UP : DIS, on_);
}

void AnimatedToggleTarget::watchFrame() {
    const std::string& frame = clip_->currentFrameLabel();
    if (frame.empty())
        return;
    // Both prefixes are tried because a press plays in the old look: turning on runs to
    // "off_down_end" while on_ is already true.
    for (const bool on : {true, false}) {
        if (frame == label(on, "over_end") || frame == label(on, "over"))
            return clip_->stop();
        // The roll-out back from the pointer-over look is already counted as the rest; it stops where it rests.
        if (frame == label(on, "out"))
            return state_ == UP ? clip_->gotoAndStop(label(on_, UP)) : setState(UP, on_);
        if (frame == label(on, "down_end")) {
            pressing_ = false;
            return setState(pointerOver_ ? OVER : UP, on_);
        }
    }
}

void AnimatedToggleTarget::setState(std::string_view state, bool on) {
    // Asking again for the current look must not restart its animation.
    if (state == state_ && on == on_)
        return;
    if (state == UP) {
        if (state_ == OVER)
            clip_->gotoAndPlay(label(on, "out_start"));
        else
            clip_->gotoAndStop(label(on, UP));
    } else if (state == OVER) {
        clip_->gotoAndPlay(label(on, "over_start"));
    } else if (state == OUT) {
        clip_->gotoAndPlay(label(on, "out_start"));
    } else if (state == DOWN) {
        // The press plays in the look that is being left.
        clip_->gotoAndPlay(label(!on, "down_start"));
    } else {
        clip_->gotoAndStop(label(on, DIS));
    }
    // Recorded last, since the branches above still need the state being left.
    state_ = state;
    on_ = on;
}

} // namespace solvenna::engine::tobbrick
