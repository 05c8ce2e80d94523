/*
 * Maps a kind of prize to its label suffix and its caption, and reveals a target with both. The
 * suffix also names the win sounds, so a change here reaches the board's sound list too.
 */
#include "engine/games/bonus/prizeboard/Target.h"

#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine::prizeboard {

std::string suffixOf(int winType) {
    switch (winType) {
    case WIN_TYPE_PICKS: return "_picks";
    case WIN_TYPE_MULTIPLIER: return "_multiplier";
    case WIN_TYPE_JACKPOT: return "_jackpot";
    default: return "_coins";
    }
}

std::string captionOf(double value, int winType) {
    // Only picks and multipliers add to a running figure, hence their plus sign.
    const bool adds = winType == WIN_TYPE_PICKS || winType == WIN_TYPE_MULTIPLIER;
    return (adds ? "+" : "") + MoneyFormatter::trimZeros(MoneyFormatter::getFull(value));
}

Target::Target(Clip& clip, int index, std::string decoration, int decorationFrame)
    : BoardTarget(clip, index, {"_coins", "_picks", "_multiplier", "_jackpot"}, HIT_AREA),
      decoration_(std::move(decoration)),
      decorationFrame_(decorationFrame) {
    decorate();
}

void Target::showResult(double value, int winType, Callback callback, bool isOther) {
    BoardTarget::showResult(value, winType, std::move(callback), isOther);
    // Set again once the base has started the reveal, so that the child present then stands on its
    // frame.
    decorate();
    // The caption is built now and kept in the callback, which runs later.
    atMidPoint(labelContaining({"value", "lose"}),
               [this, caption = captionOf(value, winType)] { showText("mcText.txtValue", caption); });
}

void Target::decorate() {
    if (Clip* art = clip().find<Clip>(decoration_))
        art->gotoAndStop(decorationFrame_);
}

} // namespace solvenna::engine::prizeboard
