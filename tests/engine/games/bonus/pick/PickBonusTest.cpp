/*
 * Runs several pick boards through one fixture, with the server's answers scripted by the tests. A
 * `PickGame` says how a board names its targets and texts, so the parameterised tests can play
 * four boards with the same steps, and the tests below them cover what is special to one board.
 * `begin` or `resume` comes first and sets `game_` and `picks_`, which the helpers then share.
 * Each pick is added to `picks_`, and the answer built from it lists the picks so far. An answer
 * has to be scripted before the press that asks for it.
 */
#include "engine/slot/view_controller/CHeader.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct PickGame {
    const char* name;
    int bonusId;
    /// The path from the scene to what holds the targets and texts.
    std::string board;
    // A target's name is this prefix and a number that counts from `firstInName`, while the
    // server's ids count from 1.
    std::string prefix;
    int firstInName;
    int targets;
    std::string caption;
    std::string total;
    std::string outroWin;
    /// Before the amounts in those two.
    std::string currency;
};

const PickGame DROSSEL{
    "Drossel", 51, "", "mcTarget", 0, 10, "mcText.txtValue", "txtTotalWin", "mcOutro.TxtWinBonusGame", COIN_SIGN};
/// Drossel's own board with a caption on the losing face too.
const PickGame DROSSEL_ROCKS{
    "DrosselRocks", 25, "", "mcTarget", 0, 10, "mcText.txtValue", "txtTotalWin", "mcOutro.TxtWinBonusGame", COIN_SIGN};
const PickGame FEMBERLO{
    "Femberlo", 21, "", "mcChest", 1, 25, "mcWinTxt.txtWin", "txtTotalWin", "popupOutro.txtTotalWin", ""};
const PickGame TRASKELL{
    "Traskell", 22, "mcContainer.", "mcEffect", 1, 6, "mcText.txtCaption", "txtTotalWin", "popupOutro.txtTotalWin", ""};
const PickGame CRANDOLPH{"Crandolph",     23,       "mcIntro.mcContainer.", "mcPlate", 0, 6,
                         "mcText.txtWin", "txtWin", "mcOutro.txtWin",       COIN_SIGN};

// GoogleTest finds this by its name and signature, and `PrintToStringParamName` uses it to end the
// test names with the board's name.
void PrintTo(const PickGame& game, std::ostream* stream) {
    *stream << game.name;
}

class PickTest : public BonusTest {
protected:
    static constexpr const char* CONFIG = "test/picks/config";
    /// Longer than a reveal and a count.
    static constexpr Seconds SETTLING = 1.5s;
    // Differs from the values the tests pick, so a caption of 777 can only come from the reveal of
    // the rest.
    static constexpr double UNPICKED = 777;

    using Picks = std::map<int, double>;

    PickTest() {
        addSounds({"bonusbg", "intro", "outro", "win", "bigWin", "lose", "win0", "win1", "lose0", "lose1", "select"});
    }

    // A value below zero is a loss and adds nothing to the sum: picks of -1 and 5.5 give 5.5.
    // `next` is the step that the following choice has to carry.
    static Value levelOf(const Picks& picks, int next) {
        Value result = Value::object({{"finish", 0}, {"number", 5}});
        double sum = 0;
        for (const auto& [number, value] : picks) {
            result.set(concat("id", number), Value::object({{"value", value}, {"selected", 1}}));
            sum += std::max(value, 0.0);
        }
        result.set("sum", sum);
        return Value::object({{"next", next}, {"result", result}});
    }

    // The amount paid is the sum, but in a finishing answer alone. Until then it is 0, however
    // much the picks have won.
    void answerWith(const Value& level) {
        const Value result = level["result"];
        answer(Value::object({{"data", Value::object({{"level", level}})}}),
               result["finish"].truthy() ? result["sum"].number() : 0);
    }

    /// Steps are counted in tens, so that only a game which takes them from the replies gets them right.
    Value levelAfter(int number, double value) {
        // Stored before the count is taken, so the first answer names 10 as the next step and the
        // second 20. Picking a number again replaces its value and leaves the count as it was.
        picks_[number] = value;
        return levelOf(picks_, 10 * countOf(picks_));
    }

    /// The last answer, which lists the items up to `listed`.
    static Value finished(Value level, int listed) {
        // `result` shares its contents with `level`, so what is set on it is in the level
        // returned. Items that were picked keep their entries, the others up to `listed` get 777,
        // and the sum stays that of the picks. With `listed` at 0 nothing is added.
        Value result = level["result"];
        result.set("finish", 1);
        for (int number = 1; number <= listed; ++number)
            if (!result.has(concat("id", number)))
                result.set(concat("id", number), Value::object({{"value", UNPICKED}, {"selected", 0}}));
        return level;
    }

    void begin(const PickGame& game, const std::string& feature = "", const char* config = CONFIG) {
        game_ = game;
        picks_.clear();
        start(config);
        scriptSpin({.bonusId = game.bonusId, .extra = Value::object({{"feature", feature}})});
        enterBonus();
        // Not every board has a start button, and pressing one that is missing would fail on
        // those.
        if (scene().has("mcIntro.btnStart"))
            press("btnStart");
        runFor(2s);
    }

    // The saved step is 9 but the level names 2 as the next, so a test can tell which of them the
    // following choice carries.
    void resume(const PickGame& game, const Picks& picks, int typeBonus = 1) {
        game_ = game;
        picks_ = picks;
        const Value level = levelOf(picks, 2);
        level["result"].set("typeBonus", typeBonus);
        resumeBonus(CONFIG, game.bonusId, 9, Value::object({{"data", Value::object({{"level", level}})}}));
        runFor(2s);
    }

    void pick(int number, double value) {
        answerWith(levelAfter(number, value));
        press(nameOf(number));
        runFor(SETTLING);
    }

    // Returns right after the press, unlike `pick`, so that the caller decides how much of the
    // reveal and outro to let pass.
    void pickLast(int number, double value) {
        answerWith(finished(levelAfter(number, value), game_.targets));
        press(nameOf(number));
    }

    void collect() {
        press("btnCollect");
        waitForExit();
        expectSettled();
    }

    // Number 1 is mcTarget0 for Drossel and mcChest1 for Femberlo, whose number 25 is mcChest25.
    std::string nameOf(int number) const { return concat(game_.prefix, number - 1 + game_.firstInName); }
    Clip& target(int number) { return scene().child<Clip>(game_.board + nameOf(number)); }
    std::string captionOf(int number) { return target(number).child<TextField>(game_.caption).text(); }
    bool isGrey(int number) { return target(number).colorAdjust().saturation == 0; }
    std::string boardText(const std::string& path) { return sceneText(game_.board + path); }
    int timesPlayed(const std::string& sound) const {
        return static_cast<int>(std::count(playedSounds.begin(), playedSounds.end(), sound));
    }

    PickGame game_ = DROSSEL;
    Picks picks_;
};

class EveryPickGame : public PickTest, public testing::WithParamInterface<PickGame> {};

INSTANTIATE_TEST_SUITE_P(Picks, EveryPickGame, testing::Values(DROSSEL, FEMBERLO, TRASKELL, CRANDOLPH),
                         testing::PrintToStringParamName());

TEST_P(EveryPickGame, PlaysFromItsTriggerToTheServersBalance) {
    begin(GetParam());
    EXPECT_THAT(playedSounds, Contains("intro"));
    answerWith(levelAfter(2, 300));
    press(nameOf(2));
    EXPECT_FALSE(canTap(nameOf(3))) << "one request at a time";
    runFor(SETTLING);
    EXPECT_EQ(captionOf(2), "300");
    EXPECT_EQ(boardText(game_.total), game_.currency + "300");
    EXPECT_FALSE(canTap(nameOf(2)));
    EXPECT_THAT(playingSounds(), Contains("bonusbg"));

    // 6 is the highest number that all four boards have, as two of them hold six targets.
    pickLast(6, 1200);
    runFor(7s);
    // Target 1 was not picked, so it is revealed with its value and turns grey, while the picked 2
    // and 6 keep their colours. The outro's 1,500 is 300 + 1200, without any 777.
    EXPECT_EQ(captionOf(1), "777");
    EXPECT_TRUE(isGrey(1));
    EXPECT_FALSE(isGrey(2) || isGrey(6) || canTap(nameOf(1)));
    EXPECT_EQ(boardText(game_.outroWin), game_.currency + "1,500");
    EXPECT_EQ(timesPlayed("outro"), 1);
    EXPECT_THAT(playingSounds(), Not(Contains("bonusbg")));

    press("btnCollect");
    EXPECT_FALSE(canTap("btnCollect"));
    waitForExit();
    // The second choice carries 10, the `next` of the first answer. A game that counted its own
    // picks would send 1.
    EXPECT_THAT(choicesSent(), ElementsAre("2@0", "6@10"));
    expectSettled();
}

TEST_P(EveryPickGame, ResumesWithItsPicksAndSkipsItemsOffTheBoard) {
    // No board has a target 0 or 99, so these two must be passed over, and the total is 100 + 150.
    resume(GetParam(), {{0, 0}, {1, 100}, {4, 150}, {99, 0}});
    EXPECT_EQ(captionOf(4), "150");
    EXPECT_EQ(boardText(game_.total), game_.currency + "250");
    EXPECT_FALSE(canTap(nameOf(4)) || isGrey(4));

    pickLast(3, 200);
    collect();
    EXPECT_THAT(choicesSent(), ElementsAre("3@2"));
}

TEST_P(EveryPickGame, GoesOnAfterAnAnswerWithoutThePickAndEndsWithNothingToReveal) {
    begin(GetParam());
    // The answer does not mention target 1, though it was the one pressed. The game has to take
    // its `next` of 4 and accept another pick.
    answerWith(levelOf({}, 4));
    press(nameOf(1));
    runFor(SETTLING);
    // With 0 listed, the last answer names nothing but the pick itself, so the outro must come
    // without a reveal.
    answerWith(finished(levelAfter(2, 100), 0));
    press(nameOf(2));
    waitFor([&] { return canTap("btnCollect"); }, "the outro");
    EXPECT_FALSE(canTap(nameOf(3)));
    collect();
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@4"));
}

TEST_P(EveryPickGame, EndsWhenTheLastAnswerCallsAnOpenTargetUnpicked) {
    begin(GetParam());
    pick(1, 100);
    const Value last = finished(levelAfter(2, 200), 0);
    // Target 1 is already open when the last answer lists it as not selected. The reveal then
    // meets a target it cannot open again, and the outro still has to come.
    last["result"]["id1"].set("selected", 0);
    answerWith(last);
    press(nameOf(2));
    collect();
}

TEST_P(EveryPickGame, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] {
            game_ = GetParam();
            picks_.clear();
            start(CONFIG);
            scriptSpin({.bonusId = game_.bonusId});
            enterBonus();
        },
        [&] {
            if (scene().has("mcIntro.btnStart"))
                press("btnStart");
            runFor(2s);
            pickLast(1, 100);
        },
        [&] { runFor(0.3s); },
        [&] { runFor(1.7s); },
        [&] { press("btnCollect"); },
    });
}

TEST_F(PickTest, ArtWithoutItsInitLabelAndItsCollectButtonStillPays) {
    PickGame sparse = TRASKELL;
    // The board keeps Traskell's names under another id. Nothing presses a collect button here, so
    // the bonus has to leave by itself within 10 s.
    sparse.bonusId = 24;
    begin(sparse);
    pickLast(1, 100);
    waitForExit(10s);
    expectSettled();
}

TEST_F(PickTest, ALastAnswerWithoutABalanceKeepsTheOneThatIsKnown) {
    begin(FEMBERLO);
    const double known = slotServer().GetBalance();
    // Written out by hand with neither a balance nor a sum, so the balance read before it is the
    // one that must remain.
    reply("bonus", R"({"cmd": "bonus", "data": {"level": {"result": {"finish": 1, "id1": {"value": -1}}}}})"_value);
    press(nameOf(1));
    press("btnCollect");
    waitForExit();
    EXPECT_EQ(slotServer().GetBalance(), known);
}

TEST_F(PickTest, DrosselCountsWhatDoesNotWinAsAFail) {
    resume(DROSSEL, {{1, -1}, {2, 5.5}});
    Clip& fails = scene().child<Clip>("mcFails");
    EXPECT_EQ(fails.currentFrameLabel(), "fail1");
    EXPECT_EQ(target(1).currentFrameLabel(), "bad_end");
    EXPECT_EQ(boardText("txtTotalWin"), coins("5.50"));
    EXPECT_EQ(timesPlayed("intro") + timesPlayed("lose") + timesPlayed("win"), 0);

    // A value of 0 adds a fail, as -1 does, yet the target still shows its amount.
    pick(3, 0);
    EXPECT_EQ(captionOf(3), "0.00");
    EXPECT_EQ(fails.currentFrameLabel(), "fail2");
    pick(4, 7.25);
    // The sum is 5.5 + 0 + 7.25, which is 12.75, and the text shows its whole part.
    EXPECT_EQ(boardText("txtTotalWin"), coins("12"));

    pickLast(10, -1);
    runFor(3s);
    EXPECT_EQ(timesPlayed("lose"), 1);
    // These are the picks of 0 and 7.25, so a 0 counts as a fail but sounds like a win. The single
    // loss is the last pick.
    EXPECT_EQ(timesPlayed("win"), 2) << "the last reveals are silent";
}

TEST_F(PickTest, DrosselCaptionsALosingValueWhereTheArtHasACaption) {
    resume(DROSSEL_ROCKS, {{1, -1}, {2, 5.5}});
    EXPECT_EQ(target(1).currentFrameLabel(), "bad_end");
    EXPECT_EQ(captionOf(1), "-1.00") << "shown at once";
    pick(3, -2.5);
    EXPECT_EQ(target(3).currentFrameLabel(), "bad_end");
    EXPECT_EQ(captionOf(3), "-2.50") << "revealed";
}

TEST_F(PickTest, TargetsAnswerAHoverOnTheDesktopOnly) {
    for (const bool isDesktop : {false, true}) {
        // Set before `begin`, so that the game starts on this device with the config that belongs
        // to it.
        startup.deviceType = isDesktop ? DeviceType::WEB : DeviceType::MOBILE;
        begin(DROSSEL, "", isDesktop ? DESKTOP : CONFIG);
        target(1).dispatch(EventKind::RollOver);
        runFor(0.5s);
        EXPECT_EQ(target(1).currentFrameLabel(), isDesktop ? "over" : "out");
        target(1).dispatch(EventKind::RollOut);
        runFor(0.5s);
        EXPECT_EQ(target(1).currentFrameLabel(), "out");
        unload();
        forgetScript();
    }
}

TEST_F(PickTest, FemberloKeepsItsLastGemAndItsSoundForTwiceTheBet) {
    begin(FEMBERLO);
    // The bet is read from the running game, so the test holds for any stake. Exactly twice the
    // bet reaches the last gem, and 0.01 less does not.
    const double threshold = 2 * slotServer().GetFullBet();
    const auto gemOf = [&](int number) { return target(number).child<Clip>("mcGem").currentFrame(); };
    playedSounds.clear();
    pick(1, threshold);
    pick(2, threshold - 0.01);
    pick(3, 0);
    pick(25, -1);

    std::erase(playedSounds, "bonusbg");
    EXPECT_THAT(playedSounds, ElementsAre("bigWin", "win", "lose", "lose"));
    EXPECT_EQ(gemOf(1), 4);
    EXPECT_LT(gemOf(2), 4);
    // A 0 ends on the winning face although it played the losing sound. A negative value takes the
    // losing face.
    EXPECT_EQ(target(3).currentFrameLabel(), "good_end");
    EXPECT_EQ(target(25).currentFrameLabel(), "bad_end");
}

TEST_F(PickTest, TheFeatureDataSetsThePicksOfTraskellAndTheVariantOfCrandolph) {
    // The last two cases differ in the fifth field alone, 10 against 1, and that takes one pick
    // away.
    for (const auto& [feature, picks] :
         {std::pair("0;0;7;7;9;9;9;9", "5"), {"0;0;1;7;10;9;9;9", "4"}, {"0;0;1;7;1;9;9;9", "3"}}) {
        begin(TRASKELL, feature);
        EXPECT_EQ(boardText("txtPicks"), picks) << feature;
        unload();
        forgetScript();
    }
    // The first field changes the losing face: 5 gives bad0 and 2 gives bad1. A string of one
    // field has to work too.
    for (const auto& [feature, face] : {std::pair("5;1;3", "bad0_end"), {"2;1;3", "bad1_end"}, {"4", "bad0_end"}}) {
        begin(CRANDOLPH, feature);
        pick(1, -1);
        EXPECT_EQ(target(1).currentFrameLabel(), face) << feature;
        unload();
        forgetScript();
    }
}

TEST_F(PickTest, TraskellResumesWithThePicksThatAreLeft) {
    resume(TRASKELL, {{1, 100}, {2, 100}});
    EXPECT_EQ(boardText("txtPicks"), "3");
    pick(3, 0);
    EXPECT_EQ(boardText("txtPicks"), "2");
}

TEST_F(PickTest, CrandolphNumbersItsIconsThroughARestoreAndTheLastReveal) {
    resume(CRANDOLPH, {{2, 1234.6}, {3, -1}}, 2);
    const auto iconOf = [&](int number) { return target(number).child<Clip>("mcIcon").currentFrame(); };
    EXPECT_EQ(boardText("txtPicks"), "1");
    EXPECT_EQ(boardText("txtWin"), coins("1,234"));
    EXPECT_EQ(spy().count(CHeader::HIDE), 1);

    pickLast(6, 100);
    runFor(4s);
    EXPECT_EQ(boardText("txtWin"), coins("1,335"));
    EXPECT_EQ(boardText("txtPicks"), "0");
    // Winning icons are numbered in the order of opening, not by target: the restored 2 has 4, the
    // picked 6 has 5 and the revealed 1 goes on with 6. The losing 3 stands outside that run at
    // 12.
    EXPECT_THAT((std::vector{iconOf(2), iconOf(6), iconOf(1), iconOf(3)}), ElementsAre(4, 5, 6, 12));
    EXPECT_THAT((std::vector{timesPlayed("win1"), timesPlayed("lose1"), timesPlayed("select")}), ElementsAre(2, 1, 1));
}

} // namespace
} // namespace solvenna::test
