// A ship that sails along a track as the server's count rises. A spin that raises it has a line of the three collect
// symbols across the middle reels: locks snap onto it as the reels stop, and at the spin's end a fire runs along it
// before the wins are shown. Its string is "count;maximum"; a full meter leads into the bonus of that reply.
#pragma once

#include "engine/games/features/collect/CollectMeter.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CollectQuandrelFeature final : public CollectMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectQuandrelFeature";
    /// 1 while the spin of the moment has raised the count.
    static constexpr Message<> IS_COUNT_INCREASED{"IS_COUNT_INCREASED"};

    explicit CollectQuandrelFeature(const FeatureContext& context)
        : CollectMeter(FEATURE_CLASS_NAME), reels_(context.reelsView) {}

    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    void setUp() override;
    bool takeMessage(const Envelope& msg) override;

    void read();
    void present();
    void showAnimation();
    void lock(int reel);
    void endFire();
    void removeAnimation();
    void reset();
    int shipFrame() const;

    CSlots& reels_;
    MeterText text_;
    Ref<Clip> wave_;
    Ref<Clip> animation_;
    std::vector<int> symbols_;
    MeterCount counter_;
    int row_ = 0;
    bool increased_ = false;
    bool collected_ = false;
};

} // namespace solvenna::engine
