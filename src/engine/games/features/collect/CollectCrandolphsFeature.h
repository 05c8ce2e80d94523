// Two counters, each worth a bonus game; a phone also has a bar for each. Its string is "first;second;maximum".
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/games/features/collect/SlidingBars.h"

#include <array>

namespace solvenna::engine {

class CollectCrandolphsFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectCrandolphsFeature";

    CollectCrandolphsFeature() : CollectMeter(FEATURE_CLASS_NAME) {}

private:
    static constexpr int COUNTERS = 2;

    struct Counter {
        Ref<Clip> clip;
        MeterText text;
        MeterCount value;
    };

    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;

    static MeterCount read(int index);
    void show(int index, MeterCount value);

    std::array<Counter, COUNTERS> counters_;
    SlidingBars bars_;
};

} // namespace solvenna::engine
