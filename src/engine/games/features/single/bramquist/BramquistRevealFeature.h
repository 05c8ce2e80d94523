// Bramquist's mystery symbols. Symbols 2 to 4 are never hidden behind one.
#pragma once

#include "engine/games/blocks/SymbolReveal.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

// Leaves all the work to SymbolReveal, which it sets up with an art name, id 14 and the ids that
// may change. Symbol 3, which BramquistRespinFeature makes sticky, is not among them.
class BramquistRevealFeature final : public SymbolReveal {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "BramquistRevealFeature";
    static constexpr int IDS_TO_CHANGE = 14;
    static constexpr auto SYMBOLS_TO_CHANGE = {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

    explicit BramquistRevealFeature(const FeatureContext& context)
        : SymbolReveal(context.reelsView, {"RevealSymbol", IDS_TO_CHANGE, SYMBOLS_TO_CHANGE}) {}
};

} // namespace solvenna::engine
