// TobbrickBonus in the real slot: the board of sweets, the two wheels whose arrows take the won picks, and the free
// spins that they hand over to.
#include "engine/games/bonus/staged/tobbrick/TobbrickSounds.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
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

constexpr const char* CONFIG = "test/tobbrick/config";
constexpr int BONUS_ID = 5;
constexpr int SECTORS = 12;

const Value OPENING = R"({"data": {"level": 1}})"_value;
// The replies list the picks so far, so id5 comes back in the next two. They fit the press order
// mcTarget4, mcTarget0, mcTarget2, which is id5, id1, id3.
const Value FIRST_PICK = R"({"data": {"level": 1, "items": {"id5": {"value": 2, "selected": 1, "type": 0}}}})"_value;
const Value SECOND_PICK = R"({"data": {"level": 1, "items": {"id5": {"value": 2, "selected": 1},
    "id1": {"value": "2", "selected": 1}}}})"_value;
// All three picks are of kind 2, which fills that counter. The coins are the picks for the wheels'
// arrows. Item id8 has no selected field, so the reveal has to leave its target alone.
const Value LAST_PICK = R"({"data": {"level": 2, "finishLevel": 1, "coins": 2, "items": {
    "id5": {"value": 2, "selected": 1}, "id1": {"value": 2, "selected": 1}, "id3": {"value": 2, "selected": 1},
    "id2": {"value": 1, "selected": 0}, "id4": {"value": 3, "selected": 0}, "id6": {"value": 1, "selected": 0},
    "id7": {"value": 3, "selected": 0}, "id8": {"value": 1}}}})"_value;
// The two positions are the sectors where the left and right wheels stop, one of them as a string.
// The multiplier 3.7 is expected to show and to count as 3.
const Value WHEELS =
    R"({"data": {"spinsPosition": 3, "multiplierPosition": "10", "spins": 12, "spinsMultiplier": 3.7}})"_value;

// A full game sends an opening request at step 0, three picks at steps 1 to 3 and the arrows at
// step 4. The helpers follow that order, and a resumed game goes on from the step that it is
// given.
class TobbrickBonusTest : public BonusTest {
protected:
    TobbrickBonusTest() { addSounds(tobbrick::SoundsVO::SOUNDS(), 2s); }

    void enter() {
        start(CONFIG);
        scriptSpin({.bonusId = BONUS_ID});
        // The bonus sends "0@0" by itself on entry, so its reply must be queued before enterBonus.
        answer(OPENING);
        enterBonus();
    }

    // Queues the three replies first and then presses, as replies are taken in the order in which
    // they were queued. A test passes its own last reply to see how the board ends; the targets
    // are ids 5, 1 and 3, so that reply answers a pick of id3.
    void pickAll(const Value& last = LAST_PICK) {
        answer(FIRST_PICK);
        answer(SECOND_PICK);
        answer(last);
        for (const char* target : {"mcTarget4", "mcTarget0", "mcTarget2"})
            press(target);
    }

    void waitForWheels() {
        waitFor([this] { return scene().currentLabel() == "level1"; }, "the wheels", 10s);
    }

    void waitForFreeSpins() {
        waitFor([this] { return send(CExtraFreeRotationMessages::IS_LIVE) != 0; }, "the free spins", 20s);
    }

    // Both steps are scripted before the press that starts the free spins. The first leaves the
    // counter at 1; the second wins 50 and brings it to 0, which ends them.
    void playFreeSpins() {
        scriptStep({}, R"({"counter": 1})"_value);
        scriptStep({.win = 50}, R"({"counter": 0})"_value);
        press("btnStart");
        waitForExit();
        finishFreeSpins();
    }

    const Clip& clip(std::string_view path) { return scene().child<Clip>(path); }
    int frameOf(std::string_view path) { return clip(path).currentFrame(); }
    const std::string& labelOf(std::string_view path) { return clip(path).currentLabel(); }
    std::string arrow(int index) { return concat("mcContainer1.mcArrow", index); }
    // Returns the sectors on frame 2, the lit frame, in rising order. ElementsAre on the result
    // therefore also proves that no other sector is lit.
    std::vector<int> litSectors(std::string_view wheel) {
        std::vector<int> lit;
        for (int s = 0; s < SECTORS; ++s)
            if (frameOf(concat("mcContainer1.", wheel, ".mcSector", s)) == 2)
                lit.push_back(s);
        return lit;
    }
    /// How far apart two clips of the wheels part stand on the stage.
    double apart(std::string_view one, std::string_view other) {
        // A sector lies inside a turned wheel and an arrow beside it, so their own x and y belong
        // to different spaces. Stage coordinates make the two comparable.
        const Point a = clip(concat("mcContainer1.", one)).localToGlobal();
        const Point b = clip(concat("mcContainer1.", other)).localToGlobal();
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    /// The wheel's angle past its rest, from 0 to 360.
    double angleOf(std::string_view wheel) {
        // fmod keeps the sign of its first argument, so 720 is added first to lift a negative
        // rotation: -270 becomes 450 and then 90. This holds for rotations down to -720.
        return std::fmod(clip(concat("mcContainer1.", wheel)).rotation() + 720, 360);
    }
};

TEST_F(TobbrickBonusTest, PlaysFromItsTriggerThroughBothLevelsToTheFreeSpins) {
    enter();
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 1);
    EXPECT_THAT(choicesSent(), ElementsAre("0@0"));
    waitFor([this] { return scene().has("mcContainer0"); }, "the board");
    // The board is already there but still in its intro, when a tap must not count as a pick.
    EXPECT_FALSE(canTap("mcTarget0"));
    EXPECT_THAT(playingSounds(), Contains("bonus_ambient"));

    answer(FIRST_PICK);
    press("mcTarget4");
    runFor(0.5s);
    EXPECT_EQ(labelOf("mcContainer0.mcTarget4"), "win2_end");
    // Counters are numbered from 0 and kinds from 1, so kind 2 fills mcCollectedItem1.
    EXPECT_EQ(labelOf("mcContainer0.mcCollectedItem1"), "collected_2");
    EXPECT_EQ(frameOf("mcContainer0.mcCollectedItem2.mcPicks"), 3);
    EXPECT_THAT(playedSounds, Contains("bonus_select1"));
    // The same kind twice in a row: the counter runs on from its first step into its second.
    answer(SECOND_PICK);
    answer(LAST_PICK);
    // Both presses follow without a pause for the animations, so the counter gets its next step
    // while it may still be running the last one.
    press("mcTarget0");
    press("mcTarget2");
    runFor(1.5s);
    EXPECT_EQ(labelOf("mcContainer0.mcCollectedItem1"), "collected_all");
    // The counters of the kinds that were not won fade to grey; the won one keeps its colours.
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(clip(concat("mcContainer0.mcCollectedItem", item)).colorAdjust().saturation, item == 1 ? 1 : 0)
            << item;
    EXPECT_THAT(playedSounds, Contains("bonus_items_win"));
    EXPECT_EQ(labelOf("mcContainer0.mcTarget1"), "lose1_end");
    EXPECT_EQ(labelOf("mcContainer0.mcTarget5"), "lose1_end");
    EXPECT_EQ(labelOf("mcContainer0.mcTarget7"), "up") << "its item does not say that it was not picked";
    EXPECT_EQ(labelOf("mcContainer0.mcTarget3"), "lose3_end");
    screenshot("tobbrick-items");

    waitForWheels();
    EXPECT_THAT(playedSounds, Contains("bonus_intro_level2"));
    // These are the texts before the spin, not the reply's values. They must hold until the wheels
    // stop and then change to 12 and 3.
    EXPECT_EQ(sceneText("mcContainer1.txtFreespins"), "3");
    EXPECT_EQ(sceneText("mcContainer1.txtMultiplier"), "1");
    // The picks to place come from the coins of the board's last reply.
    EXPECT_EQ(sceneText("mcContainer1.mcPicksContainer.txtPicks"), "2");
    EXPECT_FALSE(isVisible("btnStart"));
    EXPECT_EQ(frameOf("mcContainer1.mcTextArea"), 1);

    // Two picks: once both are placed the other arrows are off for good, until one is taken back.
    press("mcArrow1");
    press("mcArrow4");
    runFor(0.5s);
    for (const int off : {0, 2, 3})
        EXPECT_EQ(labelOf(arrow(off)), "off_dis") << off;
    EXPECT_FALSE(canTap("mcArrow0"));
    EXPECT_TRUE(isVisible("btnStart"));
    EXPECT_EQ(frameOf("mcContainer1.mcTextArea"), 2);
    EXPECT_FALSE(isVisible("mcPicksContainer"));
    // Pressing an arrow that is on takes its pick back. That unlocks the other arrows and hides
    // the start button, since a pick is in hand again.
    press("mcArrow4");
    runFor(0.5s);
    for (const int off : {0, 2, 3, 4})
        EXPECT_EQ(labelOf(arrow(off)), "off_up") << off;
    EXPECT_FALSE(isVisible("btnStart"));
    EXPECT_EQ(frameOf("mcContainer1.mcTextArea"), 1);
    EXPECT_EQ(frameOf("mcContainer1.mcPicksContainer.mcPicks"), 2);
    EXPECT_THAT(playedSounds, Contains("bonus_button_click"));
    press("mcArrow4");
    answer(WHEELS);
    press("btnStart");
    // The request has one flag for each arrow from 0 to 4, so arrows 1 and 4 give "0,1,0,0,1".
    // Step 4 follows the opening and the three picks.
    EXPECT_EQ(choicesSent().back(), "0,1,0,0,1@4");
    // A win that the slot still holds must not be paid again by the free spins.
    slotServer().SetWin(25);

    runFor(3s);
    // Two wheels turn, but they share one spin sound; a count of 2 would mean that each had
    // started its own. The same goes for the win sound below.
    EXPECT_EQ(std::ranges::count(playingSounds(), "bonus_wheel_spin_bg"), 1);
    EXPECT_EQ(sceneText("mcContainer1.txtFreespins"), "3");
    runFor(8.5s);
    EXPECT_THAT(playingSounds(), Not(Contains("bonus_wheel_spin_bg")));
    EXPECT_EQ(std::ranges::count(playedSounds, "bonus_wheel_win"), 1);
    EXPECT_EQ(sceneText("mcContainer1.txtFreespins"), "12");
    EXPECT_EQ(sceneText("mcContainer1.txtMultiplier"), "3");
    // Arrow 1 lights 4 on from the left stop; arrow 4 lights 7 on from the right one, round the wheel.
    EXPECT_THAT(litSectors("mcLeftWheel"), ElementsAre(7));
    EXPECT_THAT(litSectors("mcRightWheel"), ElementsAre(5));
    // Each comes to rest beside the arrow that lit it, wherever the wheel stops: the player sees where a pick went.
    const double beside = 80;
    EXPECT_LT(apart("mcLeftWheel.mcSector7", "mcArrow1"), beside);
    EXPECT_LT(apart("mcRightWheel.mcSector5", "mcArrow4"), beside);
    // A sector takes 360 / 12 = 30 degrees, so stop 3 is 90 and stop 10 is 300. The ten degrees of
    // room let a wheel rest a little past the start of its sector, but well short of the next one.
    EXPECT_GE(angleOf("mcLeftWheel"), 90);
    EXPECT_LT(angleOf("mcLeftWheel"), 100);
    EXPECT_GE(angleOf("mcRightWheel"), 300);
    EXPECT_LT(angleOf("mcRightWheel"), 310);
    screenshot("tobbrick-wheels");

    waitForFreeSpins();
    // The 25 set during the spin must be gone by the time the free spins are live.
    EXPECT_EQ(slotServer().GetWin(), 0);
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_SHOW), 1);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 12);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinMultiplier, 3);
    EXPECT_THAT(playedSounds, Contains("bonus_outro"));
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "5@1", "1@2", "3@3", "0,1,0,0,1@4"));
    playFreeSpins();
    expectSettled();
}

// One count of picks for the wheels, with what the arrows show at first and what the player still
// has to press.
struct Picks {
    const char* name;
    // A Value and not an int, so that a case can give the count as a string.
    Value coins;
    const char* firstLook;
    std::vector<const char*> presses;
    // The arrow flags expected in the request, without the step.
    const char* flags;
};

class TobbrickPicksTest : public TobbrickBonusTest, public testing::WithParamInterface<Picks> {};

// However many picks the board won, the player can always start the wheels.
TEST_P(TobbrickPicksTest, AnyCountOfPicksLeadsToTheStartButton) {
    Value record = R"({"data": {"level": 2}})"_value;
    record["data"].set("coins", GetParam().coins);
    answer(WHEELS);
    resumeBonus(CONFIG, BONUS_ID, 6, record);
    // Checked before any press, as the arrows must be right from the moment the wheels are shown.
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(labelOf(arrow(a)), GetParam().firstLook) << a;
    // The trailing underscore keeps the variable from hiding the press method that the loop calls.
    for (const char* press_ : GetParam().presses)
        press(press_);
    runFor(0.5s);
    EXPECT_TRUE(isVisible("btnStart"));
    EXPECT_EQ(frameOf("mcContainer1.mcTextArea"), 2);
    EXPECT_FALSE(isVisible("mcPicksContainer"));
    // Holds for all the cases, for different reasons: with no picks, or with the one pick placed
    // elsewhere, arrow 0 is locked off; with five or more it is locked on and cannot be taken
    // back.
    EXPECT_FALSE(canTap("mcArrow0"));
    press("btnStart");
    waitForFreeSpins();
    // The whole list is compared, so this also shows that resuming on the wheels sends no request
    // before the start button.
    EXPECT_EQ(choicesSent(), std::vector<std::string>{concat(GetParam().flags, "@6")});
    playFreeSpins();
    expectSettled();
}

// Counts outside 0 to 5 are treated as the nearest end: "7" lights all five arrows and -2 behaves
// like 0, where the start button is there at once with all flags 0.
INSTANTIATE_TEST_SUITE_P(, TobbrickPicksTest,
                         testing::Values(Picks{"Five", 5, "on_up", {}, "1,1,1,1,1"},
                                         Picks{"MoreThanTheArrows", "7", "on_up", {}, "1,1,1,1,1"},
                                         Picks{"One", 1, "off_up", {"mcArrow2"}, "0,0,1,0,0"},
                                         Picks{"None", 0, "off_dis", {}, "0,0,0,0,0"},
                                         Picks{"BelowNone", -2, "off_dis", {}, "0,0,0,0,0"}),
                         [](const auto& test) { return std::string(test.param.name); });

// On art with fewer arrows than a full count, picks that the arrows can take are the player's to place; only more
// picks than arrows, or a full count, start on every arrow.
TEST_F(TobbrickBonusTest, OnThreeArrowsOnlyMorePicksThanArrowsStartOnEveryArrow) {
    struct Case {
        int coins;
        const char* firstLook;
        std::vector<const char*> presses;
    };
    // Three picks on three arrows are still placed by hand, though the result could not differ.
    // Four are more than the arrows can take and five are a full count, so both start with every
    // arrow on.
    for (const Case& c :
         {Case{3, "off_up", {"mcArrow0", "mcArrow1", "mcArrow2"}}, Case{4, "on_up", {}}, Case{5, "on_up", {}}}) {
        SCOPED_TRACE(c.coins);
        Value record = R"({"data": {"level": 2}})"_value;
        record["data"].set("coins", c.coins);
        answer(WHEELS);
        // choicesSent keeps growing over the passes of the loop. The size taken before the resume
        // is the index of this pass's first request.
        const std::size_t sentBefore = choicesSent().size();
        resumeBonus("test/tobbrick-three-arrows/config", BONUS_ID, 6, record);
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(labelOf(arrow(a)), c.firstLook) << a;
        EXPECT_EQ(isVisible("btnStart"), c.presses.empty());
        for (const char* target : c.presses)
            press(target);
        runFor(0.5s);
        EXPECT_TRUE(isVisible("btnStart"));
        press("btnStart");
        waitForFreeSpins();
        // An ASSERT, as the at() below would throw if nothing had been sent.
        ASSERT_GT(choicesSent().size(), sentBefore);
        EXPECT_EQ(choicesSent().at(sentBefore), "1,1,1@6");
        playFreeSpins();
        expectSettled();
    }
}

TEST_F(TobbrickBonusTest, ResumesOnTheBoardWithWhatWasPickedAtAnyStep) {
    // Step 0 is included because a resumed board at that step must still not behave like a fresh
    // one: no intro sound and no opening request, just the pick "1@0".
    for (const int step : {0, 4}) {
        SCOPED_TRACE(step);
        resumeBonus(CONFIG, BONUS_ID, step,
                    R"({"data": {"level": 1, "items": {"id2": {"value": 2, "selected": 1},
                        "id4": {"value": 2, "selected": 1}, "id30": {"value": 1}, "id3": {"value": 8}}}})"_value);
        EXPECT_EQ(scene().currentLabel(), "level0");
        runFor(1s);
        EXPECT_EQ(labelOf("mcContainer0.mcTarget1"), "win2_end");
        EXPECT_EQ(labelOf("mcContainer0.mcTarget3"), "win2_end");
        EXPECT_EQ(labelOf("mcContainer0.mcTarget2"), "up");
        // Two steps of one counter make one run, which rests where the third would begin.
        EXPECT_EQ(labelOf("mcContainer0.mcCollectedItem1"), "collected_3");
        // The log gives the target's index, which is the id less 1, so id30 is reported as 29. An
        // item without a target is passed over and the rest of the record is still restored.
        EXPECT_TRUE(hasLogged("tobbrick::ItemsPartContainerid \"29\" from response is wrong"));
        EXPECT_THAT(playingSounds(), Contains("bonus_ambient"));
        EXPECT_THAT(playedSounds, Not(Contains("bonus_intro")));
        answer(FIRST_PICK);
        press("mcTarget0");
        EXPECT_EQ(choicesSent().back(), concat("1@", step));
        leave();
    }
}

TEST_F(TobbrickBonusTest, ResumesOnTheWheelsWithTheRecordsPicks) {
    answer(WHEELS);
    resumeBonus(CONFIG, BONUS_ID, 3, R"({"data": {"level": 2, "coins": 1, "items": {"id1": {"value": 1}}}})"_value);
    EXPECT_EQ(scene().currentLabel(), "level1");
    EXPECT_FALSE(scene().has("mcContainer0"));
    EXPECT_EQ(sceneText("mcContainer1.mcPicksContainer.txtPicks"), "1");
    press("mcArrow3");
    press("btnStart");
    waitForFreeSpins();
    // The pick goes out at step 3, the step of the resume, and it is the sole request.
    EXPECT_EQ(choicesSent(), std::vector<std::string>{"0,0,0,1,0@3"});
}

struct OddReply {
    const char* name;
    // Replaces LAST_PICK as the reply to the third pick, which is id3.
    Value last;
    const char* logged;
};

class TobbrickOddReplyTest : public TobbrickBonusTest, public testing::WithParamInterface<OddReply> {};

// Whatever the finishing reply lacks, the board moves on to the wheels.
TEST_P(TobbrickOddReplyTest, TheBoardGoesOnWhateverTheReplyLacks) {
    enter();
    pickAll(GetParam().last);
    waitForWheels();
    EXPECT_TRUE(hasLogged(GetParam().logged)) << join(logLines(), "\n");
    answer(WHEELS);
    // Every reply of the cases has coins of 1, so one arrow is enough to bring up the start
    // button.
    press("mcArrow0");
    press("btnStart");
    waitForFreeSpins();
    EXPECT_EQ(choicesSent().back(), "1,0,0,0,0@4");
}

// The first case reveals id9, which has no target and is logged as index 8. The second does not
// list the picked id3. The third gives the pick a kind of 7 and another item a kind of 0, which
// lie on either side of the kinds 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    , TobbrickOddReplyTest,
    testing::Values(OddReply{"NothingLeftToReveal",
                             R"({"data": {"level": 2, "finishLevel": 1, "coins": 1, "items": {
                     "id3": {"value": 3, "selected": 1}, "id9": {"value": 1, "selected": 0}}}})"_value,
                             "tobbrick::ItemsPartContainerid \"8\" from response is wrong"},
                    OddReply{"NoPickedItem",
                             R"({"data": {"level": 2, "finishLevel": 1, "coins": 1, "items": {}}})"_value,
                             "does not list the picked item 3"},
                    OddReply{"UnknownKind",
                             R"({"data": {"level": 2, "finishLevel": 1, "coins": 1, "items": {
                     "id3": {"value": 7, "selected": 1}, "id2": {"value": 0, "selected": 0}}}})"_value,
                             "unknown kind 7"}),
    [](const auto& test) { return std::string(test.param.name); });

// The board's last pick ends its level: a level in the reply that names no part still leads on to the wheels, as the
// board has nothing left to pick.
TEST_F(TobbrickBonusTest, ALastPickWhoseLevelNamesNoPartLeadsOnToTheWheels) {
    // Text, a negative number and a number far beyond the range of an int: none of them can be
    // turned into a part.
    for (const Value& level : {Value("x"), Value(-1), Value(1e308)}) {
        SCOPED_TRACE(level.toJson());
        enter();
        waitFor([this] { return scene().has("mcContainer0"); }, "the board");
        // The level is changed on a clone, so that LAST_PICK keeps its own level for the other
        // passes and tests.
        Value last = LAST_PICK.clone();
        last["data"].set("level", level);
        pickAll(last);
        waitForWheels();
        EXPECT_EQ(sceneText("mcContainer1.mcPicksContainer.txtPicks"), "2");
        leave();
    }
}

TEST_F(TobbrickBonusTest, APickWithoutItsItemStillUnlocksTheBoard) {
    enter();
    // A reply that leaves out the picked item gives the target nothing to show. The board must
    // still accept the next pick, and at step 2, as the first request did go out.
    answer(R"({"data": {"level": 1, "items": {}}})"_value);
    press("mcTarget0");
    answer(SECOND_PICK);
    press("mcTarget2", 2s);
    EXPECT_THAT(choicesSent(), ElementsAre("0@0", "1@1", "3@2"));
    EXPECT_TRUE(hasLogged("does not list the picked item 1"));
}

TEST_F(TobbrickBonusTest, OnTheDesktopTheIntroLeadsIntoTheAmbienceAndMissingSoundsEndTheirWaits) {
    startup.deviceType = DeviceType::WEB;
    start("test/tobbrick-desktop/config");
    scriptSpin({.bonusId = BONUS_ID});
    answer(OPENING);
    enterBonus();
    // The pointer rolls the targets and the arrows over and out again.
    const auto hover = [this](std::string_view path) {
        sim().stage().movePointer(clip(path).localToGlobal({}));
        runFor(0.3s);
        // A copy and not a reference, as the label behind labelOf changes once the pointer moves
        // away.
        const std::string over = labelOf(path);
        sim().stage().movePointer({1, 1});
        runFor(0.3s);
        return over + " " + labelOf(path);
    };
    waitFor([this] { return canTap("mcTarget0"); }, "the board");
    EXPECT_EQ(hover("mcContainer0.mcTarget0"), "over up");
    pickAll();
    waitForWheels();
    EXPECT_EQ(hover(arrow(2)), "off_over_end off_up");
    answer(WHEELS);
    press("mcArrow0");
    press("mcArrow1");
    press("btnStart");
    waitForFreeSpins();
    // A desktop game sends neither of the two HUD messages, while the phone test counts one of
    // each.
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_HIDE), 0);
    EXPECT_EQ(spy().count(HideHudElementsMessages::BONUS_SHOW), 0);
    EXPECT_TRUE(hasLogged("bonus_intro"));
}

TEST_F(TobbrickBonusTest, CanBeLeftAtAnyStep) {
    // Each step goes on from the state that the earlier ones left, and the waits are chosen to
    // stop within the reveal, the spin and what follows. A step that moves changes what all later
    // ones cover.
    leaveAfterEachOf({
        [&] { enter(); },
        [&] {
            answer(FIRST_PICK);
            press("mcTarget4");
        },
        [&] {
            answer(SECOND_PICK);
            answer(LAST_PICK);
            press("mcTarget0");
            press("mcTarget2");
            runFor(1s);
        },
        [&] { runFor(1.5s); },
        [&] {
            waitForWheels();
            answer(WHEELS);
            press("mcArrow0");
            press("mcArrow1");
            press("btnStart");
            runFor(4s);
        },
        [&] { runFor(8s); },
        [&] { runFor(1s); },
    });
}

} // namespace
} // namespace solvenna::test
