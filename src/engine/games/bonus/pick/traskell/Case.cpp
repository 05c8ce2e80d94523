/*
 * Opens a case through one added state, START, whatever the value is, so there is no separate path
 * for a loss; then it writes the amount and greys the case on request.
 */
#include "engine/games/bonus/pick/traskell/Case.h"

#include "engine/games/blocks/GreyReveal.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine::traskell {

namespace {

constexpr const char* START = "start";

} // namespace

Case::Case(Clip& clip, int id)
    : PickTarget(clip, id, statesWith("rolling_end", {{START, {"start", "end"}}}), "mcHitZone") {}

void Case::setCaption(double value, bool grey) {
    reveal(START);
    showText("mcText.txtCaption", MoneyFormatter::getFull(value));
    if (grey)
        revealInGrey(clip());
}

} // namespace solvenna::engine::traskell
