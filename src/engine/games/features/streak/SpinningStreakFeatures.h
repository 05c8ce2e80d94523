// Graddlow's and Jubbleton's spinning streaks, as rows of StreakHold.
#pragma once

#include "engine/games/features/streak/StreakHold.h"

namespace solvenna::engine {

namespace graddlow {
// An empty result, as for symbol 12, makes StreakHold leave the cell uncovered and not wait for
// it. Symbols that share a frame, such as 3 and 7, still keep their own ids in the held cells.
constexpr std::string_view holdClipOf(int symbol) {
    switch (symbol) {
    case 1: return "mcHoldFrameWild";
    case 2: return "mcHoldFrameScatter";
    case 3:
    case 7: return "mcHoldFramePink";
    case 4:
    case 9: return "mcHoldFrameBlue";
    case 5:
    case 11: return "mcHoldFrameRed";
    case 6:
    case 10: return "mcHoldFrameGreen";
    case 8: return "mcHoldFrameYellow";
    default: return {};
    }
}
} // namespace graddlow

namespace jubbleton {
constexpr std::string_view holdClipOf(int /*symbol*/) {
    return "mcHoldFeature";
}
} // namespace jubbleton

// By these ranges symbols 7 to 11 get a background and 3 to 11 a copy of the symbol, while 1 and 2
// get only their frame. The loop label keeps a frame moving until its hold ends, which comes one
// frame before the clip's full length.
inline constexpr StreakRules GRADDLOW_STREAK_RULES{
    .className = "GraddlowSpinningStreakFeature",
    .holdClipOf = graddlow::holdClipOf,
    .background = "mcHoldingBackground",
    .backgroundFrom = 7,
    .backgroundTo = 11,
    .copyFrom = 3,
    .copyTo = 11,
    .featureVolume = 0.5,
    .holdsOverSymbols = true,
    .loopLabel = "loop",
    .vetoesCellsToHold = true,
    .fadesOnlyWithoutWin = true,
    .logsMissingHoldClip = false,
};

// What is not named here keeps the defaults of StreakRules.
inline constexpr StreakRules JUBBLETON_STREAK_RULES{
    .className = "JubbletonSpinningStreakFeature",
    .holdClipOf = jubbleton::holdClipOf,
};

class GraddlowSpinningStreakFeature final : public StreakHold {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "GraddlowSpinningStreakFeature";
    explicit GraddlowSpinningStreakFeature(const FeatureContext& context)
        : StreakHold(context, GRADDLOW_STREAK_RULES) {}
};

// Unlike Graddlow's, a step here lasts as long as the longer of the holds and the holding sound.
class JubbletonSpinningStreakFeature final : public StreakHold {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "JubbletonSpinningStreakFeature";
    explicit JubbletonSpinningStreakFeature(const FeatureContext& context)
        : StreakHold(context, JUBBLETON_STREAK_RULES) {}

private:
    /// The next step waits for it.
    void playHoldingSound() override { playHoldingSoundAndWait(); }
};

} // namespace solvenna::engine
