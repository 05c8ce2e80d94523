// A table with a count, a prize and a bar. At a spin's end a bee flies to each collect symbol on the reels and back,
// and each landing adds one to the count shown. A full table pays the prize through the pop-up. Its string is
// "count;maximum;prize".
#pragma once

#include "engine/games/features/collect/CoinMeter.h"
#include "engine/slot/features/FeatureContext.h"

#include <deque>

namespace solvenna::engine {

class CollectPastrovelFeature final : public CoinMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectTable";
    static constexpr std::string_view TABLE_NAME = FEATURE_CLASS_NAME;
    /// Hides the bee, and the table in the bonus game of id 3.
    static constexpr Message<> HIDE_ANIMATION{"HIDE_ANIMATION"};

    static constexpr int COLLECT_SYMBOL = 4;
    static constexpr Point BEE_START_POS{1074, 18};
    static constexpr double TARGET_POS_OFFSET_X = 60;
    static constexpr double TARGET_POS_OFFSET_Y = 0;
    static constexpr double LEFT_MAX_VALUE = -72.7;
    static constexpr double RIGHT_MAX_VALUE = -2;

    explicit CollectPastrovelFeature(const FeatureContext& context);

private:
    void setUp() override;
    void read() override;
    bool holdsWin() const override { return counter().isFull(); }
    int atSpinEnd() override;
    void empty() override;
    void playCollect() override;
    bool takeMessage(const Envelope& msg) override;

    MeterCount counter() const { return {dataCurrent_, dataAll_}; }
    /// The texts and the bar for a count of `shown`.
    void show(int shown, bool countPrize = true);
    /// True if any target was planned.
    bool checkForSymbol();
    void startBeeMoving();
    void land();
    void leave();
    void hideBee();
    void startWin();

    MeterText count_;
    SimpleWinText* prize_ = nullptr;
    Ref<DisplayObject> bar_;
    Ref<Clip> flash_;
    Ref<Clip> collectAnimation_;
    Ref<DisplayObject> landing_;
    Ref<Clip> bee_;
    Ref<Clip> coin_;
    Connection beeMove_;

    int dataCurrent_ = 0;
    int dataAll_ = 0;
    double prizeOfFuture_ = 0;
    int dataPrevious_ = 0;
    std::deque<Point> positionArray_;
    int counterOfSymbols_ = 0;
};

} // namespace solvenna::engine
