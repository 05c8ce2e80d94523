// A chest that fills towards the target of its stage against a clock, while a bank of coins grows. A full chest pays
// the bank times the stage's multiplier and moves on to the next of four stages; a clock that runs out first takes it
// back to the first. Its string is "stage;seconds left;count;target;bank".
#pragma once

#include "engine/games/features/collect/CoinMeter.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CollectTimerChestFeature final : public CoinMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectTimerChestFeature";

    explicit CollectTimerChestFeature(const FeatureContext& context);

private:
    struct Stage {
        int target;
        Seconds clock;
        int multiplier;
    };

    void setUp() override;
    void read() override;
    bool holdsWin() const override { return MeterCount{count_, target_}.isFull(); }
    int atSpinEnd() override;
    void fillPopup(Clip& popup) override;
    void empty() override;
    bool takeMessage(const Envelope& msg) override;

    void present();
    void tick();
    void showClock();
    void slideClock(double x);
    /// To the next stage when paid, or back to the first when the clock runs out.
    void changeStage(int stage, int seconds);

    Ref<Clip> increase_;
    Ref<Clip> progress_;
    Ref<Clip> clockPanel_;
    MeterText countText_;
    MeterText clockText_;
    SimpleWinText* bank_ = nullptr;
    std::string clockPattern_;
    double closedX_ = 0;
    Connection timer_;

    int stage_ = 0;
    int secondsLeft_ = 0;
    int count_ = 0;
    int previousCount_ = 0;
    int target_ = 0;
    double bankAmount_ = 0;
    bool signalled_ = false;
    bool stageChanged_ = false;
};

} // namespace solvenna::engine
