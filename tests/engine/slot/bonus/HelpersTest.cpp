/*
 * Checks the small helpers that bonus games use to format amounts, fill captions, count up and
 * delay calls. The field tests write into a single text clip and read it back as the player would
 * see it, while simulated frames drive the count and the delay.
 */
#include "engine/slot/bonus/BonusTimers.h"
#include "engine/slot/bonus/CurrencyTextField.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "support/engine/ModuleTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

class BonusHelpersTest : public ModuleTest {
protected:
    // The dash stands for a field that nothing has written to yet.
    Ref<Clip> art = clipOf(R"([{"name": "txt", "text": "-", "box": [200, 40]}])");
    Ref<BitmapTextField> text = BitmapTextField::initBitmapText(*art, "txt");
};

TEST_F(BonusHelpersTest, AmountsAreRoundedGroupedAndCut) {
    struct Case {
        double amount;
        const char *plain, *limited, *full;
    };
    // Rounding to cents comes before grouping, so 999.999 becomes 1,000. The plain form drops zero
    // cents but keeps others, as in 12.50, and the full form has two decimals in each row. The
    // limited form cuts without rounding, so 12.5 gives 12.
    const Case cases[] = {
        {0, "0", "0.00", "0.00"},
        {9.999, "10", "10.00", "10.00"},
        {12.5, "12.50", "12", "12.50"},
        {999.999, "1,000", "1,000", "1,000.00"},
        {1234567.891, "1,234,567.89", "1,234,567", "1,234,567.89"},
        {-123456, "-123,456", "-123,456.00", "-123,456.00"},
    };
    for (const auto& [amount, plain, limited, full] : cases) {
        EXPECT_EQ(NumberAnimation::TruncToString2(amount), plain);
        EXPECT_EQ(NumberAnimation::TruncToString2(amount, true), limited);
        EXPECT_EQ(NumberAnimation::TrunkTo2_0(amount), full);
    }
}

TEST_F(BonusHelpersTest, ACaptionTakesTheAmount) {
    const auto field = make<CurrencyTextField>(*text, "$");
    field->setText("%s OR %s", 12.5);
    EXPECT_EQ(text->text(), "$12.50 OR $12.50");
    // An empty caption leaves just the amount with its currency.
    field->setText("", 100);
    EXPECT_EQ(text->text(), "$100");
}

TEST_F(BonusHelpersTest, ACountRunsEvenlyUntilItIsReplaced) {
    const auto count = make<NumberAnimation>(*text, 2s);
    count->setValue(0, 900);
    // setValue() writes nothing by itself; the first text comes with a later step.
    EXPECT_EQ(text->text(), "-");
    runFor(1s);
    // At 30 steps a second each step adds 900 / 60 = 15, so the tolerance of 20 allows for one
    // step more or less.
    EXPECT_NEAR(toNumber(text->text()), 450, 20);

    // The new count takes over while the old one is still halfway. With false as the last argument
    // the amount is shown whole, and 1234.6 rounds up to 1,235.
    count->setValue(0, 1234.6, false);
    runFor(2s);
    EXPECT_EQ(text->text(), "1,235");
}

TEST_F(BonusHelpersTest, ADelayedCallComesOnceTheDelayHasBeenExceeded) {
    // At 30 steps a second: the first step by which the time of a step, added up step by step, exceeds the delay.
    // The sums drift from the exact multiples, below them for a tenth and above them for 1.2 s and 2 s.
    for (const auto& [delay, step] : {std::pair{2.0s, 60}, {1.2s, 36}, {0.0s, 1}, {0.1s, 4}, {0.51s, 16}, {-1.0s, 1}}) {
        int calls = 0;
        spy().updater().add<CRunInTime>(delay, [&] { ++calls; });
        // For 0.51 s, 15 steps make about 0.5 s and must stay silent, and the 16th makes the call.
        // Zero and negative delays still wait for the first step.
        runFrames(step - 1);
        EXPECT_EQ(calls, 0) << delay.count();
        runFrames(1);
        EXPECT_EQ(calls, 1) << delay.count();
        // The long run afterwards shows that the call does not repeat.
        runFrames(100);
        EXPECT_EQ(calls, 1) << delay.count();
    }
}

} // namespace
} // namespace solvenna::test
