/*
 * Shows what a jewel held, either by playing its run or by jumping to the end. Both ways lead to
 * drawPrize, which sets the picture's frame and the text. The run reaches it through a watch,
 * because the picture may not be on the clip when the run starts. A later setResult cancels that
 * watch, so that an older prize cannot overwrite the new one.
 */
#include "engine/games/bonus/rowclimb/skedwyn/Target.h"

#include "engine/Tweens.h"
#include "platform/core/Loop.h"
#include "platform/core/NumberText.h"
#include "platform/text/MoneyFormatter.h"

#include <cmath>

namespace solvenna::engine::skedwyn::bonus2 {

namespace {

PickTarget::StateTable states() {
    return {{PickTarget::OVER, {"rolling_over", "over"}},
            {PickTarget::OUT, {"rolling_out", "out", "up"}},
            {Target::WIN, {"win", "win_end"}},
            {Target::LOSE, {"lose", "lose_end"}}};
}

// A multiplier shares frame 1 with a plain win; the "x" before its amount tells them apart.
int prizeFrameOf(int winType) {
    switch (winType) {
    case Target::TYPE_LOSE: return 3;
    case Target::TYPE_ALL_WIN: return 2;
    default: return 1;
    }
}

} // namespace

Target::Target(Clip& clip, int id, bool active) : PickTarget(clip, id, states(), "mcHitarea") {
    if (active && clip.hasLabel("up"))
        clip.gotoAndStop("up");
}

// A win-all stays without an amount until isLevelWithWild is set; then its win-all picture is
// hidden and the given sum is written instead. For the other types a value of 0 leaves the text
// empty.
void Target::drawPrize(double value, int winType, bool isLevelWithWild) {
    auto* prize = clip().find<Clip>("mcPrize");
    if (prize == nullptr)
        return;
    prize->gotoAndStop(prizeFrameOf(winType));
    if (winType == TYPE_ALL_WIN) {
        if (isLevelWithWild)
            if (auto* winAll = prize->find("mcWinAll"))
                winAll->setVisible(false);
        return showText("mcPrize.txtPrize", isLevelWithWild ? MoneyFormatter::getPlain(value) : "");
    }
    const std::string amount = MoneyFormatter::trimZeros(MoneyFormatter::getFull(value));
    showText("mcPrize.txtPrize", value > 0 ? (winType == TYPE_MULTIPLIER ? "x" : "") + amount : "");
}

// A value of 12.7 is drawn as 12, and -5 becomes 0, which leaves the text blank.
void Target::showResult(double value, int winType, Callback callback, bool isOther, bool isLevelWithWild) {
    // The server's amounts are whole: a fraction is cut. Coin amounts run past four billion, so no narrower type holds
    // them.
    const double whole = std::trunc(std::max(value, 0.0));
    reveal(isOther ? LOSE : WIN, std::move(callback));
    // The prize picture may enter only part of the way through the run.
    prizeWatch_.cancel();
    // Looks at the end of each frame until mcPrize is there, then draws once and stops watching.
    prizeWatch_ = onFrameEnd(this, [this, whole, winType, isLevelWithWild] {
        if (clip().find<Clip>("mcPrize") == nullptr)
            return;
        prizeWatch_.cancel();
        drawPrize(whole, winType, isLevelWithWild);
    });
    if (winType == TYPE_ALL_WIN && isOther)
        if (auto* crystal = clip().find("mcCrystal"))
            tween(this, *crystal, Frames{FRAMES_CRYSTAL_FADE}).alpha(0);
}

// The flag, not the type, chooses the resting place: the win's end in a row won by a win-all, the
// lose end otherwise.
void Target::setResult(double value, int winType, bool isLevelWithWild) {
    prizeWatch_.cancel();
    jumpTo(isLevelWithWild ? WIN : LOSE);
    removeListeners();
    drawPrize(value, winType, isLevelWithWild);
    if (winType == TYPE_ALL_WIN)
        if (auto* crystal = clip().find("mcCrystal"))
            crystal->setVisible(false);
}

} // namespace solvenna::engine::skedwyn::bonus2
