// The two-part pick games in the real slot: one pick that wins the picks of the second board, money picks until the
// server's "finish", the outro and the coin exit.
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* CONFIG = "test/twopart/config";

// What sets the three games apart. The shared tests run the same play for each of them and take
// their expectations from here.
struct Member {
    const char* className;
    int bonusId;
    const char* win;
    const char* ambient;
    const char* outro;
    /// Empty for a game without it.
    const char* changeLevel;
    /// How many replies play the win sound, of the three.
    int winSounds;
    // If set, targets show amounts divided by the current bet and the outro adds the total in
    // coins; otherwise amounts appear as the server sent them.
    bool inBets;
    // Whether an id that has no target on the board is reported in the log.
    bool logsWrongIds;
};

const Member BRIMVOLT{"BrimvoltBonus", 5,   "bonus_win", "bonus_ambient", "bonus_outro", "bonus_change_level", 3,
                      false,           true};
const Member GLIMWHORL{
    "GlimwhorlBonus", 6, "bonus_win", "bonus_ambient", "bonus_outro", "bonus_change_level", 3, true, true};
const Member OSTRIVAL_PICKS{"OstrivalBonus", 7, "win", "bonusbg", "outro", "", 2, false, false};

// The picked target shows "count", the picks it has won; the others show the item at their own
// index. With target 1 picked, it shows 2 and not its item 1, while target 0 shows 3 and target 3
// shows 2.
const Value FIRST = R"({"data": {"count": 2, "items": [3, 1, 4, 2]}})"_value;
const Value SECOND = R"({"data": {"finish": 0, "id1": {"value": 10, "selected": 1}}})"_value;
// The last reply names the earlier pick again, adds the new one as id2 and gives the unpicked
// targets their values. Ids count from 1 and targets from 0, so id4 with 1500 is mcTarget3.
const Value LAST = R"({"win": 30, "data": {"finish": 1, "sum": 30, "id1": {"value": 10, "selected": 1},
    "id2": {"value": 20, "selected": 1}, "id3": {"value": 5, "selected": 0}, "id4": {"value": 1500, "selected": 0},
    "id5": {"value": 2.5, "selected": 0}, "id6": {"value": 0.25, "selected": 0},
    "id7": {"value": 1, "selected": 0}, "id8": {"value": 1, "selected": 0}}})"_value;

class TwoPartPickTest : public BonusTest {
protected:
    TwoPartPickTest() {
        addSounds({"bonus_ambient", "bonus_intro", "bonus_outro", "bonus_win", "bonus_change_level", "bonusbg", "intro",
                   "outro", "win"});
    }

    void enter(const Member& member) {
        start(CONFIG);
        // Listens before the bonus opens, so that the message that hides the HUD on entry is
        // recorded as well as the one that brings it back.
        spy().onMessage = [this](const Envelope& msg) {
            if (const bool* shown = msg.as(SlotHudMessages::VISIBLE))
                hudShown.push_back(*shown);
            return 0;
        };
        scriptSpin({.bonusId = member.bonusId});
        enterBonus();
    }

    // Queues all three replies up front, in the order the picks will use them. The first press
    // lands on the first board and the next two on the second, though both boards use the same
    // target names. The amount paid is the reply's own sum, or 0 without one.
    void playBoth(const Value& last = LAST) {
        answer(FIRST);
        answer(SECOND);
        answer(last, last["data"]["sum"].numberOr(0));
        press("mcTarget1");
        press("mcTarget0");
        press("mcTarget1");
    }

    std::string valueOf(int target) { return sceneText(concat("mcContainer1.mcTarget", target, ".mcText.txtValue")); }
    const std::string& labelOf(std::string_view path) { return scene().child<Clip>(path).currentLabel(); }
    static std::string money(double value) { return MoneyFormatter::trimZeros(MoneyFormatter::getFull(value)); }

    std::vector<bool> hudShown;
};

class TwoPartFamilyTest : public TwoPartPickTest, public testing::WithParamInterface<Member> {
protected:
    const Member& member = GetParam();
};

// googletest finds this by the argument's type and names the game in its messages; without it a
// failure would print the bytes of the struct.
void PrintTo(const Member& member, std::ostream* out) {
    *out << member.className;
}

TEST_P(TwoPartFamilyTest, PlaysBothBoardsFromTheTriggerToTheServersBalance) {
    enter(member);
    answer(FIRST);
    press("mcTarget1");
    runFor(1.5s);
    EXPECT_EQ(sceneText("mcContainer0.mcTarget1.mcText.txtValue"), "2");
    EXPECT_EQ(sceneText("mcContainer0.mcTarget3.mcText.txtValue"), "2");
    EXPECT_EQ(sceneText("mcContainer0.mcTarget0.mcText.txtValue"), "3");
    // The first board has shown its values by now, but the second comes only later.
    EXPECT_FALSE(scene().has("mcContainer1"));

    answer(SECOND);
    press("mcTarget0");
    runFor(0.2s);
    // Two picks were won and one is used.
    EXPECT_EQ(sceneText("mcContainer1.txtPicks"), "1");
    answer(LAST, 30);
    press("mcTarget1");
    runFor(1.5s);
    // Dividing by 1 leaves the amounts unchanged, so the same checks serve the games that show
    // money.
    const double bet = member.inBets ? slotServer().CurrentBet : 1;
    EXPECT_EQ(valueOf(1), money(20 / bet));
    EXPECT_EQ(valueOf(3), money(1500 / bet));
    EXPECT_EQ(valueOf(4), money(2.5 / bet));
    EXPECT_EQ(sceneText("mcContainer1.txtPicks"), "0");
    screenshot(concat("twopart-", member.className));

    waitFor([this] { return canTap("btnCollect"); }, "the outro");
    runFor(1.5s);
    EXPECT_EQ(sceneText("popupOutro.txtTotalWin"), MoneyFormatter::getFull(30));
    if (member.inBets) {
        EXPECT_EQ(sceneText("mcContainer1.txtTotalWin"), "30");
        EXPECT_EQ(sceneText("popupOutro.txtCoins"), numberText(30 / bet));
    }
    screenshot(concat("twopart-outro-", member.className));
    press("btnCollect");
    waitForExit();

    // A target is sent by its number counted from 1, so mcTarget1 is "2" and mcTarget0 is "1". The
    // version after the @ goes up by one with each pick, across both boards.
    EXPECT_THAT(choicesSent(), ElementsAre("2@0", "1@1", "2@2"));
    EXPECT_EQ(std::ranges::count(playedSounds, member.win), member.winSounds);
    EXPECT_THAT(playedSounds, Contains(member.outro));
    if (*member.changeLevel != '\0') {
        EXPECT_EQ(std::ranges::count(playedSounds, member.changeLevel), 1);
    }
    // Hidden once and shown once: the change of boards must not touch the HUD.
    EXPECT_THAT(hudShown, ElementsAre(false, true));
    expectSettled();
}

TEST_P(TwoPartFamilyTest, ResumesOnTheSecondBoardWithTheSavedPicksAndTotal) {
    answer(LAST, 30);
    // Five picks were won and two ids are already open, so 3 are left. id2 is mcTarget1, which
    // therefore rests on the end of its opened state.
    resumeBonus(CONFIG, member.bonusId, 3,
                R"({"data": {"count": 5, "sum": 40, "id1": {"value": 10}, "id2": {"value": 30}}})"_value);
    runFor(1s);
    EXPECT_EQ(sceneText("mcContainer1.txtPicks"), "3");
    EXPECT_EQ(labelOf("mcContainer1.mcTarget1"), "good_end");
    EXPECT_EQ(scene().currentFrame(), scene().totalFrames());
    EXPECT_THAT(playingSounds(), Contains(member.ambient));
    // A resume skips the intro, so no sound with "intro" in its name may have played.
    EXPECT_THAT(playedSounds, Not(Contains(testing::HasSubstr("intro"))));
    press("mcTarget2");
    press("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("3@3"));
    expectSettled();
}

TEST_P(TwoPartFamilyTest, AFinishWithNothingLeftToTurnOverStillLeadsToTheOutro) {
    enter(member);
    // The reply names no unpicked target of the board: id30 would be target 29, which does not
    // exist. The way to the outro must therefore not depend on a target finishing its turn.
    playBoth(R"({"data": {"finish": 1, "sum": 30, "id2": {"value": 20, "selected": 1},
        "id30": {"value": 1, "selected": 0}}})"_value);
    press("btnCollect");
    waitForExit();
    // The log names the index, one less than the id in the reply.
    EXPECT_EQ(hasLogged("id \"29\" from response is wrong"), member.logsWrongIds);
    expectSettled();
}

TEST_P(TwoPartFamilyTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(member); },
        [&] {
            answer(FIRST);
            press("mcTarget1");
        },
        [&] { runFor(1.5s); },
        [&] {
            // Both replies are queued first, because the two picks follow each other without a
            // pause.
            answer(SECOND);
            answer(LAST, 30);
            press("mcTarget0");
            press("mcTarget1");
        },
        [&] { runFor(1s); },
    });
}

// The empty prefix leaves the class name as the only mark of a case. googletest needs these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TwoPartFamilyTest, testing::Values(BRIMVOLT, GLIMWHORL, OSTRIVAL_PICKS),
                         [](const auto& test) { return std::string(test.param.className); });

// A picked value appears as the clip leaves its text frame, not on the tick that brings the clip there.
TEST_F(TwoPartPickTest, APickedValueIsWrittenAsTheClipLeavesItsTextFrame) {
    enter(BRIMVOLT);
    answer(FIRST);
    answer(SECOND);
    press("mcTarget1");
    press("mcTarget0");
    // Stops on the very frame where the value is still missing; a fixed time could step over it.
    waitFor([this] { return labelOf("mcContainer1.mcTarget0") == "txt"; }, "the text frame", 3s);
    EXPECT_EQ(valueOf(0), "");
    runFrames();
    EXPECT_EQ(valueOf(0), "10");
    leave();
}

TEST_F(TwoPartPickTest, TheFirstBoardRestsTurnedOverUntilTheSecondBoardTakesPicksFromItsIntro) {
    enter(BRIMVOLT);
    answer(FIRST);
    press("mcTarget1");
    runFor(1.5s);
    // Each target turned over ends its turn, also after the first of them has moved the game on.
    for (const char* other : {"mcContainer0.mcTarget0", "mcContainer0.mcTarget2", "mcContainer0.mcTarget3"})
        EXPECT_EQ(labelOf(other), "show_other_end") << other;

    waitFor([this] { return scene().has("mcContainer1"); }, "the second board");
    // The scene has not reached the label of the second board yet, while the target already takes
    // a tap.
    EXPECT_NE(scene().currentLabel(), "part1");
    EXPECT_TRUE(canTap("mcContainer1.mcTarget0"));
    // The finish comes with the first of the two picks won, so the server's word ends the game
    // although a pick is left.
    answer(LAST, 30);
    tap("mcContainer1.mcTarget0");
    press("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("2@0", "1@1"));
    EXPECT_EQ(std::ranges::count(playedSounds, "bonus_change_level"), 1);
    expectSettled();
}

TEST_F(TwoPartPickTest, AResumeBeforeThePickRestsOnTheFirstBoard) {
    answer(FIRST);
    answer(LAST, 30);
    // Version 0 with empty data means that nothing was picked yet, so the first press below still
    // goes to the first board and is sent as "2@0".
    resumeBonus(CONFIG, BRIMVOLT.bonusId, 0, R"({"data": {}})"_value);
    EXPECT_EQ(scene().currentLabel(), "part0");
    press("mcTarget1");
    press("mcTarget1");
    press("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("2@0", "2@1"));
    // Only the board that the pick leads to changes the level.
    EXPECT_EQ(std::ranges::count(playedSounds, "bonus_change_level"), 1);
    expectSettled();
}

TEST_F(TwoPartPickTest, GlimwhorlResumesOnItsSecondBoardLabel) {
    // Version 1 with only a count is the state right after the first board's pick: both picks are
    // left and the total is 0.
    resumeBonus(CONFIG, GLIMWHORL.bonusId, 1, R"({"data": {"count": 2}})"_value);
    EXPECT_EQ(scene().currentLabel(), "part1");
    EXPECT_EQ(sceneText("mcContainer1.txtPicks"), "2");
    EXPECT_EQ(sceneText("mcContainer1.txtTotalWin"), "0");
}

TEST_F(TwoPartPickTest, GlimwhorlsTargetsShowTheirOwnDoors) {
    enter(GLIMWHORL);
    waitFor([&] { return scene().currentLabel() == "part0"; }, "the first board");
    // The doors of target n stand on frame n + 1. Target 0 alone would also pass with doors that
    // never left their first frame, so target 3 is checked on frame 4 too.
    for (const int index : {0, 3})
        EXPECT_EQ(scene().child<Clip>(concat("mcContainer0.mcTarget", index, ".mcDoors")).currentFrame(), index + 1);
}

TEST_F(TwoPartPickTest, OstrivalsHighlightsPlayOnlyWhileTheFirstBoardWaits) {
    enter(OSTRIVAL_PICKS);
    waitFor([&] { return scene().currentLabel() == "part0"; }, "the first board");
    const Clip& highlights = scene().child<Clip>("mcContainer0.mcHighlights");
    runFor(0.1s);
    EXPECT_TRUE(highlights.isPlaying());
    answer(FIRST);
    press("mcTarget1");
    runFor(0.2s);
    EXPECT_FALSE(highlights.isPlaying());
    // The highlights go back to their first frame and do not freeze wherever the pick caught them.
    EXPECT_EQ(highlights.currentFrame(), 1);
}

} // namespace
} // namespace solvenna::test
