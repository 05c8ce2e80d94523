// Juvrenne's extra scatters. In free spins a cell of id 21 or more is worth id - 20 added spins: once the spin has been
// shown, each such cell shows its count, the count flies to the spins-left counter and bursts there, and the counter
// is redrawn. The free spins wait until the last burst has ended.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"
#include "platform/text/TextField.h"

#include <string_view>
#include <vector>

namespace solvenna::engine {

class JuvrenneAdditionalSpinsFeature final : public CSlotBaseController {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "JuvrenneAdditionalSpinsFeature";
    static constexpr int EXTRA_SCATTER_FIRST_SYMBOL = 21;
    /// A cell whose count has been shown turns into its spent form, so many ids on.
    static constexpr int EXTRA_SCATTER_OFFSET = 3;
    static constexpr std::string_view MC_FEATURE_SYMBOL_ADDITIONAL_SPINS = "FeatureSymbolAdditionalSpins";
    static constexpr std::string_view MC_FEATURE_ADDITIONAL_SPINS_ANIMATION = "FeatureAdditionalSpinsAnimation";
    static constexpr std::string_view MC_SPINS_COUNT = "mcSpinsCount";
    static constexpr std::string_view MC_SPINS_TEXT = "mcSpinsText";
    static constexpr std::string_view LABEL_INTRO = "intro";
    static constexpr std::string_view LABEL_LOOP = "loop";
    static constexpr std::string_view LABEL_BOOM = "boom";
    static constexpr std::string_view LABEL_UPDATE = "update";
    static constexpr Seconds ADDITIONAL_SPINS_ANIMATION_DURATION = 0.5s;
    static constexpr std::string_view SPINS_LEFT_TEXT = "TxtEnRot";
    /// From the middle of the counter's text to where a flying count's origin lands.
    static constexpr Point TARGET_POINT_OFFSET{72, 56};

    explicit JuvrenneAdditionalSpinsFeature(const FeatureContext& context);

    int ProcessMessage(const Envelope& msg) override;

    /// The spins that an extra scatter adds.
    static int spinsOf(int symbol) { return symbol % EXTRA_SCATTER_FIRST_SYMBOL + 1; }

private:
    void collectScatters();
    void showCounts();
    void flyCounts();
    void fly(Clip& count);
    void burst(Clip& count, bool isFirst);
    void finish();
    Point targetPoint();
    Point cellPoint(int cell, const Container& into) const;
    void clear();

    Ref<Container> _animationsLayer;
    Ref<Container> _addAnimationsLayer;
    std::vector<Point> _symbolPositions;
    Weak<CSlots> reelsView_;
    bool _needToChangeSymbols = false;
    bool isShowing_ = false;
    bool hasLanded_ = false;
    std::vector<int> _symbolsToChangeIdx;
    std::vector<int> _wheels;
    std::vector<Ref<Clip>> _addedAnimations;
    Weak<TextField> _winTextfield;
    Point TARGET_POINT{};
};

} // namespace solvenna::engine
