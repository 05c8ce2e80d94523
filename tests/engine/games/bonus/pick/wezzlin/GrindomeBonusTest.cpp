// Wezzlin's box pick, played with its meter in the real slot.
#include "engine/games/features/collect/chests/CollectWezzlinFeature.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr const char* CONFIG = "test/wezzlin/config";
constexpr int BOXES = 3;

// Each answer lists the boxes opened so far, so a test passes the whole map again for every
// further box.
class GrindomeBonusTest : public BonusTest {
protected:
    GrindomeBonusTest() { addSounds({"bonusbg", "intro", "outro", "over", "win"}); }

    /// An answer that opens the boxes so far, with their values, and says whether it is the last.
    static Value answerTo(const std::map<int, double>& opened, int next, bool last, Value finish = 1) {
        Value result = Value::object({{"finish", last ? finish : Value(0)}, {"number", BOXES}});
        double sum = 0;
        for (const auto& [number, value] : opened) {
            result.set(concat("id", number), Value::object({{"value", value}, {"selected", 1}}));
            sum += value;
        }
        result.set("sum", sum);
        return Value::object(
            {{"data", Value::object({{"level", Value::object({{"next", next}, {"result", result}})}})}});
    }

    // The `bets` reply is patched before the start, so the meter begins at 9 of 10. The spin that
    // triggers the bonus then brings 10 of 10, which the first test reads from the meter.
    void begin() {
        patchReply("bets", R"({"feature": "9;10;3;20;100"})"_value);
        start(CONFIG);
        scriptSpin({.bonusId = 3, .extra = R"({"feature": "10;10;3;20;100"})"_value});
        enterBonus();
        press("btnStart");
        runFor(1.2s);
    }

    std::string caption(int box) { return sceneText(concat("box", box, ".mcWinTxt.txtWin")); }
    Clip& meter() { return findModule<CollectWezzlinFeature>()->childAt<Clip>(0); }
    std::string meterText(const char* name) { return meter().child<TextField>(name).text(); }
};

TEST_F(GrindomeBonusTest, OpensOneBoxAtATimeAndTheMeterFollowsToTheOutro) {
    begin();
    EXPECT_FALSE(isVisible("intro"));
    EXPECT_EQ(meterText("txtWezzlin"), "10/10");

    answer(answerTo({{4, 2}}, 2, false));
    press("box4");
    // The board is locked until the caption shows, also after the answer has come.
    runFor(0.1s);
    EXPECT_FALSE(canTap("box5"));
    runFor(1s);
    EXPECT_EQ(caption(4), coins("2.00"));
    // The count fits `number` less the answer's `next`: 3 - 2 gives 1 here, and 3 - 3 gives 0
    // after the second box. The 20 is the fourth field of the feature data.
    EXPECT_EQ(meterText("txtCard"), "1/20");

    answer(answerTo({{4, 2}, {5, 0}}, 3, true), 2);
    press("box5");
    runFor(1s);
    EXPECT_EQ(caption(5), coins("0.00"));
    EXPECT_EQ(meterText("txtCard"), "0/20");
    // The last answer empties this count too, before the outro has opened.
    EXPECT_EQ(meterText("txtWezzlin"), "0/10");
    EXPECT_FALSE(isVisible("outro"));
    runFor(4.5s);
    EXPECT_EQ(sceneText("outro.tfWin"), coins("2.00"));
    press("BtnCollect");
    waitForExit();
    // The second step is the `next` of the first answer. A plain count of the boxes would give 1.
    EXPECT_THAT(choicesSent(), ElementsAre("4@0", "5@2"));
    expectSettled();
}

TEST_F(GrindomeBonusTest, AnyFinishButZeroEndsTheBoard) {
    // A server that sends its finish as null means it as much as one that sends 2.
    for (const Value& finish : {Value(2), Value(nullptr)}) {
        SCOPED_TRACE(finish.isNull() ? "null" : "2");
        begin();
        answer(answerTo({{3, 6}}, 2, true, finish), 6);
        press("box3");
        runFor(1s);
        EXPECT_EQ(meterText("txtCard"), "1/20");
        EXPECT_FALSE(canTap("box4"));
        runFor(4s);
        EXPECT_EQ(sceneText("outro.tfWin"), coins("6.00"));
        press("BtnCollect");
        waitForExit();
        expectSettled();
    }
}

TEST_F(GrindomeBonusTest, ResumedShowsTheOpenedBoxesAndRefillsTheMeter) {
    const Value level = answerTo({{2, 2}, {7, 5}, {9, 10}}, 4, false)["data"]["level"];
    // What is set here reaches `level`, since the two share their contents. The 5 replaces the 3
    // that `answerTo` wrote, so three open boxes leave room for a further one.
    level["result"].set("bank", 100).set("number", 5);
    resumeBonus(CONFIG, 3, 4, Value::object({{"data", Value::object({{"level", level}})}}));
    runFor(1s);
    EXPECT_EQ(caption(7), coins("5.00"));
    // The resumed game gets no feature data, so the totals after the slash are 0.
    EXPECT_EQ(meterText("txtWezzlin"), "0/0");
    EXPECT_EQ(meterText("txtCard"), "1/0");
    // The bank of 100 less the values of the open boxes, 2 + 5 + 10.
    EXPECT_EQ(meterText("txtBank"), "83.00");

    answer(answerTo({{2, 2}, {7, 5}, {9, 10}, {1, 3}}, 5, true), 20);
    press("box1");
    runFor(4s);
    press("BtnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("1@4"));
    expectSettled();
}

TEST_F(GrindomeBonusTest, ABoxWithoutItsTextFrameStillShowsItsAmountAndFreesTheBoard) {
    begin();
    // Box 20 is the one whose art lacks the frame. The lock normally ends when the caption shows,
    // so box 1 being free proves that the missing frame does not hold it. The log mentions it
    // once.
    answer(answerTo({{20, 3}}, 2, false));
    press("box20");
    runFor(1s);
    EXPECT_EQ(caption(20), coins("3.00"));
    EXPECT_TRUE(canTap("box1"));
    EXPECT_EQ(std::ranges::count_if(logLines(),
                                    [](const std::string& line) { return line.find("txt") != std::string::npos; }),
              1);
}

TEST_F(GrindomeBonusTest, ABoardLockedByAClickEndsWithItsGame) {
    begin();
    // The player leaves while the box's answer is still out.
    answer(answerTo({{1, 4}}, 2, false), 0, 30s);
    press("box1");
    // The answer is still nearly 30 s away, so the lock that the click set is not released by a
    // caption. It has to go with the game, or the press on box 2 below would do nothing.
    leave();

    // The next game takes a click at once.
    const Value level = answerTo({{1, 4}}, 2, false)["data"]["level"];
    level["result"].set("bank", 100);
    resumeBonus(CONFIG, 3, 2, Value::object({{"data", Value::object({{"level", level}})}}));
    runFor(1s);
    answer(answerTo({{1, 4}, {2, 1}}, 3, false));
    press("box2");
    waitFor([this] { return caption(2) == coins("1.00"); }, "the caption of the box", 10s);
    // Only the last choice is compared, because the one sent for box 1 in the game before may
    // still be listed.
    EXPECT_EQ(choicesSent().back(), "2@2");
}

TEST_F(GrindomeBonusTest, LeftAtAnyStepEndsWithNothingLeftRunning) {
    leaveAfterEachOf({
        [this] { begin(); },
        [this] {
            answer(answerTo({{1, 4}}, 2, false));
            press("box1");
        },
        [this] {
            answer(answerTo({{1, 4}, {2, 1}}, 3, true), 5);
            // Box 2 takes no click until the caption of box 1 shows, so the second press has to
            // wait for it.
            runFor(1s);
            press("box2");
            runFor(1s);
        },
    });
}

} // namespace
} // namespace solvenna::test
