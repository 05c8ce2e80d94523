/*
 * Checks a helper that sends symbol swaps, keeps them and sends them again when its module hears
 * that fresh strips came in. Swapper hands each message it gets to the helper, and the spy notes
 * in `heard`, as text, what the helper sends out. A test causes a repeat by sending
 * CHANGE_MOVER_TYPE through the spy, and empties `heard` between steps with std::exchange.
 */
#include "engine/games/blocks/StripSwap.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A feature that does nothing but change the strips.
class Swapper : public CModule {
public:
    int ProcessMessage(const Envelope& msg) override { return strips.keepAcross(msg) ? 1 : 0; }

    StripSwap strips{*this};
};

class StripSwapTest : public test::ModuleTest {
protected:
    StripSwapTest() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* swap = msg.as(SlotMoverMessages::CHANGE_REEL_SYMBOLS))
                heard.push_back(concat(swap->from, ">", swap->to));
            if (const auto* skipped = msg.as(SlotReelsMessages::ADD_SKIP_SYMBOLS))
                heard.push_back(concat("skip ", skipped->size()));
            // A non-zero answer stands for reels that took the list. With reelsTakeSkips off
            // nothing here takes it, which is what makes skip() return false.
            return reelsTakeSkips && msg.is(SlotReelsMessages::ADD_SKIP_SYMBOLS) ? 1 : 0;
        };
    }

    Swapper& swapper = manager().Add<Swapper>();
    std::vector<std::string> heard;
    bool reelsTakeSkips = true;
};

TEST_F(StripSwapTest, SwapsGoOutAtOnceAndAgainAfterEveryReportOfFreshStrips) {
    swapper.strips.swap(4, 15);
    swapper.strips.swap({5, 16});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("4>15", "5>16"));

    spy().SendMessageExclude(SlotMoverMessages::CHANGE_MOVER_TYPE, "free_spin");
    spy().SendMessageExclude(SlotMoverMessages::CHANGE_MOVER_TYPE, "free_spin");
    // Two reports times two kept swaps give four lines, in the order in which the swaps were made.
    // The repeated "free_spin" shows that the mover type need not change.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("4>15", "5>16", "4>15", "5>16"));

    swapper.strips.forget();
    spy().SendMessageExclude(SlotMoverMessages::CHANGE_MOVER_TYPE, "regular");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(swapper.strips.swaps(), IsEmpty());
}

TEST_F(StripSwapTest, SkippedSymbolsTellWhetherAnyReelsTookThem) {
    EXPECT_TRUE(swapper.strips.skip({10, 11, 12}));
    reelsTakeSkips = false;
    EXPECT_FALSE(swapper.strips.skip({3, 4}));
    EXPECT_THAT(heard, ElementsAre("skip 3", "skip 2"));
    // Skips are not strip swaps: a report of fresh strips sends nothing.
    spy().SendMessageExclude(SlotMoverMessages::CHANGE_MOVER_TYPE, "regular");
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
} // namespace solvenna::engine
