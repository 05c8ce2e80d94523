/*
 * Sets a sector's clip to bankrupt, to the jackpot, or to frame 1, where the type also picks the
 * frame of the prize clip.
 */
#include "lobby/games/wheelFortune/entities/WheelSector.h"

#include "lobby/games/wheelFortune/vo/WheelReply.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace solvenna::lobby::wheel {

void WheelSector::setData(int type, double value) const {
    killTweensOf(clip_);
    if (type == BANKRUPT_SECTOR)
        return clip_->gotoAndStop("bankrupt");
    if (type == JACKPOT_SECTOR)
        return clip_->gotoAndStop("jackpot");

    clip_->gotoAndStop(1);
    // Looked up only after frame 1 is shown, being that frame's first child.
    Clip& prize = clip_->childAt<Clip>(0);
    prize.gotoAndStop(type);
    prize.child<TextField>("text").setText(MoneyFormatter::getPlain(value));
}

} // namespace solvenna::lobby::wheel
