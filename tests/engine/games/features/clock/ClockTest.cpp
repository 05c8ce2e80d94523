/*
 * Drives a clock meter through whole games: spins are scripted with an action and a number of
 * minutes, and the tests then read the face label, the arrow, the spin counter and the reels. An
 * action of 4 with 60 minutes fills the clock, which puts up a pop-up and runs twelve free spins
 * of its own. The other tests resume that run, cut it off by removing the module, freeze it under
 * foreign free spins, or start without the needed art. Scripts have to be queued before the spin
 * that consumes them.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/SharedFeatureTest.h"
#include "engine/games/features/clock/ClockFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"

namespace solvenna::test {
namespace {

using namespace engine;

constexpr const char* GAME = "test/clock/config";
constexpr int CLOCK_BONUS = 5;

class Clock : public SharedFeatureTest {
protected:
    static Clip& part(std::string_view name) { return asset("ClockFeature").child<Clip>(name); }
    static std::string face() { return part("clockFacePlus").currentFrameLabel(); }
    static double arrowX() { return asset("ClockFeature").child("arrow").x(); }
    // Builds the reply's "feature" object, which is an object here and not a string of fields.
    static Value clockData(int action, int minutes) {
        return Value::object({{"feature", Value::object({{"action", action}, {"minutes", minutes}})}});
    }

    void spinTo(int action, int minutes) {
        scriptSpin({.extra = clockData(action, minutes)});
        spin();
        runFor(3s);
    }
    // Returns straight after the spin, with the pop-up still to be answered. Cell 3 is sent as
    // symbol 4, so a test can tell the server's symbol from the 15 that the full clock puts there.
    void fill() {
        scriptSpin({.cells = {{3, 4}}, .bonusId = CLOCK_BONUS, .granted = 12, .extra = clockData(4, 60)});
        spin();
    }
    void startItsSpins() {
        waitFor([this] { return hudState() == SlotHudMessages::STATE_POPUP_PRESPIN; }, "the free spins' start");
        screenshot("clock-full");
        tapReels();
    }
    std::string counter() { return fieldText("ClockFeature", "clockReady.freespinsCount"); }
};

TEST_F(Clock, KeepsTheTimeOfEachBet) {
    patchReply("bets", R"({"feature": [{"bet": 10000, "minutes": 25}]})"_value);
    start(GAME);
    // The reply's bet of 10000 stands for this full bet of 100, which is why the face opens at 25
    // minutes.
    ASSERT_EQ(slotServer().GetFullBet(), 100);
    EXPECT_EQ(face(), "minutes_plus_25");
    scriptSpin({});
    spin();
    runFor(3s);
    // Works the arrow's zero back from where 25 minutes left it, 24.6 to the right. The checks
    // below then expect 30 minutes at 30 to the right and -15 minutes at 10 to the left.
    const double zeroX = arrowX() - 60 * 0.41;

    spinTo(1, 30);
    EXPECT_EQ(face(), "minutes_plus_30");
    EXPECT_NEAR(arrowX(), zeroX + 30, 0.01);
    spinTo(2, -15);
    EXPECT_EQ(face(), "minutes_minus_15");
    EXPECT_NEAR(arrowX(), zeroX - 10, 0.01);
    // Action 0 leaves the face at -15, yet its 10 minutes are kept for the bet: they show up after
    // switching to the next bet and back.
    spinTo(0, 10);
    EXPECT_EQ(face(), "minutes_minus_15");

    tap("ButtonNextBet");
    EXPECT_EQ(face(), "minutes_plus_0");
    tap("ButtonPrevBet");
    EXPECT_EQ(face(), "minutes_plus_10");
}

TEST_F(Clock, PlaysTwelveFreeSpinsWhenFull) {
    start(GAME);
    fill();
    // Steps 6 and 12 win 40 each, so the run wins both in its middle and on its last spin.
    for (int step = 1; step <= 12; ++step)
        scriptStep({.cells = {{3, 15}}, .win = step % 6 == 0 ? 40.0 : 0.0});
    EXPECT_EQ(counter(), "12");
    EXPECT_EQ(shownSymbols()[3], 15);
    // There is one clip for the three mice.
    EXPECT_EQ(std::ranges::count(shownSymbols(), 16), 1);
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);

    startItsSpins();
    runFor(0.5s);
    EXPECT_EQ(counter(), "11");
    EXPECT_FALSE(isVisible("ClockFeaturePopup") || isVisible("SlotItemAniSpecial13"));
    finishFreeSpins();
    // The 15 was for the run alone; the symbol 4 that the spin brought is back in cell 3.
    EXPECT_EQ(shownSymbols()[3], 4);
    EXPECT_EQ(face(), "minutes_plus_0");
    EXPECT_EQ(stepsSent().size(), 12U);
    expectSettled();
}

TEST_F(Clock, RemovedByTheBonusItStartsLeavesTheSpinAsItWas) {
    start(GAME);
    ClockFeature* clock = findModule<ClockFeature>();
    ASSERT_NE(clock, nullptr);
    // Takes the module out while the message is still being delivered, so its own code may be on
    // the call stack at that moment.
    spy().onMessage = [clock](const Envelope& msg) {
        if (msg.is(SlotControllerMessages::START_BONUS))
            clock->RemoveSelf();
        return 0;
    };
    fill();
    runFor(1s);
    // The spin's word of a full clock stands, and the reels keep their own symbols.
    EXPECT_EQ(slotServer().GetFeatureData()["minutes"].integer(), 60);
    EXPECT_EQ(shownSymbols()[3], 4);
}

TEST_F(Clock, OnTheDesktopInterruptsAutoSpinsAndShowsItsRunItself) {
    start(FEATURES_DESKTOP);
    press("typeBtn");
    scriptSpin({.cells = {{3, 4}}, .bonusId = CLOCK_BONUS, .granted = 12, .extra = clockData(4, 60)});
    for (int step = 1; step <= 12; ++step)
        scriptStep({.win = step == 2 ? 40.0 : 0.0});
    startAutoSpins(5);
    waitUntilVisible("ClockFeaturePopup");
    press("ButtonStart");
    waitFor([this] { return stepsSent().size() == 3; }, "the third free spin");
    EXPECT_FALSE(isVisible("FreeRotationTable"));
    finishFreeSpins();
    EXPECT_EQ(stepsSent().size(), 12U);
    EXPECT_EQ(requests("spin").size(), 1U);
    expectSettled();
}

TEST_F(Clock, FadesOutForABonusGameOnly) {
    // Has to come before the start, which reads the game's configuration. With the last bonus game
    // made a normal one, id 10 fades the clock out and id 2 leaves it alone.
    editGame([](const Xml& game) { game.child("bonus_games").children().back().setAttribute("type", "normal"); });
    start(GAME);
    const auto alphaAfter = [this](const Envelope& msg, const char* bonusId) {
        slotServer().SetBonusId(bonusId);
        send(msg);
        runFor(1s);
        return asset("ClockFeature").alpha();
    };
    EXPECT_EQ(alphaAfter(MessagesVO::START_BONUS, "2"), 1);
    EXPECT_EQ(alphaAfter(MessagesVO::START_BONUS, "10"), 0);
    EXPECT_EQ(alphaAfter(MessagesVO::END_BONUS, ""), 1);
}

TEST_F(Clock, ResumesItsFreeSpins) {
    // Two spins are left of twelve, so the run goes on with steps 11 and 12, and the 70 won
    // earlier is on display before the player continues.
    scriptRestore(CLOCK_BONUS, 11, R"({"counter": 2, "summ": 70, "gamewin": 0})"_value);
    start(GAME);
    scriptStep({.win = 30});
    scriptStep({});
    runFor(2s);
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(fieldAmount("ClockFeature", "mcSpinsWin.TxtWin"), 70);
    press("btnContinue");
    finishFreeSpins();
    EXPECT_EQ(stepsSent(), (std::vector{11, 12}));
    expectSettled();
}

TEST_F(Clock, ResumesAFillThatWasLeftAtItsPopup) {
    start(GAME);
    fill();
    runFor(1s);
    leave();

    scriptRestoredTrigger({.cells = {{3, 4}}, .bonusId = CLOCK_BONUS});
    start(GAME);
    waitUntilVisible("ClockFeaturePopup");
    EXPECT_EQ(counter(), "12");
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 12);
    EXPECT_EQ(shownSymbols()[3], 15);
}

TEST_F(Clock, IsFrozenByOtherFreeSpins) {
    start(GAME);
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2, .extra = clockData(1, 20)});
    // The 45 minutes arrive while the clock is frozen, so the face must stay at 20. The last step
    // repeats 20, and the thawed clock agrees with the server.
    scriptStep({.extra = clockData(1, 45)});
    scriptStep({.extra = clockData(0, 20)});
    beginFreeSpins();
    waitFor(MessagesVO::END_SLOTS);
    runFor(1s);
    EXPECT_TRUE(part("clockFreezing").isOnLastFrame());
    EXPECT_EQ(face(), "minutes_plus_20");
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(part("clockFreezing").currentFrame(), 1);
    EXPECT_TRUE(part("iceBlast").isOnLastFrame());
}

TEST_F(Clock, ReportsMissingArt) {
    // A bare asset without the children that the clock looks up. The game is launched without the
    // usual start, as an error is the expected outcome.
    addAsset("ClockFeature");
    launch(OSTRIVAL);
    waitFor([this] { return !eventsOf("ERROR").empty(); }, "the error");
    EXPECT_NE(eventsOf("ERROR")[0].find("Clock Feature Component is Missing"), std::string::npos);
}

} // namespace
} // namespace solvenna::test
