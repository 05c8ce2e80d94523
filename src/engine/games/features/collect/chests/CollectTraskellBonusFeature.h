// Traskell's three options, each a journey on a map of its own. A spin that adds to an option shows its map, on which
// the journey moves from where it stood; a full option's map runs to its end, and its spin brings the game's bonus,
// which reads the same counters. The map holds the HUD and any bonus until the player presses Back.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/games/features/collect/SlidingBars.h"
#include "engine/games/features/collect/chests/MapPopup.h"
#include "engine/slot/features/FeatureContext.h"

#include <array>

namespace solvenna::engine {

class CollectTraskellBonusFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectTraskellBonusFeature";
    static constexpr int OPTIONS = 3;
    /// The last frames of a journey, which only a full option's map reaches.
    static constexpr int FULL_FRAMES = 5;
    static constexpr Seconds WALK_PER_FRAME = 0.05s;

    explicit CollectTraskellBonusFeature(const FeatureContext& context)
        : CollectMeter(FEATURE_CLASS_NAME), layer_(context.layer), map_(this, {}) {}

    int ProcessMessage(const Envelope& msg) override;

    const MeterCount& option(int index) const { return options_.at(static_cast<std::size_t>(index)); }

private:
    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;

    void read();
    void showCaption(int option);
    bool placeBars();
    void playIcon(int option);
    void emptyOption(int option);
    void emptyFullOptions();
    bool isCollected() const;

    void openMap();
    void onMapOpen();
    void onBack();
    void onMapClosed();
    Clip& journey() const;
    int journeyFrame(int count) const;

    Weak<Container> layer_;
    std::array<MeterCount, OPTIONS> options_{};
    std::array<int, OPTIONS> previous_{};
    std::array<Ref<Clip>, OPTIONS> icons_;
    std::array<MeterText, OPTIONS> captions_;
    SlidingBars bars_;
    MapPopup map_;
    int current_ = 0;
    bool waitsForBigWin_ = false;
};

} // namespace solvenna::engine
