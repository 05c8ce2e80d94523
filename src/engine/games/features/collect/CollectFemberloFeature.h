// One counter that is filled four times, each time in another look; the fourth is worth a bonus. Its string ends in
// "count;maximum;" for each stage, the last stage first.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"

#include <array>

namespace solvenna::engine {

class CollectFemberloFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectFemberloFeature";

    CollectFemberloFeature() : CollectMeter(FEATURE_CLASS_NAME) {}

private:
    static constexpr int STAGES = 4;

    void setUp() override;
    void onSpinEnd() override;

    static MeterCount read(int stage);
    MeterCount counter() const { return {counts_[stage_], maximum_}; }
    std::string stageLabel() const;
    void advanceIfFull();

    MeterText text_;
    Ref<Clip> rise_;
    std::array<int, STAGES> counts_{};
    int stage_ = 0;
    int maximum_ = 0;
};

} // namespace solvenna::engine
