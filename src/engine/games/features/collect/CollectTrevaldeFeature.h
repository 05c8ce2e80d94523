// A meter with a frame for each count, and an animation over the slot for each rise. It is worth a bonus game. Its
// string is "count;maximum". A phone has one animation for all rises and shows no count.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"

namespace solvenna::engine {

class CollectTrevaldeFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectTrevaldeFeature";

    CollectTrevaldeFeature() : CollectMeter(FEATURE_CLASS_NAME) {}

private:
    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;

    void playRise();
    void endRise();
    /// False if none was playing.
    bool removeRise();
    void showCount(int count);

    MeterCount counter_;
    bool collected_ = false;
    Ref<Clip> rise_;
};

} // namespace solvenna::engine
