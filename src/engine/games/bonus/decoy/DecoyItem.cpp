/*
 * Plays an item's reveal and writes its caption, at once or at a label. A greyed item also keeps
 * its light hidden, by hiding it again at each frame's end until the last frame.
 */
#include "engine/games/bonus/decoy/DecoyItem.h"

#include "engine/games/blocks/GreyReveal.h"
#include "platform/core/Loop.h"

namespace solvenna::engine {

DecoyItem::DecoyItem(Clip& clip, int index, const DecoyItemLook& look)
    : PickTarget(clip, index, statesWith("rolling_end", {{START, {"start", "end"}}}), std::string(look.hitArea)),
      look_(look) {}

void DecoyItem::setCaption(std::string caption, bool grayscale) {
    // Set before anything else, because hideLight reads it and does nothing for an item that is
    // not greyed.
    greyed_ = grayscale;
    reveal(START);
    const auto write = [this, caption = std::move(caption)] {
        showText(look_.text, caption);
        hideLight();
    };
    // The text field may not exist before the label's frame, so the caption is carried along in
    // the callback until then.
    if (look_.textFrom.empty())
        write();
    else
        atMidPoint(labelNamed({look_.textFrom}), write);
    if (grayscale) {
        revealInGrey(clip());
        hideLight();
        watchLight();
    }
}

void DecoyItem::watchLight() {
    if (look_.light.empty())
        return;
    // Until the last frame, as a later frame may bring the light back.
    lightWatch_ = onFrameEnd(this, [this] {
        hideLight();
        if (clip().currentFrame() >= clip().totalFrames())
            lightWatch_.cancel();
    });
}

void DecoyItem::hideLight() const {
    if (!greyed_ || look_.light.empty())
        return;
    if (DisplayObject* light = clip().find(look_.light))
        light->setVisible(false);
}

} // namespace solvenna::engine
