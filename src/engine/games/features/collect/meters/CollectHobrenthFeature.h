// Five reel charges behind the symbols and a counter of the coins collected so far. With all five full the pop-up
// pays the coins. Its string is the five charges, the maximum and the coins.
#pragma once

#include "engine/games/features/collect/CoinMeter.h"
#include "engine/games/features/collect/meters/ReelCharges.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CollectHobrenthFeature final : public CoinMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectHobrenthFeature";

    explicit CollectHobrenthFeature(const FeatureContext& context);

private:
    void setUp() override;
    void read() override;
    bool holdsWin() const override { return charges_.isFull(); }
    int atSpinEnd() override;
    void empty() override;
    void playCollect() override;
    bool takeMessage(const Envelope& msg) override;

    void show(bool animated);
    void onLoop();
    void showReels(bool visible);

    CSlots& reels_;
    Ref<Clip> reelsArt_;
    ReelCharges charges_;
    SimpleWinText* coins_ = nullptr;
    bool changed_ = false;
};

} // namespace solvenna::engine
