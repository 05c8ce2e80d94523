// QuorlashBonus in the real slot: a door, then a lamp, and the free spins that they choose.
#include "engine/games/bonus/staged/quorlash/QuorlashSounds.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* CONFIG = "test/quorlash/config";
constexpr int BONUS_ID = 5;

// Item ids count from 1 and targets from 0, so the selected id2 is mcTarget1, the door that gets
// pressed for this reply. The value "3" and the mark "0" are strings, so the bonus has to read
// them just as it reads numbers.
const Value DOORS = R"({"data": {"level": 2, "finishLevel": 1, "items": {
    "id2": {"value": 1, "selected": 1}, "id1": {"value": "3", "selected": "0"}, "id3": {"value": 5, "selected": 0}}}})"_value;
// The door under history has the value 1 and the selected lamp the value 8. With the two so far
// apart, a test can tell that the door, not the lamp, gives the bonus id of the free spins.
const Value LAMPS = R"({"balance": 1000, "data": {"level": 2, "finishBonus": 1, "spins": 8, "currentWin": 0,
    "history": {"level1": {"id1": {"value": 3, "selected": 0}, "id2": {"value": 1, "selected": 1}}},
    "items": {"id1": {"value": 8, "selected": 1}, "id2": {"value": 12, "selected": 0}, "id3": {"value": 5, "selected": 0}}}})"_value;

// Tests queue a reply with answer, press a target, then check choicesSent, whose entries read item
// id, "@" and step: "2@1" is the second door at step 1. The step goes up with each pick, so a lost
// or doubled request shows in the list.
class QuorlashBonusTest : public BonusTest {
protected:
    QuorlashBonusTest() { addSounds(quorlash::SoundsVO::SOUNDS(), 2s); }

    void enter(const char* config = CONFIG) {
        start(config);
        scriptSpin({.bonusId = BONUS_ID});
        enterBonus();
    }

    // Scene labels count from 0 and the levels of the replies from 1: a reply with level 2 leads
    // to the label "level1", the lamps.
    void waitForLevel(int level) {
        waitFor([this, level] { return scene().currentLabel() == concat("level", level); }, "the level", 10s);
    }

    void waitForFreeSpins() {
        waitFor([this] { return send(CExtraFreeRotationMessages::IS_LIVE) != 0; }, "the free spins", 20s);
    }

    // The path starts at the scene. Containers come and go with the levels, so look a clip up
    // again after a level change instead of holding on to the reference.
    const Clip& clip(std::string_view path) { return scene().child<Clip>(path); }
    const std::string& labelOf(std::string_view path) { return clip(path).currentLabel(); }
    int valueFrame(int level, int target) {
        return clip(concat("mcContainer", level, ".mcTarget", target, ".mcValue")).currentFrame();
    }
};

TEST_F(QuorlashBonusTest, PlaysADoorAndALampIntoTheFreeSpinsThatTheyChose) {
    enter();
    // Entering the bonus sends no request of its own; the first one is the door's, at step 1.
    EXPECT_TRUE(choicesSent().empty());
    waitForLevel(0);
    EXPECT_THAT(playingSounds(), Contains("bonus_intro"));

    // On a phone the tapped door rises first, and the other doors take nothing from the tap on.
    answer(DOORS);
    press("mcTarget1");
    EXPECT_FALSE(canTap("mcTarget0"));
    EXPECT_THAT(playedSounds, Contains("bonus_item_over"));
    // The request waits for the door to rise on a phone, so time has to pass before choicesSent is
    // checked. The desktop test checks it straight after the press.
    runFor(1s);
    EXPECT_THAT(choicesSent(), ElementsAre("2@1"));
    EXPECT_THAT(playedSounds, Contains("bonus_win"));
    EXPECT_EQ(labelOf("mcContainer0.mcTarget1"), "win_end");
    EXPECT_EQ(labelOf("mcContainer0.mcTarget0"), "lose_end");
    EXPECT_EQ(labelOf("mcContainer0.mcTarget2"), "lose_end");
    // The value's picture, then its pick frame: 1 and 5 have the first, 3 the second.
    EXPECT_EQ(valueFrame(0, 1), 1);
    EXPECT_EQ(valueFrame(0, 0), 2);
    EXPECT_EQ(valueFrame(0, 2), 1);
    screenshot("quorlash-doors");

    // The doors stay up for a while after the reveal: 4.5 seconds after the tap the scene is still
    // on level0.
    runFor(3.5s);
    EXPECT_EQ(scene().currentLabel(), "level0");
    // The lamps take no pick during their intro.
    waitFor([this] { return scene().has("mcContainer1"); }, "the lamps");
    EXPECT_FALSE(canTap("mcTarget0"));
    waitForLevel(1);
    EXPECT_THAT(playedSounds, Contains("bonus_change_level"));
    answer(LAMPS, 0);
    press("mcTarget0");
    runFor(1s);
    EXPECT_EQ(sceneText("mcContainer1.mcTarget0.mcValue.txtValue"), "8");
    EXPECT_EQ(sceneText("mcContainer1.mcTarget1.mcValue.txtValue"), "12");
    screenshot("quorlash-lamps");

    waitForFreeSpins();
    // The id follows the door's value in the history: 1 gives "3". The count of 8 comes from spins
    // in the same reply.
    EXPECT_EQ(slotServer().GetBonusId(), "3");
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 8);
    EXPECT_TRUE(hasLogged("SetBonusId 3"));
    EXPECT_TRUE(hasLogged("FreeSpinNumber 8"));
    EXPECT_THAT(playingSounds(), Not(Contains("bonus_ambient")));
    EXPECT_THAT(choicesSent(), ElementsAre("2@1", "1@2"));
    leave();
}

struct Door {
    const char* name;
    // A default Value means that the reply has no history at all, which differs from a history in
    // which no door is marked.
    Value history;
    const char* bonusId;
};

class QuorlashDoorTest : public QuorlashBonusTest, public testing::WithParamInterface<Door> {};

// A reply that ends the bonus at once skips the lamps; the door that the history marks names the free spins.
TEST_P(QuorlashDoorTest, TheDoorOfTheHistoryNamesTheFreeSpins) {
    enter();
    waitForLevel(0);
    // The picked item has the value 2 on purpose. In the ValueOne case the history says 1 and "3"
    // is expected, so a bonus that read the items instead would give "4" and fail.
    Value reply = R"({"data": {"level": 2, "finishLevel": 1, "finishBonus": 1, "spins": 6,
        "items": {"id1": {"value": 2, "selected": 1}, "id9": {"value": 4, "selected": 0}}}})"_value;
    if (GetParam().history.exists())
        reply["data"].set("history", GetParam().history);
    answer(reply);
    press("mcTarget0");
    waitForFreeSpins();
    EXPECT_FALSE(scene().has("mcContainer1"));
    EXPECT_EQ(slotServer().GetBonusId(), GetParam().bonusId);
    leave();
}

// The expected ids are the marked door's value plus 2: 1 gives "3", 2 gives "4", and no marked
// door counts as 0 and gives "2". ValueTwo lists an unmarked door first and has its numbers as
// strings, so neither the order nor the type may matter.
INSTANTIATE_TEST_SUITE_P(
    , QuorlashDoorTest,
    testing::Values(Door{"ValueOne", R"({"level1": {"id1": {"value": 1, "selected": 1}}})"_value, "3"},
                    Door{"ValueTwo", R"({"level1": {"id3": {"value": 2, "selected": 0},
                        "id1": {"value": "2", "selected": "1"}}})"_value,
                         "4"},
                    Door{"NoPickMarked", R"({"level1": {"id1": {"value": 2, "selected": 0}}})"_value, "2"},
                    Door{"NoHistory", Value(), "2"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(QuorlashBonusTest, ADoorsPickFrameFollowsItsValue) {
    enter();
    waitForLevel(0);
    // Level stays 1 and there is no finishLevel, so the doors remain on show while their frames
    // are read.
    answer(R"({"data": {"level": 1, "items": {"id1": {"value": 4, "selected": 1}, "id2": {"value": 2, "selected": 0},
        "id3": {"value": 7, "selected": 0}}}})"_value);
    press("mcTarget0");
    runFor(1.5s);
    EXPECT_EQ(valueFrame(0, 0), 3);
    EXPECT_EQ(valueFrame(0, 1), 1);
    EXPECT_EQ(valueFrame(0, 2), 1);
}

TEST_F(QuorlashBonusTest, ResumesOnTheLampsReadyForAPick) {
    answer(LAMPS);
    // The record's door has the value 2, which would give the id "4". The LAMPS reply then brings
    // a history with the value 1, and the "3" expected at the end shows that the newer history
    // counts.
    resumeBonus(CONFIG, BONUS_ID, 3,
                R"({"data": {"level": 2, "history": {"level1": {"id1": {"value": 2, "selected": 1}}},
        "items": {"id1": {"value": 2, "selected": 1}}}})"_value);
    EXPECT_EQ(scene().currentLabel(), "level1");
    EXPECT_FALSE(scene().has("mcContainer0"));
    // The record's items mark id1 as selected, but that was the door. The first lamp must still be
    // "up" like the others.
    for (const int lamp : {0, 1, 2})
        EXPECT_EQ(labelOf(concat("mcContainer1.mcTarget", lamp)), "up");
    EXPECT_THAT(playingSounds(), Contains("bonus_ambient"));
    press("mcTarget2");
    waitForFreeSpins();
    EXPECT_THAT(choicesSent(), ElementsAre("3@3"));
    EXPECT_EQ(slotServer().GetBonusId(), "3");
    leave();
}

TEST_F(QuorlashBonusTest, ADoorWithNothingLeftToTurnOverLeavesTheLevelOpen) {
    enter();
    waitForLevel(0);
    // Apart from the pick, this reply lists just id7, which has no door to turn over. The wait for
    // the reveal must end all the same, or the second press would find the doors locked.
    answer(
        R"({"data": {"level": 1, "items": {"id1": {"value": 1, "selected": 1}, "id7": {"value": 3, "selected": 0}}}})"_value);
    press("mcTarget0");
    answer(DOORS);
    press("mcTarget1", 2s);
    runFor(0.5s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "2@2"));
}

TEST_F(QuorlashBonusTest, OnTheDesktopAClickAsksAtOnceAndTheHoverSounds) {
    // The device type has to be set before enter, which starts the game.
    startup.deviceType = DeviceType::WEB;
    enter("test/quorlash-desktop/config");
    waitForLevel(0);
    answer(DOORS);
    press("mcTarget1");
    EXPECT_THAT(choicesSent(), ElementsAre("2@1"));
    EXPECT_TRUE(hasLogged("bonus_intro"));
    waitForLevel(1);
    answer(LAMPS);
    press("mcTarget0");
    waitForFreeSpins();
    leave();
}

TEST_F(QuorlashBonusTest, CanBeLeftAtAnyStep) {
    // The steps build on one another: the second waits for a level that the first has entered, and
    // the later ones let time run from where the game then stands. Keep their order.
    leaveAfterEachOf({
        [&] { enter(); },
        [&] {
            waitForLevel(0);
            answer(DOORS);
            press("mcTarget1");
        },
        [&] { runFor(2s); },
        [&] {
            waitForLevel(1);
            answer(LAMPS);
            press("mcTarget0");
            runFor(2s);
        },
        [&] { runFor(4s); },
    });
}

} // namespace
} // namespace solvenna::test
