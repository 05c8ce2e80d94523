/*
 * Opens a chest on its face, adds the amount and a gem unless the value is below 0, and greys the
 * result on request.
 */
#include "engine/games/bonus/pick/femberlo/Target.h"

#include "engine/games/blocks/GreyReveal.h"
#include "platform/core/Runtime.h"
#include "platform/text/MoneyFormatter.h"

#include <algorithm>

namespace solvenna::engine::femberlo {

void Target::setCaption(double value, bool grey, bool bigWin) {
    reveal(value < 0 ? BAD : GOOD);
    if (value >= 0) {
        showText("mcWinTxt.txtWin", MoneyFormatter::getFull(value));
        showGem(bigWin);
    }
    if (grey)
        revealInGrey(clip());
}

/// The last gem is kept for big wins.
void Target::showGem(bool bigWin) {
    // With five gem frames a big win stops on 5, and the random choice has 4 as its upper bound.
    // The max keeps that bound at 1 for a single frame. Art without a gem is left alone.
    if (Clip* gem = clip().find<Clip>("mcGem"))
        gem->gotoAndStop(bigWin ? gem->totalFrames()
                                : runtime().random().between(1, std::max(gem->totalFrames() - 1, 1)));
}

} // namespace solvenna::engine::femberlo
