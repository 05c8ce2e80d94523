// VormandaBonus in the real slot: picks of three colours, the three wheels that they arm, and the results.
#include "engine/games/bonus/staged/vormanda/VormandaSounds.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "support/engine/BonusTest.h"

#include <cmath>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* CONFIG = "test/vormanda/config";
constexpr int BONUS_ID = 5;

const Value OPENING = R"({"data": {"countStep": 3}})"_value;
// countStep is the number of picks left after this one. It falls from 3 in the opening to 0 in the
// last reply.
const Value FIRST_PICK = R"({"data": {"level": 1, "countStep": 2, "finishLevel": 0,
    "items": {"id1": {"value": 1, "selected": 1}}}})"_value;
const Value SECOND_PICK = R"({"data": {"level": 1, "countStep": 1, "finishLevel": 0,
    "items": {"id1": {"value": 1, "selected": 1}, "id3": {"value": 2, "selected": 1}}}})"_value;
// One pick of each colour, 1, 2 and 3, so that each of the three wheels gets one arrow. The third
// value is a string. The other five items are marked as not picked and are there for the reveal.
const Value LAST_PICK = R"({"data": {"level": 2, "countStep": 0, "finishLevel": 1, "items": {
    "id1": {"value": 1, "selected": 1}, "id3": {"value": 2, "selected": 1}, "id5": {"value": "3", "selected": 1},
    "id2": {"value": 3, "selected": 0}, "id4": {"value": 2, "selected": 0}, "id6": {"value": 3, "selected": 0},
    "id7": {"value": 1, "selected": 0}, "id8": {"value": 2, "selected": 0}}}})"_value;
// The positions are the sectors where the wheels stop. A win of 0 for red and a yellow win that
// multiplies let the results show a blank text and an "x2" beside a plain amount.
const Value WHEELS = R"({"win": 60, "data": {"bluePosition": 5, "redPosition": 0, "yellowPosition": "3",
    "blueWin": 10, "redWin": 0, "yellowWin": 2, "coins": 60}})"_value;

// A full game makes five requests: the opening at step 0, three picks at steps 1 to 3 and the
// wheels at step 4, which the wheels part sends without a press. Replies have to be queued in that
// order.
class VormandaBonusTest : public BonusTest {
protected:
    VormandaBonusTest() { addSounds(vormanda::SoundsVO::SOUNDS(), 2s); }

    void enter() {
        start(CONFIG);
        scriptSpin({.bonusId = BONUS_ID});
        answer(OPENING);
        enterBonus();
    }

    // The targets are ids 1, 3 and 5, as in the three replies. A test that passes its own last
    // reply therefore answers a pick of id5.
    void pickAll(const Value& last = LAST_PICK) {
        answer(FIRST_PICK);
        answer(SECOND_PICK);
        answer(last);
        for (const char* target : {"mcTarget0", "mcTarget2", "mcTarget4"})
            press(target);
    }

    std::string picksText() { return sceneText("mcContainer0.mcPicksPanel.txtPicks"); }
    const Clip& clip(std::string_view path) { return scene().child<Clip>(path); }
    int frameOf(std::string_view path) { return clip(path).currentFrame(); }
    const std::string& labelOf(std::string_view path) { return clip(path).currentLabel(); }
    // The 20 sectors of a wheel are read in rising order, and frame 2 is the lit one, so comparing
    // the list also proves that the others are dark.
    std::vector<int> litSectors(int wheel) {
        std::vector<int> lit;
        for (int s = 0; s < 20; ++s)
            if (frameOf(concat("mcContainer1.mcWheel", wheel, ".mcSector", s)) == 2)
                lit.push_back(s);
        return lit;
    }
    /// The wheel's angle past its rest, from 0 to 360.
    double angleOf(int wheel) {
        // The 360 is added because fmod keeps the sign of its first argument: -270 becomes 90. It
        // covers rotations down to -360.
        const double angle = std::fmod(clip(concat("mcContainer1.mcWheel", wheel)).rotation() + 360, 360);
        return angle;
    }
};

TEST_F(VormandaBonusTest, PlaysFromItsTriggerThroughItsThreePartsToTheServersBalance) {
    enter();
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 1);
    EXPECT_THAT(choicesSent(), ElementsAre("0@0"));
    // The board takes no pick during its intro, which would send a second request while one is out.
    waitFor([this] { return scene().has("mcContainer0"); }, "the board");
    EXPECT_FALSE(canTap("mcTarget0"));
    press("mcTarget0");
    // No reply to the pick has been queued yet, so the count falls from 3 to 2 on the press itself
    // and not on the server's countStep.
    EXPECT_EQ(picksText(), "2");

    answer(FIRST_PICK);
    runFor(0.5s);
    EXPECT_EQ(labelOf("mcContainer0.mcTarget0"), "win1_end");
    EXPECT_EQ(labelOf("mcContainer0.mcCollectedItem0"), "collected_1_end");
    EXPECT_THAT(playingSounds(), Contains("bonus_bg_level0"));
    answer(SECOND_PICK);
    press("mcTarget2");
    EXPECT_EQ(picksText(), "1");
    EXPECT_EQ(frameOf("mcContainer0.mcPicksPanel.mcPicksText"), 1);
    answer(LAST_PICK);
    press("mcTarget4");
    // With no picks left the panel goes away instead of showing 0.
    EXPECT_FALSE(isVisible("mcPicksPanel"));
    runFor(1s);
    EXPECT_EQ(labelOf("mcContainer0.mcCollectedItem2"), "collected_1");
    // The reveal shows each item's own colour: id2 has the value 3 and id8 the value 2.
    EXPECT_EQ(labelOf("mcContainer0.mcTarget1"), "lose3_end");
    EXPECT_EQ(labelOf("mcContainer0.mcTarget7"), "lose2_end");
    screenshot("vormanda-items");

    // The wheels part asks for its wheels as soon as it is shown, two seconds after the reveal.
    answer(WHEELS, 60);
    runFor(1.5s);
    // Four requests so far, the opening and the three picks. The wheels' one must not go out while
    // the board is still on show.
    EXPECT_EQ(choicesSent().size(), 4U);
    waitFor([this] { return choicesSent().size() == 5; }, "the wheel request", 3s);
    // The first number is the wheel and the second the arrow. Each colour was picked once, so its
    // wheel has the first arrow lit and the second one dark.
    EXPECT_EQ(frameOf("mcContainer1.mcArrow0_0"), 2);
    EXPECT_EQ(frameOf("mcContainer1.mcArrow0_1"), 1);
    EXPECT_EQ(frameOf("mcContainer1.mcArrow2_0"), 2);
    runFor(3s);
    // Three wheels turn to a single spin sound, and a single win sound follows when they stop.
    EXPECT_EQ(std::ranges::count(playingSounds(), "bonus_wheel_spin_bg"), 1);
    EXPECT_THAT(playingSounds(), Contains("bonus_bg_level0")) << "a phone keeps the board's ambience";
    EXPECT_TRUE(scene().child("mcContainer1.mcWheelAnimation0.mcSpark").visible());
    runFor(4.5s);
    EXPECT_THAT(playingSounds(), Not(Contains("bonus_wheel_spin_bg")));
    EXPECT_EQ(std::ranges::count(playedSounds, "bonus_wheel_win"), 1);
    // Blue rests on sector 5 and lights 5 + 2; red, half a sector on, lights 0 + 2; yellow lights 3 + 1.
    EXPECT_THAT(litSectors(0), ElementsAre(7));
    EXPECT_THAT(litSectors(1), ElementsAre(2));
    EXPECT_THAT(litSectors(2), ElementsAre(4));
    // A sector takes 360 / 20 = 18 degrees. Blue stops at 5 x 18 = 90, and red at 0 plus half a
    // sector, which is 9. The room of 4.5 degrees is a quarter of a sector, enough for a rest
    // slightly past the mark but not for a wrong stop.
    EXPECT_GE(angleOf(0), 90);
    EXPECT_LT(angleOf(0), 94.5);
    EXPECT_GE(angleOf(1), 9);
    EXPECT_LT(angleOf(1), 13.5);
    screenshot("vormanda-wheels");

    runFor(3s);
    // An ASSERT, since the checks below read clips of the wheels part and mean nothing once the
    // results have replaced it.
    ASSERT_FALSE(scene().has("mcContainer2"));
    EXPECT_FALSE(scene().child("mcContainer1.mcWheelAnimation0.mcSpark").visible()) << "the sparks fade once at rest";
    EXPECT_THAT(litSectors(0), ElementsAre(7)) << "through the pause before the results";
    waitFor([this] { return canTap("btnCollect"); }, "the results");
    runFor(0.5s);
    EXPECT_EQ(sceneText("mcContainer2.txtYellowWin"), "x2");
    // A win of 0 shows as an empty text, not as "0".
    EXPECT_EQ(sceneText("mcContainer2.txtRedWin"), "");
    EXPECT_EQ(sceneText("mcContainer2.txtBet"), numberText(slotServer().CurrentBet));
    EXPECT_THAT(playingSounds(), Contains("bonus_bg_level0"));
    EXPECT_THAT(playedSounds, Not(Contains(testing::HasSubstr("bonus_bg_level1"))));
    EXPECT_THAT(playedSounds, Not(Contains(testing::HasSubstr("bonus_bg_level2"))));
    std::vector<bool> hudShown;
    // The handler is set once the results are up, so it records just the HUD changes that come
    // from leaving the bonus. It holds a reference to the local hudShown and must be removed
    // before the test returns.
    spy().onMessage = [&](const Envelope& msg) {
        if (const bool* visible = msg.as(SlotHudMessages::VISIBLE))
            hudShown.push_back(*visible);
        return 0;
    };
    EXPECT_EQ(labelOf("mcContainer2.mcCollectedItem0"), "collected_1_end");
    screenshot("vormanda-results");
    // The counters run over 100 and 150 frames; the total is the coins at the bet.
    runFor(6s);
    EXPECT_EQ(sceneText("mcContainer2.txtBlueWin"), "10.00");
    // The reply's 60 coins show as 300, so a coin is worth 5 at the bet of this slot.
    EXPECT_EQ(sceneText("mcContainer2.txtTotalWin"), "300");
    press("btnCollect");
    waitForExit();

    // Target indexes 0, 2 and 4 go out as ids 1, 3 and 5. The final "1@4" is the wheel request.
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "1@1", "3@2", "5@3", "1@4"));
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_SHOW), 1);
    EXPECT_THAT(hudShown, ElementsAre(true)) << "the HUD comes back when the game is freed";
    // Removed before expectSettled, while hudShown still exists.
    spy().onMessage = nullptr;
    expectSettled();
}

TEST_F(VormandaBonusTest, OnTheDesktopEachPartHasItsIntroAndTheMissingSoundsEndTheirWaits) {
    startup.deviceType = DeviceType::WEB;
    start("test/vormanda-desktop/config");
    scriptSpin({.bonusId = BONUS_ID});
    answer(OPENING);
    enterBonus();
    // The wait is for a target that takes a tap, as the board is shown before its intro ends.
    waitFor([this] { return canTap("mcTarget0"); }, "the board");
    sim().stage().movePointer(clip("mcContainer0.mcTarget0").localToGlobal({}));
    runFor(0.3s);
    EXPECT_EQ(labelOf("mcContainer0.mcTarget0"), "over");
    EXPECT_THAT(playedSounds, Contains("bonus_over"));
    pickAll();
    answer(WHEELS, 60);
    // Neither the wheels nor the results need another press, so the collect button is the next
    // thing to wait for.
    press("btnCollect");
    waitForExit();
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 0);
    EXPECT_TRUE(hasLogged("bonus_intro_level1"));
    expectSettled();
}

// A saved game at step 6, the part that it must open in, and what it takes to play on to the end.
struct Resumed {
    const char* name;
    Value restore;
    std::string_view partShown;
    /// The replies that the rest of the game needs, and the targets to pick.
    std::vector<Value> replies;
    std::vector<const char*> picks;
    // All the requests expected after the resume. An empty list means that the bonus has to end
    // without asking the server.
    std::vector<std::string> choices;
};

class VormandaResumeTest : public VormandaBonusTest, public testing::WithParamInterface<Resumed> {};

TEST_P(VormandaResumeTest, ResumesInThePartOfTheSavedLevel) {
    const Resumed& resumed = GetParam();
    // The replies are queued before the resume because the wheels part asks at once when it is the
    // one restored. Each goes with its own win, which is 60 for WHEELS and 0 for the picks.
    for (const Value& reply : resumed.replies)
        answer(reply, reply["win"].numberOr(0));
    resumeBonus(CONFIG, BONUS_ID, 6, resumed.restore);
    EXPECT_TRUE(scene().has(resumed.partShown)) << describeStage();
    EXPECT_THAT(playedSounds, Not(Contains(testing::HasSubstr("bonus_intro"))));
    for (const char* target : resumed.picks)
        press(target);
    press("btnCollect");
    waitForExit();
    EXPECT_EQ(choicesSent(), resumed.choices);
    expectSettled();
}

// The items case has two picks left, so it sends steps 6 and 7 and the wheels at 8. The wheels
// case is restored from the board's last reply and sends just its wheel request at step 6.
INSTANTIATE_TEST_SUITE_P(
    , VormandaResumeTest,
    testing::Values(
        Resumed{"Items",
                R"({"data": {"level": 1, "countStep": 2, "items": {"id1": {"value": 1}}}})"_value,
                "mcContainer0",
                {SECOND_PICK, LAST_PICK, WHEELS},
                {"mcTarget2", "mcTarget4"},
                {"3@6", "5@7", "1@8"}},
        Resumed{"Wheels", LAST_PICK, "mcContainer1", {WHEELS}, {}, {"1@6"}},
        // No part can be rebuilt from a level of 3: the results are, from the wheels' wins that the record holds.
        Resumed{"Results",
                R"({"win": 60, "data": {"level": 3, "blueWin": 10, "redWin": 20, "yellowWin": 2, "coins": 60,
                    "items": {"id1": {"value": 1, "selected": 1}}}})"_value,
                "mcContainer2",
                {},
                {},
                {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(VormandaBonusTest, AResumedLevelPartShowsWhatWasPickedAndSendsNothing) {
    // id2 and id4 have no selected field and still count as picked here, unlike in the reveal. Two
    // items of value 1 bring the first counter to its second step, and id4 with the value 3 starts
    // the third counter. id30 has no target and must not disturb the others.
    resumeBonus(CONFIG, BONUS_ID, 2,
                R"({"data": {"level": 1, "countStep": 1, "items": {"id1": {"value": 1, "selected": 1},
                    "id2": {"value": 1}, "id4": {"value": 3}, "id30": {"value": 2}}}})"_value);
    runFor(0.5s);
    EXPECT_EQ(labelOf("mcContainer0.mcTarget1"), "win1_end");
    EXPECT_EQ(labelOf("mcContainer0.mcCollectedItem0"), "collected_2_end");
    EXPECT_EQ(labelOf("mcContainer0.mcCollectedItem2"), "collected_1");
    EXPECT_EQ(picksText(), "1");
    EXPECT_THAT(playingSounds(), Contains("bonus_bg_level0"));
    EXPECT_TRUE(choicesSent().empty());
}

TEST_F(VormandaBonusTest, ARestoreOfNoPartAndNoWheelsStartsAfresh) {
    answer(OPENING);
    // Level 0 names no part and the record holds no wins to show, so the bonus begins with its
    // opening request. The steps still go on from the saved one: 4 for the opening and 8 for the
    // wheels.
    resumeBonus(CONFIG, BONUS_ID, 4, R"({"data": {"level": 0}})"_value);
    pickAll();
    answer(WHEELS, 60);
    press("btnCollect");
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("0@4", "1@5", "3@6", "5@7", "1@8"));
    expectSettled();
}

struct OddReply {
    const char* name;
    // Stands in for LAST_PICK as the reply to the third pick, which is id5.
    Value last;
    const char* logged;
};

class VormandaOddReplyTest : public VormandaBonusTest, public testing::WithParamInterface<OddReply> {};

// Whatever the last pick's reply lacks, the board moves on to the wheels.
TEST_P(VormandaOddReplyTest, TheBoardGoesOnWhateverTheReplyLacks) {
    enter();
    pickAll(GetParam().last);
    answer(WHEELS, 60);
    press("btnCollect");
    waitForExit();
    // On a failure the whole log is printed, as the expected text alone would not show what was
    // logged in its place.
    EXPECT_TRUE(hasLogged(GetParam().logged)) << join(logLines(), "\n");
    EXPECT_EQ(choicesSent().back(), "1@4");
    expectSettled();
}

// The cases are a reveal of id9, which has no target and is logged as index 8; a reply without the
// picked id5; and colours of 7 and 0, on either side of the valid 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    , VormandaOddReplyTest,
    testing::Values(OddReply{"NothingLeftToReveal",
                             R"({"data": {"level": 2, "finishLevel": 1, "items": {"id5": {"value": 3, "selected": 1},
                     "id9": {"value": 1, "selected": 0}}}})"_value,
                             "vormanda::ItemsPartContainerid \"8\" from response is wrong"},
                    OddReply{"NoPickedItem", R"({"data": {"level": 2, "finishLevel": 1, "items": {}}})"_value,
                             "does not list the picked item 5"},
                    OddReply{"UnknownColour",
                             R"({"data": {"level": 2, "finishLevel": 1, "items": {"id5": {"value": 7, "selected": 1},
                     "id2": {"value": 0, "selected": 0}}}})"_value,
                             "unknown colour 7"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(VormandaBonusTest, TheRevealPassesOverAnItemThatDoesNotSayItWasNotPicked) {
    enter();
    pickAll(R"({"data": {"level": 2, "finishLevel": 1, "items": {"id5": {"value": 3, "selected": 1},
        "id6": {"value": 2}, "id7": {"value": 1, "selected": 0}}}})"_value);
    runFor(1s);
    EXPECT_EQ(labelOf("mcContainer0.mcTarget6"), "lose1_end");
    // id6 has a value but no selected field, so its target stays as it was while id7, marked 0, is
    // revealed.
    EXPECT_EQ(labelOf("mcContainer0.mcTarget5"), "up");
}

// The last pick's reply names no part, but it ends the board: the wheels come and ask for their spin.
TEST_F(VormandaBonusTest, ALastPickWhoseLevelNamesNoPartLeadsOnToTheWheels) {
    enter();
    // A clone, so that the change of level does not reach the shared LAST_PICK.
    Value last = LAST_PICK.clone();
    last["data"].set("level", "x");
    pickAll(last);
    answer(WHEELS, 60);
    // The fifth request is the wheels' own, which shows that the part was not just displayed but
    // also started.
    waitFor([this] { return choicesSent().size() == 5; }, "the wheel request", 5s);
    EXPECT_TRUE(scene().has("mcContainer1"));
    leave();
}

TEST_F(VormandaBonusTest, APickWithoutItsItemStillUnlocksTheBoard) {
    enter();
    answer(R"({"data": {"level": 1, "countStep": 2, "items": {}}})"_value);
    press("mcTarget0");
    answer(SECOND_PICK);
    press("mcTarget2", 2s);
    // The reply without the item does not stop the count of steps: the second pick goes out at
    // step 2.
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "1@1", "3@2"));
    EXPECT_TRUE(hasLogged("does not list the picked item 1"));
}

TEST_F(VormandaBonusTest, CanBeLeftAtAnyStep) {
    // The steps run on from one another, and the third queues the wheels' reply early because that
    // request is sent without a press during the later waits.
    leaveAfterEachOf({
        [&] { enter(); },
        [&] {
            answer(FIRST_PICK);
            press("mcTarget0");
        },
        [&] {
            answer(SECOND_PICK);
            answer(LAST_PICK);
            answer(WHEELS, 60);
            press("mcTarget2");
            press("mcTarget4");
            runFor(1s);
        },
        [&] { runFor(1.5s); },
        [&] { runFor(4s); },
        [&] { runFor(6s); },
    });
}

} // namespace
} // namespace solvenna::test
