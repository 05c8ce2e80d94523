// The three tests that every bonus game wants: played through, resumed, and left at any step.
#include "engine/slot/bonus/ChestBonus.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(ChestBonusTest, PlaysFromItsTriggerToTheServersBalance) {
    start(CONFIG);
    scriptSpin({.win = 20, .bonusId = CHESTS});
    // Without data.finish the scene opens again after this answer, which is what allows the second
    // pick. The next answer ends the game.
    answer(R"({"win": 30})"_value);
    answer(R"({"win": 1500, "data": {"finish": 1}})"_value, 1500);

    enterBonus();
    EXPECT_THAT(playingSounds(), Contains("bonusbg"));
    press("mcChest2");
    press("mcChest3");
    // The prize counts up over 1 s, so after 1.2 s the field has reached its final amount.
    runFor(1.2s);
    EXPECT_EQ(sceneText("mcChest3.txtPrize"), coins("1,500"));
    screenshot("chests");
    waitForExit();

    // Each entry is the chest, then the step. The step starts at 0 and goes up by one with each
    // pick.
    EXPECT_THAT(choicesSent(), ElementsAre("2@0", "3@1"));
    expectSettled();
}

TEST_F(ChestBonusTest, ResumesWhereItWasLeft) {
    // The restored step is 1 and chest 2 is already open, so the pick of chest 1 must go out as
    // 1@1 and not as 1@0.
    resumeBonus(CONFIG, CHESTS, 1, R"({"data": {"opened": [2]}})"_value);
    EXPECT_FALSE(canTap("mcChest2"));

    answer(R"({"win": 70, "data": {"finish": 1}})"_value, 70);
    press("mcChest1");
    waitForExit();

    EXPECT_THAT(choicesSent(), ElementsAre("1@1"));
    expectSettled();
}

TEST_F(ChestBonusTest, AnExitWithoutABalanceOrAWinKeepsTheAccountsBalance) {
    struct Case {
        const char* reply;
        double win;
    };
    // Neither reply carries a balance, and the first has no win either, which must then count as
    // 0.
    for (const Case& each : {Case{R"({"cmd": "bonus", "data": {"finish": 1}})", 0},
                             Case{R"({"cmd": "bonus", "win": 40, "data": {"finish": 1}})", 40}}) {
        SCOPED_TRACE(each.reply);
        start(CONFIG);
        scriptSpin({.bonusId = CHESTS});
        enterBonus();
        // Read after the bonus was entered, so that what the spin itself did to the balance is
        // already included.
        const double before = engine::BonusGame::serverInterface().GetBalance();
        reply("bonus", Value::parse(each.reply));
        press("mcChest1");
        waitForExit();
        EXPECT_EQ(engine::BonusGame::serverInterface().GetBalance(), before);
        EXPECT_EQ(engine::BonusGame::serverInterface().GetWin(), each.win);
        expectSettled();
        // Each case starts the slot afresh, so the old one and its leftover script must go first.
        unload();
        forgetScript();
    }
}

TEST_F(ChestBonusTest, CanBeLeftAtAnyStep) {
    // The steps build on one another: the scene has just been entered, a pick has just been made,
    // 0.4 s have passed, and then a further 1.5 s. Leaving is thus tried before, during and after
    // the reveal.
    leaveAfterEachOf({
        [&] {
            start(CONFIG);
            scriptSpin({.bonusId = CHESTS});
            answer(R"({"win": 70, "data": {"finish": 1}})"_value, 70);
            enterBonus();
        },
        [&] { press("mcChest1"); },
        [&] { runFor(0.4s); },
        [&] { runFor(1.5s); },
    });
}

} // namespace
} // namespace solvenna::test
