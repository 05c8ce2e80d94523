/*
 * Opens a plate as a win or a loss. setCaption starts the state's animation and leaves showFace to
 * fill in icon, text and sound partway through it. The Shared board connects the plates: it holds
 * the variant, the running number of wins and the callback for the end of a reveal.
 */
#include "engine/games/bonus/pick/crandolph/Plate.h"

#include "engine/games/blocks/GreyReveal.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine::crandolph {

namespace {

constexpr int ICONS_PER_VARIANT = 3;

PickTarget::StateTable statesOf(int option) {
    return PickTarget::statesWith("rolling_end",
                                  {{PickTarget::BAD, {concat("bad", option), concat("bad", option, "_end")}}});
}

} // namespace

Plate::Plate(Clip& clip, int number, Shared& board)
    : PickTarget(clip, number, statesOf(board.option), "mcHitzone"), board_(board) {}

void Plate::removeListeners() {
    PickTarget::removeListeners();
    if (DisplayObject* zone = findHitArea())
        zone->removeFromParent();
}

void Plate::setCaption(double value, bool grey, Callback callback) {
    // Zero counts as good, here and in showFace; only a negative value is a loss.
    reveal(value < 0 ? BAD : GOOD);
    if (grey)
        revealInGrey(clip());
    atMidPoint(labelBeginning("update"), [this, value] { showFace(value); });
    board_.stopCallback.set(this, std::move(callback));
}

void Plate::showFace(double value) {
    Clip* icon = clip().find<Clip>("mcIcon");
    if (value >= 0) {
        // Counted even without an icon, so that the numbering stays in step. In variant 1 the
        // second win shows frame 3 * 1 + 2 = 5.
        ++board_.winsShown;
        if (icon != nullptr)
            icon->gotoAndStop(ICONS_PER_VARIANT * board_.option + board_.winsShown);
        showText("mcText.txtWin", MoneyFormatter::getFull(value));
    } else if (icon != nullptr) {
        icon->playToEnd();
    }
    board_.playSound(concat(value < 0 ? "lose" : "win", board_.option));
}

} // namespace solvenna::engine::crandolph
