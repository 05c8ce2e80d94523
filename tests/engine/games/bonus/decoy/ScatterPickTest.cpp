// Fraskolt's pick among the scatters of the reel window, whose others are then revealed one after another.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/games/bonus/decoy/FraskoltBonus3.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;
using testing::Optional;
using testing::UnorderedElementsAre;

constexpr int SCATTERS = 70;
/// Reel by reel: (reel 0, row 1), (reel 2, row 0) and (reel 4, row 2).
const std::map<int, int> THREE_SCATTERS{
    {1, FeatureTest::SCATTER}, {6, FeatureTest::SCATTER}, {14, FeatureTest::SCATTER}};

class ScatterPickTest : public OptionsTest {
protected:
    ScatterPickTest() { addSounds({"select_scatter", "otherScatter", "intro"}); }

    void enter(const std::map<int, int>& cells, int won) {
        start(CONFIG);
        // Set after start() and before the spin, so the symbols hidden on entering the bonus are
        // all heard.
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* hidden = msg.as(SlotReelsMessages::HIDE_ALONE_SYMBOL))
                hiddenCells.push_back(concat(hidden->reel, ":", hidden->k));
            return 0;
        };
        scriptSpin({.cells = cells, .bonusId = SCATTERS});
        answer(Value::object({{"data", Value::object({{"freespin", won}})}}));
        enterBonus();
        runFor(0.3s);
    }

    // A cell is named by row and then reel, the other way round from hiddenCells: "2_4" is row 2
    // of reel 4.
    std::string text(const std::string& cell) {
        return scene().child<TextField>(concat("border_", cell, ".txt")).text();
    }
    bool textShown(const std::string& cell) { return scene().child(concat("border_", cell, ".txt")).visible(); }

    std::vector<std::string> hiddenCells;
};

TEST_F(ScatterPickTest, RevealsTheOthersFromTheLastReelBackAndHandsOver) {
    enter(THREE_SCATTERS, 5);
    // The message counts rows from 1. Cell 6 is 2 * 3 + 0, so reel 2 and row 0, which is heard as
    // "2:1".
    EXPECT_THAT(hiddenCells, ElementsAre("0:2", "2:1", "4:3"));
    EXPECT_FALSE(scene().child("s_0_0").visible());
    EXPECT_TRUE(scene().child("s_1_0").visible());
    screenshot("scatters");

    press("border_0_2");
    EXPECT_FALSE(canTap("border_1_0")) << "a second pick";
    runFor(0.1s);
    // The choice does not tell which scatter was pressed: the resumed pick below presses another
    // one and sends the same.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    EXPECT_EQ(text("0_2"), "5");
    EXPECT_FALSE(scene().child("s_0_2.cl_txt").visible());

    // This is 1.1 s after the press, when one of the two others shows; the next wait ends at 2 s,
    // when both do.
    runFor(1s);
    EXPECT_TRUE(textShown("2_4")) << "the last reel first";
    EXPECT_FALSE(textShown("1_0"));
    runFor(0.9s);
    EXPECT_TRUE(textShown("1_0"));
    // With 5 won, the list's first three entries 5, 10 and 15 leave 10 and 15, but either may land
    // on either scatter.
    EXPECT_THAT((std::vector{text("2_4"), text("1_0")}), UnorderedElementsAre("10", "15"));
    waitFor(CExtraFreeRotationMessages::INITIATED, 1s);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 5);
}

TEST_F(ScatterPickTest, OneScatterHandsOverASecondAfterTheReply) {
    // Cell 7 is 2 * 3 + 1, so reel 2 and row 1, whose border is "border_1_2". With no other
    // scatter to reveal, only the closing wait remains.
    enter({{7, SCATTER}}, 15);
    press("border_1_2");
    runFor(0.9s);
    EXPECT_EQ(text("1_2"), "15");
    waitFor(CExtraFreeRotationMessages::INITIATED, 0.4s);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 15);
}

TEST_F(ScatterPickTest, DrawsItsDecoysFromTheFirstEntriesOfItsList) {
    start(CONFIG);
    // The values are drawn at random, so the limits are checked over many rounds.
    for (int round = 0; round < 30; ++round) {
        const auto three = FraskoltBonus3::drawValues(3, 20);
        ASSERT_EQ(three.size(), 2u);
        EXPECT_THAT(three[0], AnyOf(Optional(5), Optional(10))) << "only the first two of 5, 10 and 15";
        EXPECT_THAT(FraskoltBonus3::drawValues(3, 5), UnorderedElementsAre(Optional(10), Optional(15)));
        // Six scatters have five others, but only four numbers remain beside the won 10. The fifth
        // is an empty optional, not a repeated number.
        EXPECT_THAT(FraskoltBonus3::drawValues(6, 10),
                    UnorderedElementsAre(Optional(5), Optional(15), Optional(20), Optional(25), Eq(std::nullopt)));
        // The picked scatter is the only one, so there is nothing to draw.
        EXPECT_TRUE(FraskoltBonus3::drawValues(1, 5).empty());
    }
}

TEST_F(ScatterPickTest, AResumedPickStartsAfreshOnTheLastSpinsScatters) {
    Value window = Value::array();
    // The window goes into the reply as one flat list, reel by reel, since a resumed game has no
    // spin of its own to take the scatters from.
    for (const int symbol : FeatureTest::windowOf({.cells = THREE_SCATTERS}))
        window.push(symbol);
    const Value bonus = Value::object({{"hash", SCATTERS},
                                       {"guid", "restored"},
                                       {"version", 0},
                                       {"lines", 20},
                                       {"restore", R"({"data": {}})"_value}});
    // Must come before start(), which is when the bonus to resume and the symbols on the reels are
    // read.
    patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", window}}));
    start(CONFIG);
    waitForScene();
    answer(R"({"data": {"freespin": 10}})"_value);
    press("border_2_4");
    runFor(0.5s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    EXPECT_EQ(text("2_4"), "10");
    waitFor(CExtraFreeRotationMessages::INITIATED, 6s);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 10);
}

TEST_F(ScatterPickTest, CanBeLeftAtAnyStep) {
    // The two waits end 1.2 s and 2.1 s after the press; by the times of the first test that is
    // past the first reveal and past the second.
    leaveAfterEachOf({
        [&] { enter(THREE_SCATTERS, 10); },
        [&] { press("border_1_0"); },
        [&] { runFor(1.2s); },
        [&] { runFor(0.9s); },
    });
}

} // namespace
} // namespace solvenna::test
