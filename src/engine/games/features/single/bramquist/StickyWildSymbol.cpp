/*
 * Plays the labelled segments of one clip and keeps a single wait for the end of the current one.
 * Every segment replaces that wait, so a win or an outro that starts midway also drops the
 * callback of the segment it interrupts. The intro and each win fall back into the loop, while the
 * outro ends in dispose().
 */
#include "engine/games/features/single/bramquist/StickyWildSymbol.h"

#include "engine/basecore/MovieClipPlayer.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

void StickyWildSymbol::play(Phase phase, std::string_view label) {
    phase_ = phase;
    if (clip_->hasLabel(label))
        clip_->gotoAndPlay(label);
    else
        clip_->play();
}

void StickyWildSymbol::show(Point position) {
    place(this, *layer_, clip_).setPosition(position);
    play(Phase::Intro, "intro");
    wait_.replace(MovieClipPlayer::onFrameLabel(this, clip_, "loop", [this] {
        loop();
        events_->dispatchEvent(EVENT_INTRO_END);
    }));
}

void StickyWildSymbol::loop() {
    play(Phase::Loop, "loop");
    wait_.replace(MovieClipPlayer::onFrameLabel(this, clip_, "loop_end", [this] { loop(); }, {.optional = true}));
}

void StickyWildSymbol::showWinAnimation() {
    play(Phase::Win, "win");
    wait_.replace(MovieClipPlayer::onFrameLabel(this, clip_, "win_end", [this] {
        loop();
        events_->dispatchEvent(EVENT_WIN_ANIMATION_END);
    }));
}

void StickyWildSymbol::showOutro() {
    play(Phase::Outro, "outro");
    wait_.replace(MovieClipPlayer::onLastFrame(this, clip_, [this] {
        // Disposal comes before the event, so a listener already finds isActive() false.
        dispose();
        events_->dispatchEvent(EVENT_OUTRO_END);
    }));
}

void StickyWildSymbol::dispose() {
    phase_ = Phase::Pooled;
    clip_->stop();
    // Its wait and its place on the layer.
    scope().cancelAll();
}

} // namespace solvenna::engine
