/*
 * Moves a berry's clip between its labelled looks, by a jump or by a timed tween of its frame. The
 * runs that open a picked berry report their end through a callback, which the game uses to go on;
 * the looks for berries passed over report nothing.
 */
#include "engine/games/bonus/pick/hextraly/Berry.h"

#include "engine/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine::hextraly {

namespace {

const Color GLOW = Color::rgb(0xFFFF00);
constexpr double GLOW_BLUR = 30;

} // namespace

Berry::Berry(Clip& clip, int number) : clip_(clip), number_(number) {
    jumpTo("start");
}

// A missing label is logged and the clip stays on the frame it had.
void Berry::jumpTo(const std::string& label) {
    if (clip_->hasLabel(label))
        clip_->gotoAndStop(label);
    else
        logLine(concat(clip_->path(), " has no frame ", label));
}

void Berry::playRun(const std::string& from, const std::string& to, Seconds time, Callback onEnd) {
    jumpTo(from);
    tween(this, *clip_, time).frame(to).linear().then([onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
    });
}

void Berry::setGood(Callback onEnd) {
    // Here onEnd is called untested, so setGood needs a callback, while setBad may get an empty
    // one. Hiding comes last, so the berry ends up without input even if the callback has just put
    // the listeners back on the board.
    playRun("good", "good_end", TIME_GOOD, [this, onEnd = std::move(onEnd)] {
        onEnd();
        hide();
    });
}

void Berry::setBad(Callback onEnd) {
    playRun("bad", "bad_end", TIME_BAD, std::move(onEnd));
}

void Berry::setGoodUnchoosen() {
    jumpTo("good_disabled");
}

void Berry::setBadUnchoosen() {
    jumpTo("bad");
    // Two tweens run side by side: the grey is complete after 0.5 s, while the losing run lasts 3
    // s.
    tween(this, TweenTarget(*clip_), TIME_GREY).saturation(GREY_SATURATION);
    tween(this, *clip_, TIME_BAD).frame("bad_end").linear();
}

void Berry::showBad() {
    jumpTo("bad_end");
}

void Berry::onOver() {
    tween(this, *clip_, TIME_GLOW).filter(GlowFilter{.color = GLOW, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR});
}

void Berry::onOut() {
    tween(this, *clip_, TIME_GLOW).filter(GlowFilter{.color = Color::rgb(0), .blurX = 0, .blurY = 0});
}

void Berry::setActive() {
    clip_->setHandCursor(true);
}

void Berry::setDisabled() {
    clip_->setInputEnabled(false);
}

void Berry::hide() {
    clip_->setVisible(false);
    setDisabled();
}

} // namespace solvenna::engine::hextraly
