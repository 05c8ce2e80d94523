/*
 * Drives the slot HUD with stats and paytable messages and scripted server values, lets time run,
 * then reads the texts and the visibility of parts. Amounts change over time, so the waits belong
 * to the assertions: a check just before and one just after a moment pin when a text changes.
 * Server values are set before the message that makes the HUD show them.
 */
#include "engine/slot/controller/HideHudElementsInPaytable.h"
#include "engine/slot/controller/SlotStatsController.h"
#include "engine/slot/controller/hud/HudTest.h"
#include "engine/slot/messages/SlotPartsMessages.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using HudTexts = HudTest;
using Stats = SlotStatsController;

TEST_F(HudTexts, AWinIsShownUntilItIsCollected) {
    play();
    send(Stats::COLLECT_WININGS);
    send(Stats::SHOW_EXTRA_WININGS, 5);
    send(Stats::SHOW_EXTRA_WININGS, 7);
    // The two extra wins add up, 5 + 7 = 12, and a collect sent while this flag is true must leave
    // the 12 on show.
    send(Stats::DO_NOT_COLLECT_WINS, true);
    send(Stats::COLLECT_WININGS);
    runFor(1.1s);
    EXPECT_EQ(text("TxtWin"), "12");

    send(Stats::DO_NOT_COLLECT_WINS, false);
    startSpin();
    runFor(1s);
    // The old win outlives the start of the spin: it is still there after 1 s and gone by 1.3 s.
    EXPECT_EQ(text("TxtWin"), "12");
    runFor(0.3s);
    EXPECT_EQ(text("TxtWin"), "");
}

TEST_F(HudTexts, AnExtraWinCountsOnEveryWinText) {
    play("test/animated-win/config");
    send(Stats::COLLECT_WININGS);
    send(Stats::SHOW_EXTRA_WININGS, 5);
    send(Stats::SHOW_EXTRA_WININGS, 7);
    runFor(1.5s);
    EXPECT_EQ(text("TxtWin"), "12");
    EXPECT_EQ(text("TxtWinAnim.winTextFieldContainer.winTextField"), "WIN: " + coins("12.00"));
}

TEST_F(HudTexts, InFreeSpinsAWinLeavesTheBalanceAlone) {
    play();
    const std::string before = text("TxtBalance");
    // Cleared so that only lobby events caused by the win itself are judged below.
    lobbyEvents.clear();
    shared().IsFreeRotating = true;
    slotServer().SetWin(300);
    slotServer().SetBalance(777);
    send(Stats::SHOW_WIN_IN_TIME, 3000ms);
    runFor(2s);
    // The count takes the 3000 ms it was given: unfinished at 2 s, complete at 3.1 s.
    EXPECT_NE(text("TxtWin"), "300");
    runFor(1.1s);
    EXPECT_EQ(text("TxtWin"), "300");
    EXPECT_EQ(text("TxtBalance"), before);
    EXPECT_THAT(lobbyEvents, IsEmpty());
}

TEST_F(HudTexts, ACascadePaysStepByStep) {
    play(OMBRESK);
    slotServer().SetBalance(530);
    slotServer().FirstWin = 10;
    // The first step shows FirstWin, 10, instead of the reported 30, and keeps the other 20 out of
    // the balance: 530 - 20 = 510. The second adds its 20, giving 30 and the full 530.
    for (const auto& [reported, shown] : {std::pair{30, "10 510"}, {20, "30 530"}}) {
        slotServer().SetWin(reported);
        send(Stats::SHOW_WININGS);
        runFor(1.1s);
        EXPECT_EQ(text("TxtWin") + " " + text("TxtBalance"), shown);
    }
}

TEST_F(HudTexts, TheWinTextCanBeLentOut) {
    play();
    slotServer().SetWin(40);
    // Without a value the message lends the field out, so the win of 40 must not overwrite it.
    // With a value it takes the field back and shows that amount.
    send(Stats::USE_TXT_WIN_TEXTFIELD);
    art().child<TextField>("TxtWin").setText("borrowed");
    send(Stats::SHOW_WININGS);
    runFor(1.1s);
    EXPECT_EQ(textOf("TxtWin"), "borrowed");
    send(Stats::USE_TXT_WIN_TEXTFIELD, 25);
    EXPECT_EQ(text("TxtWin"), "25");
}

TEST_F(HudTexts, OnTheWebAmountsCarryTheCurrency) {
    startup.deviceType = DeviceType::WEB;
    play(DESKTOP);
    EXPECT_EQ(text("TxtFullBet"), coins("100"));
    screenshot("hud-desktop");
}

TEST_F(HudTexts, TheJackpotRunsUpFromBelow) {
    addAsset("Hud", R"({"children": [{"rect": [0, -80, 1280, 80], "fill": "#000"}]})");
    start(OSTRIVAL);
    art().add<TextField>("", TextFormat{}, 200, 30).setName("TxtJackpot");
    slotServer().SetJackpot(1100);
    hud().Add<Stats>(hud().hudView());
    // The field is read straight after the controller is added, before time runs: it starts at
    // 1,000 and needs up to 10.1 s to reach 1,100.
    EXPECT_EQ(text("TxtJackpot"), coins("1,000"));
    runFor(10.1s);
    EXPECT_EQ(text("TxtJackpot"), coins("1,100"));
}

TEST_F(HudTexts, PartsAreHiddenUnderThePaytableAndTheLineOnlyUnderABonus) {
    using Hiding = HideHudElementsInPaytable;
    play();
    for (const char* name : {"hudText", "BtnLinesIncDis", "bgLine"})
        art().add<Container>().setName(name);
    hud().Add<Hiding>(hud().hudView());

    send(MessagesVO::PAYTABLE_OPEN);
    EXPECT_FALSE(art().child("hudText").visible() || art().child("BtnLinesIncDis").visible());
    EXPECT_TRUE(art().child("bgLine").visible());
    // A part of the same name inside colorContainer stays visible, so only the one directly under
    // the art is affected.
    EXPECT_TRUE(art().child("colorContainer.BtnLinesIncDis").visible());
    send(Hiding::BONUS_HIDE);
    EXPECT_EQ(spy().count(FeaturePanelMessages::VISIBLE), 1);
    EXPECT_EQ(spy().count(Stats::VISIBLE), 1);

    // Closing the paytable while the bonus still hides things brings back hudText but not bgLine,
    // which waits for BONUS_SHOW.
    send(MessagesVO::PAYTABLE_CLOSE);
    EXPECT_TRUE(art().child("hudText").visible());
    EXPECT_FALSE(art().child("bgLine").visible());
    send(Hiding::BONUS_SHOW);
    EXPECT_TRUE(art().child("bgLine").visible());
}

} // namespace

} // namespace solvenna::test
