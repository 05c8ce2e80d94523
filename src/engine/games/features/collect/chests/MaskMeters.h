// The wild-mask meters of Morvique and Pennivale.
#pragma once

#include "engine/games/features/collect/chests/MaskMeter.h"

namespace solvenna::engine {

// Sets the clip name alone and keeps the default of each other rule, so its meter is drawn with
// the reels and its shots are taken by count.
class CollectMorviqueFeature final : public MaskMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectMorviqueFeature";
    // The base class keeps a reference to these rules, not a copy, so they need static storage.
    static constexpr MaskRules RULES{.clipName = FEATURE_CLASS_NAME};

    explicit CollectMorviqueFeature(const FeatureContext& context) : MaskMeter(RULES, context) {}
};

// Turns every default around: a meter in the module, pop-ups that leave the pointer alone, and
// shots taken by the first free instance.
class CollectPennivale2Feature final : public MaskMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectPennivale2Feature";
    static constexpr MaskRules RULES{.clipName = FEATURE_CLASS_NAME,
                                     .meterOnReels = false,
                                     .popupTakesInput = false,
                                     .shots = MaskRules::Shots::FirstFree};

    explicit CollectPennivale2Feature(const FeatureContext& context) : MaskMeter(RULES, context) {}
};

} // namespace solvenna::engine
