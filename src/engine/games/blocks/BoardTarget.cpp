/*
 * Builds the table of label runs from the prize suffixes, and later picks one of them by the
 * prize's type.
 */
#include "engine/games/blocks/BoardTarget.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

BoardTarget::BoardTarget(Clip& clip, int index, const std::vector<std::string>& suffixes, std::string hitArea)
    : PickTarget(clip, index, statesFor(suffixes), std::move(hitArea)) {
    clip.gotoAndStop(1);
}

LabelRun BoardTarget::resultRun(std::string_view suffix, bool isOther) {
    // The suffix "Big" gives the run from "winBig" to "winBig_end", or from "loseBig" to
    // "loseBig_end" for a target passed over.
    const std::string start = concat(isOther ? "lose" : "win", suffix);
    return {start, start + "_end"};
}

PickTarget::StateTable BoardTarget::statesFor(const std::vector<std::string>& suffixes) {
    StateTable states{{OVER, {"rolling_over", "over"}}, {OUT, {"rolling_out", "out", "up"}}};
    for (const std::string& suffix : suffixes)
        for (const LabelRun& run : {resultRun(suffix, false), resultRun(suffix, true)})
            states.emplace(run.from, run);
    return states;
}

// The run's first label is its key in the table, so the type's suffix must be among those given at
// construction.
void BoardTarget::showResult(double /*value*/, int winType, Callback callback, bool isOther) {
    reveal(resultRun(getWinTypeString(winType), isOther).from, std::move(callback));
}

} // namespace solvenna::engine
