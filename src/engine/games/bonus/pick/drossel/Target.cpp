/*
 * Opens a target on its winning or losing face, as a played run or as a jump to the end. The
 * callback waits in the slot that the board's targets share, and onRunEnded fires that slot.
 */
#include "engine/games/bonus/pick/drossel/Target.h"

#include "engine/games/blocks/GreyReveal.h"
#include "engine/slot/bonus/NumberAnimation.h"

namespace solvenna::engine::drossel {

Target::Target(Clip& clip, int number, Shared& board)
    : PickTarget(clip, number, statesWith("bad"), "hitArea"), board_(board) {
    clip.gotoAndStop(1);
}

void Target::setCaption(double value, Callback callback) {
    removeListeners();
    const char* face = value < 0 ? BAD : GOOD;
    if (callback) {
        enter(face);
        // The player is tested at the midpoint, not at the start, so one that is cleared in
        // between still turns this reveal grey.
        atMidPoint(labelBeginning("update_"), [this, value] {
            if (board_.soundPlayer.isActive())
                board_.soundPlayer(value < 0 ? "lose" : "win");
            else
                revealInGrey(clip());
            showCaption(value);
        });
    } else {
        jumpTo(face);
        showCaption(value);
    }
    // Moved last, because the test above needs the callback intact.
    board_.stopCallback.set(this, std::move(callback));
}

/// Art with a caption on the losing face shows the loss too.
void Target::showCaption(double value) {
    showText("mcText.txtValue", NumberAnimation::TruncToString2(value, true));
}

} // namespace solvenna::engine::drossel
