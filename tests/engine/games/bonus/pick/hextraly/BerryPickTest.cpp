/*
 * Plays a pick bonus of ten berries against scripted answers, from its start button to its outro,
 * and also resumes it from a saved state. The fixture keeps no record of the picks: a test hands
 * `pick` the whole map of berries opened so far, and `resultOf` turns it into the server's result.
 * An answer is scripted before its berry is pressed, and the waits in between let the berry's run
 * end. The steps sent with the choices are the game's own count, whatever `next` an answer holds.
 */
#include "engine/games/bonus/CountedSounds.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int BERRIES = 71;
// The same board with berries that lack a `good` frame and a `good_end` label, which the game
// reports in the log.
constexpr int UNLABELLED = 72;

class BerryPickTest : public CountedSoundsTest {
protected:
    static constexpr const char* CONFIG = "test/berries/config";

    BerryPickTest() { addSounds({"ButtonClick", "bonusAmbient", "bonusIntro", "bonusOutro", "bonusLose"}); }

    void begin(int bonusId = BERRIES) {
        start(CONFIG);
        scriptSpin({.bonusId = bonusId});
        enterBonus();
        runFor(1s);
        press("butStart");
        runFor(1.5s);
    }

    /// Odd ones win their number, even ones lose.
    static double unpickedValue(int number) { return number % 2 == 1 ? number : -1.0; }

    /// The picked berries, and with `finish` all ten, the rest not selected.
    static Value resultOf(const std::map<int, double>& picked, int finish) {
        Value result = Value::object({{"finish", finish}});
        for (int number = 1; number <= 10; ++number) {
            const bool isPicked = picked.contains(number);
            if (isPicked || finish == 1)
                result.set(concat("id", number),
                           Value::object({{"value", isPicked ? picked.at(number) : unpickedValue(number)},
                                          {"selected", isPicked ? 1 : 0}}));
        }
        return result;
    }
    // `picked` has to hold this berry as well as the earlier ones, because the answer is built
    // from the map alone. `win` is independent of the berries' values and is paid when `finish` is
    // 1; before that the amount paid is 0.
    void pick(int number, const std::map<int, double>& picked, int finish, double win = 0) {
        answer(Value::object(
                   {{"win", win},
                    {"data", Value::object({{"level", Value::object({{"result", resultOf(picked, finish)}})}})}}),
               finish == 1 ? win : 0);
        press(concat("ber_", number));
    }

    Clip& berry(int number) { return scene().child<Clip>(concat("mainTable.button_container.ber_", number)); }
    // The amount is a text beside the berry, not inside it, so it can be read after a winning
    // berry has vanished. For a losing one it is empty.
    std::string amountOf(int number) {
        return sceneText(concat("mainTable.button_container.txt_", number, ".txt_in.txt_n"));
    }
};

TEST_F(BerryPickTest, PicksUntilFinishThenRevealsTheRestAndPaysTheAnswersWin) {
    begin();
    EXPECT_THAT(playingSounds(), Contains("bonusAmbient"));
    pick(3, {{3, 0}}, 0);
    runFor(2.7s);
    EXPECT_FALSE(berry(3).visible()) << "a berry of 0 wins nothing, but is no loss";
    EXPECT_EQ(amountOf(3), "0");
    pick(7, {{3, 0}, {7, -1}}, 0);
    runFor(3.2s);
    EXPECT_TRUE(berry(7).visible());
    EXPECT_EQ(berry(7).currentFrameLabel(), "bad_end");
    EXPECT_EQ(amountOf(7), "");
    // The berries add up to 12.5 and the answer's win is 40, so the outro shows which of the two
    // the game pays.
    pick(1, {{3, 0}, {7, -1}, {1, 12.5}}, 1, 40);
    runFor(2.7s);
    // This is the picked berry 7. The even berries revealed at the end lose as well, but without
    // the sound.
    EXPECT_EQ(timesPlayed("bonusLose"), 1);
    EXPECT_EQ(amountOf(1), "12.50");
    runFor(1s);
    EXPECT_EQ(berry(9).currentFrameLabel(), "good_disabled");
    EXPECT_EQ(amountOf(9), "9.00");
    EXPECT_EQ(amountOf(2), "");
    EXPECT_LT(berry(2).colorAdjust().saturation, 0.2);
    runFor(4.5s);
    EXPECT_EQ(timesPlayed("bonusOutro"), 1);
    runFor(2s);
    EXPECT_EQ(sceneText("outroTable.txt_.txt_in.txt_n"), coins("40.00"));
    press("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("3@0", "7@1", "1@2"));
    expectSettled();
}

TEST_F(BerryPickTest, AFinishingAnswerWithoutItsWinShowsNoneWon) {
    begin();
    // There is no `win` beside the data. The berry's 12.5 must not be taken in its place, so the
    // outro shows 0.
    answer(
        Value::object({{"data", Value::object({{"level", Value::object({{"result", resultOf({{1, 12.5}}, 1)}})}})}}));
    press("ber_1");
    runFor(10s);
    EXPECT_EQ(timesPlayed("bonusOutro"), 1);
    runFor(2s);
    expectNothingWonAndLeave("outroTable.txt_.txt_in.txt_n", coins("0"), "btnCollect");
}

TEST_F(BerryPickTest, BerriesWithoutTheirRunsStillEndEachPickOnce) {
    begin(UNLABELLED);
    pick(3, {{3, 4}}, 0);
    runFor(2.7s);
    EXPECT_FALSE(berry(3).visible());
    EXPECT_EQ(amountOf(3), "4.00");
    pick(2, {{3, 4}, {2, -1}}, 1, 4);
    runFor(3.2s);
    EXPECT_EQ(berry(2).currentFrameLabel(), "bad_end");
    EXPECT_THAT(logLines(), Contains(HasSubstr("has no frame good")));
    EXPECT_THAT(logLines(), Contains(HasSubstr("missing label \"good_end\"")));
    runFor(8s);
    press("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("3@0", "2@1"));
    EXPECT_EQ(timesPlayed("bonusLose"), 1);
    expectSettled();
}

TEST_F(BerryPickTest, APickWhileAnAnswerIsAwaitedGoesNowhereAndTheCountIgnoresTheAnswersNext) {
    begin();
    const Value level = Value::object({{"next", 5}, {"result", resultOf({{3, 2}}, 0)}});
    // The reply takes 1 s, so the press on berry 5 falls into the wait and must send nothing.
    // After it, berry 5 is still closed and can be picked.
    answer(Value::object({{"win", 0}, {"data", Value::object({{"level", level}})}}), 0, 1s);
    press("ber_3");
    press("ber_5");
    runFor(0.5s);
    EXPECT_THAT(choicesSent(), ElementsAre("3@0"));
    runFor(3s);
    pick(5, {{3, 2}, {5, 1}}, 0);
    runFor(2.7s);
    // The second choice carries 1, the number of picks made before it, and not the 5 that the
    // answer gave as `next`.
    EXPECT_THAT(choicesSent(), ElementsAre("3@0", "5@1"));
}

TEST_F(BerryPickTest, ResumesWithItsOwnCountAndALosingBerryOnItsFace) {
    resumeBonus(
        CONFIG, BERRIES, 9,
        Value::object(
            {{"data", Value::object({{"level", Value::object({{"result", resultOf({{2, 7.5}, {5, -1}}, 0)}})}})}}));
    runFor(1.5s);
    EXPECT_FALSE(berry(2).visible());
    EXPECT_EQ(amountOf(2), "7.50");
    EXPECT_TRUE(berry(5).visible());
    EXPECT_EQ(berry(5).currentFrameLabel(), "bad_end");
    EXPECT_EQ(amountOf(5), "");
    pick(4, {{2, 7.5}, {5, -1}, {4, 3}}, 1, 11);
    runFor(10s);
    press("btnCollect");
    waitForExit();
    // The count goes on from the saved step 9, not from the two berries that are already open.
    EXPECT_THAT(choicesSent(), ElementsAre("4@9"));
    expectSettled();
}

TEST_F(BerryPickTest, AResumedBonusThatWasOverShowsTheResultAndPaysTheSavedWin) {
    // Here the win lies inside the data, as `money` in an object of its own. With `finish` at 1
    // the outro comes without a pick, and nothing is sent.
    const Value data = Value::object(
        {{"level", Value::object({{"result", resultOf({{2, 7.5}}, 1)}})}, {"win", Value::object({{"money", 7.5}})}});
    resumeBonus(CONFIG, BERRIES, 9, Value::object({{"data", data}}));
    runFor(3s);
    EXPECT_EQ(sceneText("outroTable.txt_.txt_in.txt_n"), coins("7.50"));
    press("btnCollect");
    waitForExit();
    EXPECT_TRUE(choicesSent().empty());
}

TEST_F(BerryPickTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { begin(); },
        [&] {
            // A finishing answer, so that the waits after it pass through the reveal and the
            // outro, up to the collect button.
            pick(1, {{1, 5}}, 1, 5);
        },
        [&] { runFor(1s); },
        [&] { runFor(2s); },
        [&] { runFor(4.5s); },
        [&] { press("btnCollect"); },
    });
}

} // namespace
} // namespace solvenna::test
