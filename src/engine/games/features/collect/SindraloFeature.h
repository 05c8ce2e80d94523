// One text, "count/total", that starts over with each bonus game. Its string is "count;total".
#pragma once

#include "engine/games/features/collect/CollectMeter.h"

namespace solvenna::engine {

class SindraloFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "SindraloFeature";

    SindraloFeature() : CollectMeter(FEATURE_CLASS_NAME) {}

private:
    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;

    void show(MeterCount counter);

    Ref<Clip> rise_;
    MeterText text_;
    int shownCount_ = 0;
};

} // namespace solvenna::engine
