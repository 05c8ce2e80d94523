// WistraneBonus3 in the real slot: a basket for the lives, jars until the server ends the bonus, the outro and the coin
// exit.
#include "engine/games/bonus/staged/wistrane/bonus3/Wistrane3Sounds.h"
#include "engine/games/bonus/staged/wistrane/bonus3/WistraneTargets.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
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

constexpr const char* CONFIG = "test/wistrane3/config";
constexpr int BONUS_ID = 5;

// The server counts levels from one and the scene from zero, so level 1 here opens the label
// "level0".
const Value OPENING = R"({"data": {"level": 1}})"_value;
// The ids count from one while the clips count from zero: id2, the picked basket with 3 lives, is
// mcTarget1. The list is out of order and id1 holds its numbers as text, so the reading may rely
// neither on order nor on the JSON type.
const Value BASKETS = R"({"data": {"level": 2, "finishLevel": 1, "items": {
    "id2": {"value": 3, "selected": 1}, "id1": {"value": "4", "selected": "0"}, "id3": {"value": 7, "selected": 0}}}})"_value;
// A picked jar with a value above zero is a good one and raises the big jar; a picked jar with
// zero costs a life.
const Value GOOD = R"({"data": {"level": 2, "items": {"id1": {"value": 1, "selected": 1}}}})"_value;
// Each jars reply repeats the jars opened before, so the lives and the big jar can be counted from
// the newest reply alone.
const Value EMPTY = R"({"data": {"level": 2, "items": {"id1": {"value": 1, "selected": 1},
    "id2": {"value": 0, "selected": 1}}}})"_value;
// The zero given as text must cost a life just as the number does.
const Value EMPTY_AGAIN = R"({"data": {"level": 2, "items": {"id1": {"value": 1, "selected": 1},
    "id2": {"value": 0, "selected": 1}, "id3": {"value": "0", "selected": 1}}}})"_value;
// Jars 5 and 6 were left; item 9 lies outside the board of six.
const Value LAST = R"({"data": {"level": 2, "finishBonus": 1, "coins": 15, "currentWin": 15,
    "spinsMultiplier": 2, "items": {"id1": {"value": 1, "selected": 1}, "id2": {"value": 0, "selected": 1},
    "id3": {"value": 0, "selected": 1}, "id4": {"value": 0, "selected": 1}, "id9": {"value": 1, "selected": 0},
    "id5": {"value": 2, "selected": 0}, "id6": {"value": 0, "selected": 0}}}})"_value;

class WistraneBonus3Test : public BonusTest {
protected:
    WistraneBonus3Test() { addSounds(wistrane3::SoundsVO::SOUNDS(), 2s); }

    // The opening reply is queued before the bonus is entered, because entering already sends the
    // first choice. It returns without waiting for a level, so a test calls waitForLevel before it
    // picks.
    void enter(const char* config = CONFIG, const Value& opening = OPENING) {
        start(config);
        // Set before the spin, so that HUD messages sent on the way into the bonus are recorded
        // too.
        spy().onMessage = [this](const Envelope& msg) {
            if (const bool* shown = msg.as(SlotHudMessages::VISIBLE))
                hudShown.push_back(*shown);
            return 0;
        };
        scriptSpin({.bonusId = BONUS_ID});
        answer(opening);
        enterBonus();
    }

    // Takes the scene's count: 0 is the baskets and 1 the jars.
    void waitForLevel(int level) {
        waitFor([this, level] { return scene().currentLabel() == concat("level", level); }, "the level", 10s);
    }

    // Target counts from zero, so pick(0, ...) sends a choice that starts with 1. The reply is
    // queued before the press that asks for it, and the second afterwards gives the phone's rise,
    // the request and the reveal time to run. For a reply that ends the bonus, paid equals its
    // coins.
    void pick(int target, const Value& reply, double paid = 0) {
        answer(reply, paid);
        press(concat("mcTarget", target));
        runFor(1s);
    }

    const Clip& clip(std::string_view path) { return scene().child<Clip>(path); }
    const std::string& jarLabel(int jar) { return clip(concat("mcContainer1.mcTarget", jar)).currentLabel(); }
    // Gives the frame of the value clip, not the number of lives: 3 lives are frame 2.
    int basketValue(int basket) { return clip(concat("mcContainer0.mcTarget", basket, ".mcValue")).currentFrame(); }
    int livesFrame() { return clip("mcContainer1.mcLives").currentFrame(); }
    // The labels read lives_total_left, so lives_3_2 is two lives left of three.
    int livesFrameOf(std::string_view label) { return clip("mcContainer1.mcLives").frameOf(label); }
    int jarFrame() { return clip("mcContainer1.mcJar").currentFrame(); }
    // The labels count from one: level1 is the big jar before any good jar, and n good jars belong
    // to level n + 1.
    int jarFrameOf(int level) { return clip("mcContainer1.mcJar").frameOf(concat("level", level)); }

    // Grows through the whole test and is not emptied by a second enter.
    std::vector<bool> hudShown;
};

TEST_F(WistraneBonus3Test, PlaysABasketAndTheJarsToTheServersBalance) {
    enter();
    // A choice is the target plus one, then the number of the request. The opening is request 0,
    // so the basket mcTarget1 comes next as 2@1.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0"));
    waitForLevel(0);
    EXPECT_THAT(playingSounds(), Contains("bonus3_intro"));

    // On a phone the tapped basket rises first, and the level takes nothing more from the tap on.
    answer(BASKETS);
    press("mcTarget1");
    EXPECT_FALSE(canTap("mcTarget0"));
    EXPECT_THAT(playedSounds, Contains("bonus3_basket_over"));
    runFor(1s);
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@1"));
    EXPECT_THAT(playedSounds, Contains("bonus3_basket_open"));
    // The pick decides the run, not the value: the picked basket wins with 3 lives while the one
    // with 4 ends as lost.
    EXPECT_EQ(clip("mcContainer0.mcTarget1").currentLabel(), "win_end");
    EXPECT_EQ(clip("mcContainer0.mcTarget0").currentLabel(), "lose_end");
    // 3 lives show the second frame, 4 the third, and a number that a basket cannot hold the first.
    EXPECT_EQ(basketValue(1), 2);
    EXPECT_EQ(basketValue(0), 3);
    EXPECT_EQ(basketValue(2), 1);
    screenshot("wistrane3-baskets");

    // The jars come two seconds after the baskets' reveal, and take no pick before they are shown.
    runFor(1.5s);
    // The tap was 2.5 seconds ago, but the two seconds count from the reveal, which had to wait
    // for the basket to rise.
    EXPECT_FALSE(scene().has("mcContainer1"));
    waitFor([this] { return scene().has("mcContainer1"); }, "the jars");
    EXPECT_FALSE(canTap("mcTarget0"));
    waitForLevel(1);
    EXPECT_FALSE(scene().has("mcContainer0"));
    EXPECT_THAT(playedSounds, Contains("bonus3_switch_level"));
    // The total is the value of the picked basket, 3, and no jar has been opened yet.
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_3_3"));
    EXPECT_EQ(jarFrame(), jarFrameOf(1));

    pick(0, GOOD);
    EXPECT_EQ(jarLabel(0), "win_end");
    // The run for the first good jar stops one frame short of the next label. A resumed board
    // stands on the label itself, so the two cases differ by one frame.
    EXPECT_EQ(jarFrame(), jarFrameOf(2) - 1);
    EXPECT_THAT(playedSounds, Contains("bonus3_banka_win"));
    EXPECT_THAT(playedSounds, Contains("bonus3_kolba_up"));
    pick(1, EMPTY);
    EXPECT_EQ(jarLabel(1), "lose_end");
    // One empty jar among those picked: 3 - 1 leaves 2.
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_3_2"));
    EXPECT_THAT(playedSounds, Contains("bonus3_lost_life"));
    pick(2, EMPTY_AGAIN);
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_3_1"));
    pick(3, LAST, 15);
    // The last life gone shows the frame before two lives of two.
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_2_2") - 1);
    // Jars that were not picked have runs of their own, chosen by value: id5 with 2 shows a win
    // and id6 with 0 a loss. Being unpicked, id6 costs no life.
    EXPECT_EQ(jarLabel(4), "win_other_end");
    EXPECT_EQ(jarLabel(5), "lose_other_end");
    // One second after the last pick the other jars have been turned over, and the outro still has
    // to follow.
    EXPECT_FALSE(clip("mcPopup").visible());
    screenshot("wistrane3-jars");

    waitFor([this] { return canTap("btnCollect"); }, "the outro");
    runFor(1.5s);
    // The jars beside the pop-up take no pick once the server has ended the bonus.
    EXPECT_FALSE(canTap("mcTarget4"));
    EXPECT_EQ(sceneText("mcPopup.txtCoins"), "15");
    EXPECT_EQ(sceneText("mcPopup.txtBet"), MoneyFormatter::getShort(slotServer().GetCurrentBet()));
    EXPECT_EQ(sceneText("mcPopup.txtTotalWin"), MoneyFormatter::getFull(15));
    EXPECT_THAT(playedSounds, Contains("bonus3_outro"));
    // The background must have stopped by now, so this asks for the sounds still playing and not
    // for those played so far.
    EXPECT_THAT(playingSounds(), Not(Contains("bonus3_bg")));
    screenshot("wistrane3-outro");
    press("btnCollect");
    waitForExit();

    // The numbers run on across both levels, and collecting sends no choice.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@1", "1@2", "2@3", "3@4", "4@5"));
    // Taken from spinsMultiplier of the last reply.
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinMultiplier, 2);
    EXPECT_THAT(hudShown, Contains(true));
    expectSettled();
}

TEST_F(WistraneBonus3Test, AFinishWithNothingLeftToRevealStillLeadsToTheOutro) {
    enter();
    waitForLevel(0);
    // Every basket listed as picked, and one outside the board: nothing turns over, and the jars come all the same.
    pick(0, R"({"data": {"level": 2, "finishLevel": 1, "items": {"id1": {"value": 2, "selected": 1},
        "id7": {"value": 3, "selected": 0}, "id0": {"value": 3, "selected": 0}}}})"_value);
    waitForLevel(1);
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_2_2"));
    // One of the two lives is still left here: the finish comes from the server's finishBonus, not
    // from the count of lives.
    pick(0, R"({"data": {"level": 2, "finishBonus": 1, "coins": 0, "currentWin": 0,
        "items": {"id1": {"value": 0, "selected": 1}}}})"_value);
    press("btnCollect", 5s);
    waitForExit();
    // No multiplier given counts as none.
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinMultiplier, 0);
    expectSettled();
}

// The baskets take one pick: a reply to it that does not say that their level is over, or is empty, still ends it.
TEST_F(WistraneBonus3Test, ABasketReplyThatDoesNotEndTheLevelLeadsToTheJarsAllTheSame) {
    // The second reply keeps level 1 and gives a finishLevel that is not a number.
    for (const Value& reply : {R"({"data": {}})"_value,
                               R"({"data": {"level": 1, "finishLevel": "x", "items": {
                                   "id1": {"value": 2, "selected": 1}, "id2": {"value": 3, "selected": 0}}}})"_value}) {
        SCOPED_TRACE(reply.toJson());
        enter();
        waitForLevel(0);
        pick(0, reply);
        waitForLevel(1);
        pick(0, LAST, 15);
        press("btnCollect", 5s);
        waitForExit();
        // Opening, basket, jar: the third request is number 2, so the baskets asked only once.
        EXPECT_EQ(choicesSent().back(), "1@2");
        expectSettled();
        leave();
    }
}

// A level that the game does not have leads to the nearer of its two.
TEST_F(WistraneBonus3Test, AnUnknownLevelOpensTheNearerOne) {
    // The server's levels are 1 and 2: 0 is taken up to the baskets, and the text "5" down to the
    // jars.
    for (const auto& [level, shown] : std::vector<std::pair<Value, int>>{{0, 0}, {"5", 1}}) {
        SCOPED_TRACE(level.text());
        enter(CONFIG, Value::object({{"data", Value::object({{"level", level}})}}));
        waitForLevel(shown);
        pick(0, shown == 0 ? BASKETS : GOOD);
        EXPECT_EQ(choicesSent().back(), "1@1");
        leave();
    }
}

TEST_F(WistraneBonus3Test, ResumesOnTheJarsWithTheOpenedJarsAndTheLivesLeft) {
    // This answers the tap on the sixth jar further down, since resuming sends no choice of its
    // own.
    answer(R"({"data": {"level": 2, "finishBonus": 1, "coins": 8, "currentWin": 8,
        "items": {"id1": {"value": 1, "selected": 1}, "id3": {"value": 0, "selected": 1},
        "id4": {"value": 1, "selected": 1}, "id6": {"value": 0, "selected": 1}}}})"_value,
           8);
    // The history gives the total, 4 lives from the picked id2, and the items give the rest: id3
    // is empty, id1 and id4 are good. With six jars on the board id12 is passed over; counted, it
    // would raise the big jar a third step.
    resumeBonus(CONFIG, BONUS_ID, 4,
                R"({"data": {"level": 2, "history": {"level1": {"id1": {"value": 2, "selected": 0},
        "id2": {"value": 4, "selected": 1}, "id3": {"value": 3, "selected": 0}}},
        "items": {"id1": {"value": 1, "selected": 1}, "id3": {"value": "0", "selected": 1},
        "id4": {"value": 2, "selected": 1}, "id12": {"value": 1, "selected": 1}}}})"_value);
    EXPECT_EQ(scene().currentLabel(), "level1");
    EXPECT_FALSE(scene().has("mcContainer0"));
    EXPECT_EQ(jarLabel(0), "win_end");
    EXPECT_EQ(jarLabel(2), "lose_end");
    EXPECT_EQ(jarLabel(3), "win_end");
    EXPECT_EQ(jarLabel(1), "up");
    EXPECT_FALSE(canTap("mcTarget0"));
    // Four lives of which one is gone, and the big jar two steps up.
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_4_3"));
    EXPECT_EQ(jarFrame(), jarFrameOf(3));
    EXPECT_THAT(playingSounds(), Contains("bonus3_bg"));
    EXPECT_THAT(playedSounds, Not(Contains("bonus3_intro")));

    // The sixth jar is empty as well, so two of the four lives are gone.
    press("mcTarget5");
    runFor(1s);
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_4_2"));
    press("btnCollect", 10s);
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("6@4"));
    expectSettled();
}

TEST_F(WistraneBonus3Test, ABigJarFullerThanItsTopShowsItsTop) {
    Value items = Value::object();
    for (int jar = 1; jar <= 9; ++jar)
        items.set(concat("id", jar), R"({"value": 1, "selected": 1})"_value);
    const Value history = R"({"level1": {"id1": {"value": 2, "selected": 1}}})"_value;
    // The shelf configuration has more than six jars, enough for the tenth one tapped below.
    resumeBonus("test/wistrane3-shelf/config", BONUS_ID, 9,
                Value::object({{"data", Value::object({{"level", 2}, {"history", history}, {"items", items}})}}));
    // Nine good jars fill it to ten, which shows as nine, and a tenth runs up to nine again.
    EXPECT_EQ(jarFrame(), jarFrameOf(9));
    items.set("id10", R"({"value": 1, "selected": 1})"_value);
    answer(Value::object({{"data", Value::object({{"level", 2}, {"items", items}})}}));
    press("mcTarget9");
    runFor(1s);
    EXPECT_EQ(jarFrame(), jarFrameOf(9) - 1);
    leave();
}

TEST_F(WistraneBonus3Test, ResumesOnTheBasketsAllClosed) {
    // The reply marks id2 as picked although the third basket is tapped. The choice sent follows
    // the tap, 3@1, while the lives follow the reply: 3 from id2 and not 7 from id3.
    answer(BASKETS);
    resumeBonus(CONFIG, BONUS_ID, 1, OPENING);
    EXPECT_EQ(scene().currentLabel(), "level0");
    for (const int basket : {0, 1, 2})
        EXPECT_EQ(clip(concat("mcContainer0.mcTarget", basket)).currentLabel(), "up");
    press("mcTarget2");
    waitForLevel(1);
    // Without a history the lives are those of the basket just picked.
    EXPECT_EQ(livesFrame(), livesFrameOf("lives_3_3"));
    EXPECT_THAT(choicesSent(), ElementsAre("3@1"));
    leave();
}

// A run whose label is missing cannot reach its end, so the wait for it has to be given up for the
// next pick and the outro to come.
TEST_F(WistraneBonus3Test, JarsWithoutTheirRunsEndTheirWaitWithALogLine) {
    enter("test/wistrane3-bare/config");
    waitForLevel(0);
    pick(0, BASKETS);
    waitForLevel(1);
    pick(0, GOOD);
    EXPECT_TRUE(hasLogged("has no label \"win\""));
    // id5 was left with a value above zero, which asks for the win_other run.
    pick(1, LAST, 15);
    EXPECT_TRUE(hasLogged("has no label \"win_other\""));
    press("btnCollect", 10s);
    waitForExit();
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "1@1", "1@2", "2@3"));
    expectSettled();
}

TEST_F(WistraneBonus3Test, OnTheDesktopATargetFollowsThePointerAndAClickAsksAtOnce) {
    // The device type is set before the slot starts.
    startup.deviceType = DeviceType::WEB;
    enter("test/wistrane3-desktop/config");
    waitForLevel(0);
    Clip& basket = scene().child<Clip>("mcContainer0.mcTarget2");
    basket.dispatch(EventKind::RollOver);
    runFor(0.5s);
    EXPECT_EQ(basket.currentLabel(), "over");
    basket.dispatch(EventKind::RollOut);
    runFor(0.5s);
    EXPECT_EQ(basket.currentLabel(), "up");
    answer(BASKETS);
    press("mcTarget1");
    // No time is run between the press and this check: unlike on the phone, no rise comes before
    // the request.
    EXPECT_THAT(choicesSent(), ElementsAre("1@0", "2@1"));
    waitForLevel(1);
    pick(0, GOOD);
    EXPECT_EQ(jarLabel(0), "win_end");
    leave();
}

// Between 2 and 4 the frame is the lives less one; any other number falls back to frame 1, the
// same as two lives. The function is static, so no slot is started.
TEST(WistraneBasketTest, ABasketsLivesPickTheFrameOfItsValue) {
    for (const auto& [lives, frame] : std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {4, 3}, {1, 1}, {5, 1}, {0, 1}})
        EXPECT_EQ(wistrane3::TargetBacket::valueFrameOf(lives), frame) << lives;
}

// Each step goes on from where the one before it stopped, so their order matters.
TEST_F(WistraneBonus3Test, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(); },
        [&] {
            waitForLevel(0);
            answer(BASKETS);
            // A bare press instead of pick, so that the bonus is left while the basket's tap is
            // still being played.
            press("mcTarget1");
        },
        [&] { runFor(2s); },
        [&] {
            waitForLevel(1);
            pick(0, GOOD);
        },
        [&] {
            answer(LAST, 15);
            press("mcTarget1");
            // Short enough to leave during the last reveal, before the outro.
            runFor(0.1s);
        },
        [&] { runFor(3s); },
        [&] { press("btnCollect", 5s); },
    });
}

} // namespace
} // namespace solvenna::test
