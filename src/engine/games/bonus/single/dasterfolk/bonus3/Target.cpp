/*
 * Opens a target on its prize in one of three ways. A picked one rises and draws the prize when
 * its winning run reaches a set label, one passed over draws first and then plays the losing run,
 * and a restored one jumps to its end frame. All three first remove the listeners, so an opened
 * target reports no further pick.
 */
#include "engine/games/bonus/single/dasterfolk/bonus3/Target.h"

#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace solvenna::engine::dasterfolk::bonus3 {

namespace {

// The jackpot has runs of its own: "win" becomes "win_pumpkin", whose last label is
// "win_pumpkin_end". Other kinds keep the bare state.
std::string runOf(std::string_view state, const WinType& type) {
    return concat(state, type.id == TYPE_JACKPOT.id ? "_pumpkin" : "");
}

} // namespace

Target::Target(Clip& clip, int index)
    : FrameTweenTarget(clip, index, {.up = FRAME_UP_STATE, .over = FRAME_OVER_STATE}, "mcHitarea") {
    clip.gotoAndStop(FRAME_UP_STATE);
}

void Target::showResult(double value, const WinType& type, Callback onShown, bool isOther, bool isRestore) {
    removeListeners();
    // The callback may be empty, so the runs get this wrapper, which can be called either way.
    const auto shown = [onShown = std::move(onShown)] {
        if (onShown)
            onShown();
    };
    if (isRestore) {
        enter(RESTORE);
        const std::string end = runOf("win", type) + "_end";
        if (clip().hasLabel(end))
            clip().gotoAndStop(end);
        return drawPrize(value, type);
    }
    if (isOther) {
        enter(LOSE);
        drawPrize(value, type);
        return playRun(runOf("lose", type), runOf("lose", type) + "_end", shown);
    }
    enter(WIN);
    raise([this, value, &type, shown] {
        const std::string run = runOf("win", type);
        // The hook is set before the run starts, so the label cannot be passed before anyone waits
        // for it.
        atLabel(type.id == TYPE_JACKPOT.id ? "set_pumpkin_win" : "set_win",
                [this, value, &type] { drawPrize(value, type); });
        playRun(run, run + "_end", shown);
    });
}

void Target::write(Container& holder, std::string_view field, std::string text) {
    auto* found = holder.find<TextField>(field);
    if (found == nullptr)
        return;
    // A field that already has a bitmap text is reused, or a second one would be laid over the
    // same field.
    for (const Ref<BitmapTextField>& shown : texts_)
        if (&shown->textField() == found)
            return shown->setText(std::move(text));
    texts_.emplace_back(make<BitmapTextField>(*found))->setText(std::move(text));
}

void Target::drawPrize(double value, const WinType& type) {
    if (auto* vegetable = clip().find<Clip>("mcVegetable"); vegetable != nullptr && vegetable->hasLabel(type.typeLabel))
        vegetable->gotoAndStop(type.typeLabel);
    auto* caption = clip().find<Clip>("mcCaption");
    if (caption == nullptr)
        return;
    Container* holder = caption;
    // A caption with one frame holds the fields itself. With several frames, the kind selects the
    // frame and the fields sit in mcValue.
    if (caption->totalFrames() > 1) {
        if (caption->hasLabel(type.typeLabel))
            caption->gotoAndStop(type.typeLabel);
        holder = caption->find<Container>("mcValue");
        if (holder == nullptr)
            return;
    }
    const bool isMultiplier = type.id == TYPE_MULTIPLIER.id;
    // A multiplier of 3 shows as "x3", any fraction cut off; other values are formatted as amounts
    // without trailing zeros.
    const std::string shown = isMultiplier ? concat("x", static_cast<long long>(std::trunc(value)))
                                           : MoneyFormatter::trimZeros(MoneyFormatter::getFull(value));
    write(*holder, "txtValue", shown);
    if (type.id == TYPE_COINS.id)
        write(*holder, "txtValueCaption", value == 1 ? "COIN" : "COINS");
}

} // namespace solvenna::engine::dasterfolk::bonus3
