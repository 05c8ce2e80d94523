// Tolmerrin's journey in three parts on one map. Each spin that adds to the current part shows the map moving on; the
// spin that completes a part carries a coin win, which the meter holds back from the shown balance until the player
// has watched the map and pressed Back. Then the next part begins, and after the third the first again.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/games/features/collect/chests/MapPopup.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CollectTolmerrinFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectTolmerrinFeature";
    static constexpr int PARTS = 3;
    static constexpr Seconds WALK_PER_FRAME = 0.1s;
    /// How far the map stands above its place at the start of the journey, and how much more at its end.
    static constexpr double MAP_RISE = 50;
    static constexpr double MAP_TRAVEL = 500;

    explicit CollectTolmerrinFeature(const FeatureContext& context)
        : CollectMeter(FEATURE_CLASS_NAME), layer_(context.layer), map_(this, {}) {}

    int ProcessMessage(const Envelope& msg) override;

    int currentPart() const { return part_; }
    const MeterCount& counter() const { return counter_; }
    bool holdsWin() const { return win_ > 0; }

private:
    void setUp() override;
    void onSpinEnd() override;
    bool takeMessage(const Envelope& msg) override;

    bool read();
    void showCaption();

    void openMap();
    void setOutJourney();
    void onMapOpen();
    void showWin();
    void armBack();
    void onBack();
    void onMapClosed();
    void advance();
    Clip& journey() const;
    Clip& map() const;
    int mapFrame(int count) const;

    Weak<Container> layer_;
    Ref<Clip> partClip_;
    MeterText caption_;
    Ref<Clip> popup_;
    MapPopup map_;
    Ref<Clip> winText_;
    Ref<BitmapTextField> winField_;
    int part_ = 0;
    MeterCount counter_;
    int previous_ = 0;
    double win_ = 0;
};

} // namespace solvenna::engine
