// One counter, shown as a bare number, that is worth free spins. Its string is "count;maximum".
#pragma once

#include "engine/games/features/collect/CollectMeter.h"

namespace solvenna::engine {

class CollectKlenmarFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectKlenmarFeature";

    CollectKlenmarFeature() : CollectMeter(FEATURE_CLASS_NAME) {}

private:
    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;

    void reset();

    MeterText text_;
    MeterCount counter_;
    bool collected_ = false;
};

} // namespace solvenna::engine
