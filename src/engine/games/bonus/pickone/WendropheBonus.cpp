/*
 * Reveals the picked target in front of the others, and fills in the mystery target partway
 * through its animation. The spins follow 3 s after the reveal.
 */
#include "engine/games/bonus/pickone/WendropheBonus.h"

#include "engine/Tweens.h"
#include "engine/slot/utils/MovieClipUtils.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

constexpr Seconds DELAY_RUN_FS = 3s;
// Bonus id 3 stands on frame 1, and 4 on frame 2.
constexpr int BONUS_ID_TO_FRAME[] = {3, 4};

} // namespace

void WendropheBonus::revealPicked(ChoiceTarget& target) {
    PickOneBonus::revealPicked(target);
    target.toFront();
    // The award is already stored by now, so the callback can read it.
    if (picked() == MYSTERY_ID)
        target.atMidPoint(PickTarget::labelNamed({"set_win"}), [this, &target] { showMystery(target.clip()); });
}

void WendropheBonus::revealOther(ChoiceTarget& target) {
    // The passed-over targets play their own reveal only after a mystery pick; otherwise they are
    // dimmed.
    if (picked() == MYSTERY_ID)
        PickOneBonus::revealOther(target);
    else
        target.dim();
}

void WendropheBonus::showMystery(Clip& target) {
    const Clip* mystery = showFrameOf(target, "mcMystery", BONUS_ID_TO_FRAME, award().bonusId);
    if (TextField* count = MovieClipUtils::getTextfieldByNameRecursively(mystery, "txtCount"))
        addPart<BitmapTextField>(*count).setText(concat(award().spins));
}

void WendropheBonus::onRevealed() {
    delayedCall(this, DELAY_RUN_FS, [this] { runFreeRotation(); });
}

} // namespace solvenna::engine
