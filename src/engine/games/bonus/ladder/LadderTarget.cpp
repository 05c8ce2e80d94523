/*
 * Turns an amount into a run of the clip, a caption and a callback in the shared slot; the look is
 * held by reference and must outlive the item.
 */
#include "engine/games/bonus/ladder/LadderTarget.h"

#include "engine/games/blocks/GreyReveal.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

LadderTarget::LadderTarget(Clip& clip, int number, const LadderTargetLook& look, StopCallbackSlot& stopSlot)
    : PickTarget(clip, number, look.states, look.hitArea), look_(look), stopSlot_(stopSlot) {
    if (look.rewind)
        clip.gotoAndStop(1);
}

std::string LadderTarget::captionOf(double value) const {
    return look_.moneyCaption ? MoneyFormatter::getFull(value) : NumberAnimation::TruncToString2(value, true);
}

void LadderTarget::setCaption(double value, Callback callback, bool grey) {
    // A value of 0 takes the winning run and gets a caption; -1 takes the losing run and gets
    // none.
    if (value < 0) {
        reveal(BAD);
    } else {
        reveal(GOOD);
        atMidPoint(labelNamed({look_.textLabel}), [this, caption = captionOf(value)] { showText(CAPTION, caption); });
    }
    if (grey)
        revealInGrey(clip(), look_.greyTime);
    stopSlot_.set(this, std::move(callback));
}

} // namespace solvenna::engine
