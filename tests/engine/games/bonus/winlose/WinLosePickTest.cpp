/*
 * Plays two pick games, eggs and letters, through one set of tests: queue a reply, press a thing,
 * then look at its label, its caption and the outro. levelOf() builds the reply, which also says
 * what step the next choice carries and whether the picking is over. A finish of 1 ends it and so
 * does a missing one, while 0 lets it go on. The game's prefix and a number name the clip, so the
 * same numbers work for both games.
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
using testing::Not;

struct WinLoseGame {
    const char* name;
    int bonusId;
    std::string prefix;
    /// Before an amount on the board.
    std::string currency;
    /// From the last answer to the end of the outro's count.
    Seconds outroTime;
};

const WinLoseGame EGGS{"Stromble", 61, "egg", "", 9s};
const WinLoseGame LETTERS{"Imbrosh", 62, "letter", COIN_SIGN, 13s};

/// Ostrival's texts, which stand in for the games' own.
constexpr const char* CONFIGURED_WIN = "YOU WIN";
constexpr const char* CONFIGURED_LOSE = "NO WIN THIS TIME";

// Names the parameter in the test list too, where only letters, digits and underscores are
// allowed.
void PrintTo(const WinLoseGame& game, std::ostream* stream) {
    *stream << game.name;
}

class WinLosePickTest : public CountedSoundsTest, public testing::WithParamInterface<WinLoseGame> {
protected:
    static constexpr const char* CONFIG = "test/winlose/config";

    WinLosePickTest() { addSounds({"bonusbg", "intro", "outro", "click", "egg", "win", "lose"}); }

    // Only for the TEST_P cases, as GetParam() needs a parameter. The TEST_F cases set game_
    // themselves and go through these steps on their own.
    void begin() {
        game_ = GetParam();
        start(CONFIG);
        scriptSpin({.bonusId = game_.bonusId});
        enterBonus();
        press("btnStart");
        runFor(1.5s);
    }

    // Builds data.level from next and a result with the sum, the finish and one entry for each
    // number: {2, 25} becomes "id2" with the value 25. A finish that doesn't exist is left out
    // altogether, which the games treat differently from 0.
    static Value levelOf(const std::map<int, double>& values, int next, const Value& finish, double sum = 0) {
        Value result = Value::object({{"sum", sum}});
        if (finish.exists())
            result.set("finish", finish);
        for (const auto& [number, value] : values)
            result.set(concat("id", number), Value::object({{"value", value}}));
        return Value::object(
            {{"data", Value::object({{"level", Value::object({{"next", next}, {"result", result}})}})}});
    }

    void pick(int number, const Value& answered, double paid = 0) {
        // The reply has to be in place when the press sends its request.
        answer(answered, paid);
        press(concat(game_.prefix, number));
    }

    Clip& thing(int number) { return scene().child<Clip>(concat(game_.prefix, number)); }
    std::string captionOf(int number) { return thing(number).child<TextField>("mcTitle.tfTitle").text(); }

    WinLoseGame game_ = EGGS;
};

INSTANTIATE_TEST_SUITE_P(WinLose, WinLosePickTest, testing::Values(EGGS, LETTERS), testing::PrintToStringParamName());

TEST_P(WinLosePickTest, OpensUntilFinishRevealsTheRestAndPaysTheSum) {
    begin();
    EXPECT_FALSE(scene().child<DisplayObject>("intro").visible());
    EXPECT_THAT(playingSounds(), Contains("bonusbg"));
    pick(2, levelOf({{2, 25}}, 7, 0));
    runFor(1s);
    EXPECT_EQ(thing(2).currentFrameLabel(), "good_end");
    EXPECT_EQ(captionOf(2), game_.currency + "25");
    // The last reply also carries things that were never picked, and they are revealed from it:
    // 7.5 wins and reads "7.50", while -1 and 0 both lose.
    pick(4, levelOf({{1, 7.5}, {2, 25}, {3, -1}, {4, 0}, {5, 3}, {6, -1}}, 8, 1, 25), 25);
    EXPECT_FALSE(canTap(concat(game_.prefix, 5)));
    runFor(1s);
    EXPECT_EQ(thing(4).currentFrameLabel(), "bad_end") << "nothing won is a loss";
    runFor(2.5s);
    EXPECT_EQ(thing(1).currentFrameLabel(), "good_end");
    EXPECT_EQ(captionOf(1), game_.currency + "7.50");
    EXPECT_EQ(thing(3).currentFrameLabel(), "bad_end");
    EXPECT_FALSE(canTap("BtnCollect"));
    // With the 1s and 2.5s before, this makes outroTime + 0.5s since the last pick, so the count
    // has ended.
    runFor(game_.outroTime - 3s);
    EXPECT_EQ(sceneText("outro.tfResult"), CONFIGURED_WIN);
    EXPECT_EQ(sceneText("outro.tfWin"), coins("25.00"));
    EXPECT_FALSE(scene().child<DisplayObject>("outro.BtnExit").visible());
    EXPECT_EQ(timesPlayed("outro"), 1);
    press("BtnCollect");
    waitForExit();
    // The second choice carries the 7 that the first reply gave as next.
    EXPECT_THAT(choicesSent(), ElementsAre("2@0", "4@7"));
    expectSettled();
}

TEST_P(WinLosePickTest, ASumOfNothingLosesAndAMissingFinishEnds) {
    begin();
    Value last = levelOf({{6, -1}}, 1, Value());
    pick(6, last);
    runFor(game_.outroTime);
    // The sum of 0 brings the losing text and leaves BtnExit to press, where a win offers
    // BtnCollect.
    EXPECT_EQ(sceneText("outro.tfResult"), CONFIGURED_LOSE);
    EXPECT_EQ(sceneText("outro.tfWin"), "0");
    EXPECT_FALSE(scene().child<DisplayObject>("outro.BtnCollect").visible());
    press("BtnExit");
    waitForExit();
    expectSettled();
}

TEST_P(WinLosePickTest, ResumesWithTheOpenedOnesAtTheirEnds) {
    game_ = GetParam();
    // The bonus is saved at step 9, but the level's next is 2, and the choice expected below is
    // "2@2".
    resumeBonus(CONFIG, game_.bonusId, 9, levelOf({{1, 40}, {3, -1}}, 2, 0));
    runFor(0.5s);
    EXPECT_FALSE(scene().child<DisplayObject>("intro").visible());
    EXPECT_EQ(thing(1).currentFrameLabel(), "good_end");
    EXPECT_EQ(captionOf(1), game_.currency + "40");
    EXPECT_EQ(thing(3).currentFrameLabel(), "bad_end");
    EXPECT_EQ(timesPlayed("intro"), 0);
    EXPECT_FALSE(canTap(concat(game_.prefix, 1)));
    pick(2, levelOf({{2, -1}}, 3, 1, 40), 40);
    runFor(game_.outroTime);
    press("BtnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("2@2"));
    expectSettled();
}

TEST_P(WinLosePickTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { begin(); },
        [&] {
            pick(1, levelOf({{1, 5}}, 1, 1, 5), 5);
        },
        [&] { runFor(1s); },
        [&] { runFor(2.5s); },
        [&] { runFor(game_.outroTime - 3s); },
        [&] { press("BtnCollect"); },
    });
}

TEST_F(WinLosePickTest, ArtWithoutItsRunsAndButtonsStillEndsOnceAndPays) {
    game_ = {"bare eggs", 63, "egg", "", EGGS.outroTime};
    start(CONFIG);
    scriptSpin({.bonusId = game_.bonusId});
    enterBonus();
    press("btnStart");
    runFor(1.5s);
    pick(2, levelOf({{2, 5}, {4, -1}}, 1, 1, 5), 5);
    // No button is pressed here: the bonus has to end by itself, at most 5s after the outro's
    // time.
    waitForExit(game_.outroTime + 5s);
    EXPECT_THAT(logLines(), Contains(HasSubstr("button BtnCollect")));
    EXPECT_THAT(logLines(), Contains(R"(not waiting for the missing label "good" in egg2)").Times(1));
    EXPECT_THAT(choicesSent(), ElementsAre("2@0"));
    expectSettled();
}

TEST_F(WinLosePickTest, EggsSoundAtTheAnswerAndLettersLater) {
    for (const WinLoseGame& game : {EGGS, LETTERS}) {
        game_ = game;
        start(CONFIG);
        scriptSpin({.bonusId = game.bonusId});
        enterBonus();
        press("btnStart");
        runFor(1.5s);
        playedSounds.clear();
        pick(3, levelOf({{3, 9}}, 1, 0));
        // Eggs sound with the answer. Letters are silent up to here and have sounded 0.2s later,
        // so the two waits enclose the moment.
        runFor(2.4s);
        EXPECT_EQ(playedSounds,
                  game.bonusId == EGGS.bonusId ? std::vector<std::string>{"egg"} : std::vector<std::string>{})
            << game.name;
        runFor(0.2s);
        if (game.bonusId == LETTERS.bonusId) {
            EXPECT_THAT(playedSounds, ElementsAre("win"));
            EXPECT_THAT(logLines(), Contains("Letter state STATE_GOOD"));
        }
        // The loop starts the next game within the same test, so this one and its script have to
        // go first.
        unload();
        forgetScript();
    }
}

} // namespace
} // namespace solvenna::test
