/*
 * Lays a win clip over one reel cell and undoes it again. Except under a reel-high clip, the cell
 * is hidden meanwhile, and the default kinds put a still picture of it over the highlight. Only
 * the regular kinds get an ending of their own; the fast ones just start from frame 1.
 */
#include "engine/slot/win/simple/ani/SymbolAnimation.h"

#include "platform/core/NumberText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"

namespace solvenna::engine {

using enum AnimationTypeEnum;

bool SymbolAnimation::hidesCell() const {
    return type_ != REGULAR_EXTENDED_ANI && type_ != FAST_EXTENDED_ANI;
}

void SymbolAnimation::create() {
    addChild(clip_).setPosition(cell_->localTo(*this));
    clip_->gotoAndPlay(1);
    if (type_ == REGULAR_SYMBOL_ANI || type_ == REGULAR_DEF_SYMBOL_ANI || type_ == REGULAR_EXTENDED_ANI)
        playRegular();
    if (type_ == REGULAR_DEF_SYMBOL_ANI || type_ == FAST_DEF_SYMBOL_ANI)
        addStill();
    if (hidesCell())
        cell_->setVisible(false);
}

/// Once through, and then it rests or repeats its tail. A clip with neither label repeats as a whole.
void SymbolAnimation::playRegular() {
    clip_->onLastFrame(this, [this] {
        if (clip_->hasLabel(LABEL_PAUSE))
            clip_->gotoAndStop(LABEL_PAUSE);
        else if (clip_->hasLabel(START_LOOP))
            clip_->loop(START_LOOP, clip_->totalFrames());
    });
}

void SymbolAnimation::addStill() {
    const Rect area = cell_->localBounds().roundedOut();
    if (area.isEmpty())
        return;
    // With bounds starting at (-4, -6), the drawing is shifted by (4, 6) to fit the image, and the
    // bitmap is moved by (-4, -6) to lie where the cell was.
    const auto still = make<Image>(toInt(area.width), toInt(area.height));
    still->draw(*cell_, Matrix::translation(-area.x, -area.y));
    add<Bitmap>(still).setPosition(clip_->position() + area.topLeft());
}

void SymbolAnimation::dispose() {
    scope().close();
    // Tests the same kinds as `create`, so only a cell that was hidden there is shown again.
    if (hidesCell())
        cell_->setVisible(true);
    clip_->cancelRun();
    clip_->stop();
    removeAllChildren();
    removeFromParent();
}

} // namespace solvenna::engine
