/*
 * Takes one item from its way in, through a clickable loop, to the run that shows its amount. The
 * constructor only registers frame handlers; arming and looping wait for their label, and a
 * caption ends both.
 */
#include "engine/games/bonus/onreel/ReelSymbol.h"

#include "engine/games/blocks/GreyReveal.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

ReelSymbol::ReelSymbol(Clip& clip, int number, const ReelSymbolLook& look) : clip_(clip), number_(number), look_(look) {
    if (look.enableLabel.empty()) {
        clip.play();
        clip.onFrame(LOOP_START, this, [this] {
            arm();
            startLoop();
        });
        return;
    }
    clip.gotoAndPlay(1);
    clip.onFrame(look.enableLabel, this, [this] {
        startLoop();
        arm();
    });
}

void ReelSymbol::startLoop() {
    if (clip_->hasLabel(LOOP_START) && clip_->hasLabel(LOOP_END))
        clip_->loop(LOOP_START, LOOP_END);
}

void ReelSymbol::arm() {
    // A resumed item can have its amount before its label is reached, and must not become
    // clickable then.
    if (captioned_)
        return;
    clip_->setClickable();
    clip_->setChildrenPointerEnabled(false);
    clip_->onClick(this, [this] { onPick(number_); });
}

void ReelSymbol::disableButtonMode() {
    clip_->off(this);
    clip_->setClickable(false);
}

void ReelSymbol::setCaption(const std::string& text, Callback callback, bool greyScale) {
    // The callback of an ignored caption is dropped too and never called.
    if (look_.firstCaptionOnly && captioned_)
        return;
    captioned_ = true;
    disableButtonMode();
    text_ = make<BitmapTextField>(clip_->child<TextField>("mcText.txtValue"));
    text_->setText(text);
    if (greyScale)
        revealInGrey(*clip_);
    // Removes the constructor's handlers, which could start the loop again. It must come before
    // playFromTo, which registers a callback for the same owner.
    clip_->cancelCallbacks(this);
    clip_->playFromTo(look_.captionFrom, look_.captionStop, this, [callback = std::move(callback)] {
        if (callback)
            callback();
    });
}

} // namespace solvenna::engine
