// Five reel charges over the reels, worth a bonus game once all are full. At a spin's end every charge symbol on the
// reels plays its stop animation, and only when the last has ended does the meter read and show the new charges.
// Its string is the five charges and the maximum.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/games/features/collect/meters/ReelCharges.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CollectTuvessleFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectTuvessleFeature";

    explicit CollectTuvessleFeature(const FeatureContext& context);

    int ProcessMessage(const Envelope& msg) override;

private:
    void setUp() override;
    bool takeMessage(const Envelope& msg) override;

    /// True if any stop animation has started.
    bool playStops();
    void endStops();
    void read();
    void show(bool animated);
    void empty();

    CSlots& reels_;
    Weak<Container> extraLayer_;
    Ref<Container> layer_;
    ReelCharges charges_;
    std::vector<Point> cells_;
    bool stopsPlayed_ = true;
    /// Opened in the meter's bonus: every reel counts as full until it ends.
    bool restoring_ = false;
};

} // namespace solvenna::engine
