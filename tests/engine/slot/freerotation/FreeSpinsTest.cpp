#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/freerotation/CExtraFreeRotation.h"
#include "engine/slot/freerotation/CFreeRotationBG.h"
#include "engine/slot/freerotation/CFreeRotationResults.h"
#include "engine/slot/freerotation/CFreeSpinsInFreeSpinsFeature.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"
#include "support/engine/FeatureTest.h"

#include <numeric>

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Mode = CExtraFreeRotation;
using ExtraSpins = CFreeSpinsInFreeSpinsFeature;

class FreeSpinsTest : public FeatureTest {
protected:
    // Gives the step numbers of a complete run, counted from 1: upTo(3) is {1, 2, 3}.
    static std::vector<int> upTo(int last) {
        std::vector<int> steps(last);
        std::iota(steps.begin(), steps.end(), 1);
        return steps;
    }

    // The table shows the spins left after the one being played: the first of 8 reads "7", and the
    // final one reads "LAST SPIN" instead of "0".
    std::string counter() { return fieldText("FreeRotationTable", "TxtEnRot"); }

    // Queues the spin that wins the run and then its eight steps, of which those at index 0, 3 and
    // 6 win.
    void forceRun() {
        standIn().forceOutcome("freespins");
        for (int spin = 0; spin < 8; ++spin)
            standIn().forceOutcome(spin % 3 == 0 ? "win" : "loss");
    }

    /// Starts Ostrival and plays up to the first of so many scripted free spins, whose replies the caller adds.
    void scriptRun(int spins) {
        start(OSTRIVAL);
        // The triggering spin itself wins 100, so later totals contain it: one free spin of 30
        // makes 130.
        scriptSpin({.win = 100, .bonusId = FREE_SPINS, .granted = spins});
    }

    /// Redeems the stand-in's coupon of ten spins, and returns their key.
    std::string redeemCoupon(int gameId) {
        // The session is opened first because the request carries its key. It stays in startup, so
        // the game started afterwards uses the session that owns the coupon.
        startup.key = standIn().openSession();
        const std::string url =
            concat(*startup.server_url, "lobby/couponaccept?hash=FREESPINS&game=", gameId, "&sessionid=", startup.key);
        return Value::parse(standIn().handle({"GET", url, ""}).body)["result"]["bonusID"].text();
    }

    // Collects the number of spins each arriving share brings, in order. It takes over the spy's
    // handler and answers 0 to everything; the vector is held by reference and belongs to the
    // caller.
    void recordShares(std::vector<int>& shares) {
        spy().onMessage = [&shares](const Envelope& msg) {
            if (const int* share = msg.as(Mode::COLLECTED_SPIN_BOOM))
                shares.push_back(*share);
            return 0;
        };
    }
};

TEST_F(FreeSpinsTest, PlaysARunFromItsScattersToItsResults) {
    start(OSTRIVAL);
    forceRun();
    spin();
    const double triggerWin = slotServer().GetWin();
    // Taken after the triggering spin was paid, so the later difference is the win of the free
    // spins alone.
    const double balanceBefore = standIn().balance();
    waitFor([this] { return canTap("btnStart"); }, "the start pop-up");
    runFor(1s);
    screenshot("freespins-start");
    EXPECT_EQ(textOf("txtFreespinsCount"), "8");
    EXPECT_FALSE(isVisible("FreeRotationTable"));

    tap("btnStart");
    EXPECT_EQ(counter(), "7");
    EXPECT_FALSE(isVisible("Hud"));
    waitFor(MessagesVO::END_SLOTS);
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
    const double firstWin = slotServer().GetWin();
    // Holds the run after its first step, so that the amounts can settle and be compared before
    // the next spin changes them.
    send(Mode::PAUSE);
    runFor(1500ms);
    screenshot("freespins-win");
    EXPECT_EQ(fieldAmount("FreeRotationTable", "SpinWin"), firstWin);
    EXPECT_EQ(fieldAmount("FreeRotationTable", "TxtWin"), triggerWin + firstWin);
    send(Mode::UNPAUSE);
    // Lifting the pause does not ask for the next spin by itself; this message does.
    send(Mode::READY_TO_SPIN);
    waitFor([this] { return counter() == "LAST SPIN"; }, "the last spin", 120s);
    screenshot("freespins-last");

    waitFor(MessagesVO::END_FREE_ROTATION);
    runFor(3s);
    screenshot("freespins-results");
    const double won = standIn().balance() - balanceBefore;
    EXPECT_EQ(fieldAmount("FreeRotationResults", "TxtWinBaseGame"), triggerWin);
    EXPECT_EQ(fieldAmount("FreeRotationResults", "TxtWinBonusGame"), won);
    // The results keep the two parts separate and add them: triggering win plus the run's win.
    EXPECT_EQ(fieldAmount("FreeRotationResults", "TxtWin"), triggerWin + won);
    tap("BtnNext");
    expectSettled();
    screenshot("freespins-after");

    EXPECT_EQ(stepsSent(), upTo(8));
    // Only the spin that won the run was charged; the eight free ones were not.
    EXPECT_EQ(standIn().chargeCount(), 1);
    EXPECT_EQ(eventsOf("FREE_SPINS_END").size(), 1U);
    EXPECT_EQ(eventsOf("BONUS_FREE_SPINS_FINISH").size(), 2U);
    EXPECT_THAT(playedSounds, testing::IsSupersetOf({"FreeSpinIntro", "FreeSpinAmbient", "FreeSpinEnd"}));
    EXPECT_FALSE(findModule<CFreeRotationBG>());
}

TEST_F(FreeSpinsTest, InterruptsAutoSpinsAndPlaysASecondRunWithTheSameArt) {
    start(OSTRIVAL);
    for (int run = 1; run <= 2; ++run) {
        scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
        scriptStep({.win = 30});
        scriptStep();
        startAutoSpins(10);
        press("btnStart");
        EXPECT_EQ(counter(), "1");
        // Set by hand to a value that the end of the run has to clear, so that the second run
        // cannot inherit it.
        Mode::state().FreeSpinMultiplier = 3;
        waitFor(MessagesVO::END_FREE_ROTATION);
        tapReels();
        expectSettled();
        EXPECT_EQ(Mode::state().FreeSpinMultiplier, 0);
    }
    // Step numbers start again from 1 in the second run.
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 1, 2));
}

TEST_F(FreeSpinsTest, PlaysOnTheDesktop) {
    start(DESKTOP);
    forceRun();
    beginFreeSpins();
    runFor(3s);
    screenshot("freespins-desktop");
    finishFreeSpins();
    expectSettled();
}

TEST_F(FreeSpinsTest, ResumesAfterBeingClosedAtEveryStep) {
    start(OSTRIVAL);
    forceRun();
    spin();
    // Closed before any free spin was played, the run still offers its start button. Later
    // restarts offer btnContinue.
    start(OSTRIVAL);
    press("btnStart");
    for (int played = 1; played < 8; ++played) {
        // In turn with the reply on its way, and while the reels stop.
        played % 2 == 0 ? runFrames(1) : waitFor(MessagesVO::GOT_SPIN);
        start(OSTRIVAL);
        waitFor([this] { return canTap("btnContinue"); }, "the restore pop-up");
        screenshot("freespins-restore");
        tap("btnContinue");
        // A step counts as played once it was sent, even if its result was never shown. After
        // closing in step 1, continuing plays step 2 and leaves 7 - 1 = 6.
        EXPECT_EQ(counter(), played == 7 ? "LAST SPIN" : concat(7 - played));
    }
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(stepsSent(), upTo(8));

    // One more start shows that a finished run is not offered again.
    start(OSTRIVAL);
    runFor(3s);
    EXPECT_FALSE(findModule<Mode>());
}

TEST_F(FreeSpinsTest, LeavingInTheMiddleLeavesNothingBehind) {
    // One game is loaded and unloaded before counting, so objects that outlive a first load are
    // part of the baseline and not taken for leftovers.
    start(KASTILOO);
    unload();
    runFor(10s);
    const std::size_t objects = Object::liveCount();

    scriptRun(3);
    scriptStep({.cells = {{0, SCATTER}, {7, SCATTER}}, .win = 20, .granted = 4});
    beginFreeSpins();
    waitFor(ExtraSpins::SHOW_WINGS);
    runFor(500ms);
    // The game is unloaded while the added spins are still on their way, when clips and timers are
    // in use. The ten seconds afterwards give delayed work time to finish before objects are
    // counted.
    unload();
    runFor(10s);
    EXPECT_EQ(Object::liveCount(), objects) << Object::describeLive();

    // Free spin state is shared between games, so a different game must find it reset.
    start(KASTILOO);
    EXPECT_EQ(Mode::state().FreeSpinNumber, 0);
    EXPECT_FALSE(isVisible("FreeRotationTable") || shared().IsFreeRotating);
}

TEST_F(FreeSpinsTest, CountsSpinsByTheScattersUnlessTheServerNamesThem) {
    struct Case {
        std::vector<int> rows;
        int granted;
        std::string shown;
        Value extra{};
    };
    // Without a granted number, the nonzero rows are counted: three give 8, four 12 and five 20,
    // while one or none falls back to 8. A granted 15 overrides the three scatters.
    for (const Case& each : {Case{{1, 0, 2, 0, 3}, 0, "8"}, Case{{1, 1, 2, 0, 3}, 0, "12"},
                             Case{{1, 1, 2, 2, 3}, 0, "20"}, Case{{1, 0, 0, 0, 0}, 0, "8"},
                             Case{{1, 0, 2, 0, 3}, 15, "15"}, Case{{}, 0, "8", R"({"recursion": []})"_value}}) {
        start(OSTRIVAL);
        scriptSpin({.bonusId = FREE_SPINS, .bonusRows = each.rows, .granted = each.granted, .extra = each.extra});
        spin();
        waitFor(Mode::INITIATED);
        EXPECT_EQ(textOf("txtFreespinsCount"), each.shown);
    }
}

TEST_F(FreeSpinsTest, CountsSpinsByTheWildsOnTheOuterReels) {
    addAsset("WildFreespinsFeature");
    start(OSTRIVAL);
    // The reply grants 3, yet the pop-up shows 12: with this feature's art present, the wilds
    // decide the number.
    scriptSpin({.cells = {{0, 13}, {2, 15}, {6, 15}, {12, 14}, {13, 14}}, .bonusId = FREE_SPINS, .granted = 3});
    spin();
    waitFor(Mode::INITIATED);
    EXPECT_EQ(textOf("txtFreespinsCount"), "12");
}

TEST_F(FreeSpinsTest, AddedSpinsFlyFromTheirScattersToTheCounter) {
    start(OSTRIVAL);
    standIn().forceOutcome("freespins");
    // The second such outcome falls on the first free spin and adds 3 to the 8. Of the 11 steps it
    // is the first, which leaves ten losses to queue.
    standIn().forceOutcome("freespins");
    for (int spin = 0; spin < 10; ++spin)
        standIn().forceOutcome("loss");
    std::vector<int> shares;
    recordShares(shares);
    beginFreeSpins();
    waitFor(ExtraSpins::SHOW_WINGS);
    runFor(2200ms);
    screenshot("freespins-extra");
    // The counter stood at 7 and one of the three shares has landed, hence 8.
    EXPECT_EQ(counter(), "8");
    waitFor(MessagesVO::START_SLOTS);
    EXPECT_THAT(shares, ElementsAre(1, 1, 1));
    // All three shares make it 7 + 3 = 10, and the spin that has just started takes one off.
    EXPECT_EQ(counter(), "9");
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(stepsSent(), upTo(11));
}

// The arguments are the spins still to hand out and the symbols still to get some. Each draw must
// leave at least one spin for every later symbol, so the result is checked as a range, many times
// over.
TEST_F(FreeSpinsTest, SharesAreNeverEmptyAndAddUp) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int first = ExtraSpins::generateAddCountForOneSymbol(10, 3);
        const int second = ExtraSpins::generateAddCountForOneSymbol(10 - first, 2);
        // For example, a first share of 4 leaves 6, and the second may then be at most (9 - 4) / 2
        // = 2.
        EXPECT_TRUE(first >= 1 && first <= 4 && second >= 1 && second <= (9 - first) / 2) << first << " " << second;
    }
    // The last symbol takes all that is left. With fewer spins than symbols, 2 for 3, the share is
    // still 1 and not 0.
    EXPECT_EQ(ExtraSpins::generateAddCountForOneSymbol(5, 1), 5);
    EXPECT_EQ(ExtraSpins::generateAddCountForOneSymbol(2, 3), 1);
}

TEST_F(FreeSpinsTest, WithoutLampsOnePopupCreditsAllAddedSpins) {
    removeAsset("LampAnim");
    addAsset("collectFreespinPopup", R"({"frames": 20, "children": [
        {"name": "collectCountContainer", "children": [{"name": "collectCount", "text": ""}]}]})");
    scriptRun(1);
    // Three scatters could split the seven spins between them; without the lamp art they arrive as
    // a single share of 7.
    scriptStep({.cells = {{0, SCATTER}, {7, SCATTER}, {9, SCATTER}}, .win = 20, .granted = 7});
    std::vector<int> shares;
    recordShares(shares);
    beginFreeSpins();
    waitFor(ExtraSpins::SHOW_WINGS);
    EXPECT_EQ(textOf("collectCount"), "+7");
    waitFor(MessagesVO::START_SLOTS);
    EXPECT_THAT(shares, ElementsAre(7));
}

TEST_F(FreeSpinsTest, AddedSpinsThatCannotBeShownDoNotStallTheRun) {
    for (const bool hasLamps : {true, false}) {
        if (!hasLamps)
            removeAsset("LampAnim");
        scriptRun(1);
        // A spin is added but no scatter is placed in the reply, so there is no symbol for it to
        // fly from. The run still needs 1 + 1 = 2 replies.
        scriptStep({.win = 20, .granted = 1});
        scriptStep();
        beginFreeSpins();
        finishFreeSpins();
        expectSettled();
    }
}

TEST_F(FreeSpinsTest, ABonusWonAgainShowsItsClipOnceBeforeTheNextSpin) {
    // The clip rests on its first frame and fires its event at frame 30, before its last frame,
    // 40.
    addAsset("FreeRotationMore", R"({"frames": 40, "stop": 1, "actions": [{"frame": 30, "event": "more_free_spins"}],
        "children": [{"name": "free_spins_col_text_field", "text": ""}]})");
    scriptRun(1);
    scriptStep({.cells = {{0, SCATTER}}, .bonusId = FREE_SPINS, .granted = 1});
    scriptStep();
    beginFreeSpins();
    waitFor([this] { return isVisible("FreeRotationMore"); }, "the clip");
    EXPECT_EQ(textOf("free_spins_col_text_field"), "3");
    // While the clip is on screen the second step must not have been sent.
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    finishFreeSpins();
    EXPECT_EQ(spy().count(Mode::GO_START), 1);
    EXPECT_EQ(requests("bonus").back()["guid"].text(), "bonus1");
}

TEST_F(FreeSpinsTest, WaitsForAFeatureAndForTheLobbyEvenAfterItsLastSpin) {
    scriptRun(2);
    scriptStep();
    scriptStep();
    beginFreeSpins();
    send(Mode::PAUSE);
    runFor(8s);
    send(Mode::UNPAUSE);
    runFor(1s);
    // After eight seconds of pause and one without it, still only the first step was sent: the run
    // waits for READY_TO_SPIN.
    EXPECT_THAT(stepsSent(), ElementsAre(1));

    send(Mode::READY_TO_SPIN);
    // The lock comes after the last spin was asked for, so what it holds back here is the results
    // pop-up.
    send(MessagesVO::FROM_CLIENT_LOCK_SPACE);
    runFor(8s);
    EXPECT_FALSE(findModule<CFreeRotationResults>());
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    finishFreeSpins();
    expectSettled();
}

TEST_F(FreeSpinsTest, EndsWithoutResultsArtAndWithAFeaturesOwnOutro) {
    removeAsset("FreeRotationResults");
    removeAsset("FreeRotationTable");
    scriptRun(1);
    scriptStep({.win = 40});
    beginFreeSpins();
    // With no results art there is no button to press, and the run has to end on its own.
    waitFor(Mode::DESTROY);
    expectSettled();

    scriptSpin({.bonusId = FREE_SPINS, .granted = 1});
    scriptStep();
    // Set before the run begins. The run then stops at its end message and leaves the closing to
    // the feature, for which the test sends DESTROY; the flag is cleared with it.
    Mode::state().doNotShowResultPopup = true;
    beginFreeSpins();
    waitFor(MessagesVO::END_FREE_ROTATION);
    EXPECT_FALSE(findModule<CFreeRotationResults>());
    send(Mode::DESTROY);
    expectSettled();
    EXPECT_FALSE(Mode::state().doNotShowResultPopup);
}

TEST_F(FreeSpinsTest, ARestoredRunTakesItsCountersAndMultiplierFromTheServer) {
    addAsset("FreeRotationMultiplier", R"([{"name": "txtMultiplier", "text": ""}])");
    // Seven spins in all with 2 left means five were played, so the next steps are 6 and 7. The
    // win so far and the multiplier are shown from this reply too.
    scriptRestore(FREE_SPINS, 6, R"({"all": 7, "counter": 2, "summ": 340, "mp": 4, "data": {"feature": "a"}})"_value);
    start(OSTRIVAL);
    scriptStep();
    scriptStep();
    press("btnContinue");
    EXPECT_EQ(textOf("txtMultiplier"), "x4");
    EXPECT_EQ(fieldAmount("FreeRotationTable", "TxtWin"), 340);
    EXPECT_EQ(slotServer().GetFeatureData().text(), "a");
    finishFreeSpins();
    EXPECT_THAT(stepsSent(), ElementsAre(6, 7));
}

TEST_F(FreeSpinsTest, AStartWinClipWaitsForTheHudWhichLendsItsWinText) {
    setParam("use_txt_win_from_hud_in_free_spins", true);
    addAsset("FreeRotationWin", R"({"frames": 10, "children": [
        {"name": "free_spins_col", "children": [{"name": "free_spins_col_text_field", "text": ""}]},
        {"name": "FreeSpinCount", "frames": 3, "labels": {"_count1": 1, "_count2": 3}}]})");
    scriptRun(2);
    scriptStep({.win = 30});
    scriptStep();
    spin();
    waitFor(Mode::INITIATED);
    runFor(2s);
    EXPECT_EQ(textOf("FreeRotationWin.free_spins_col"), "2");
    // The frame label is built from the number of spins won, here 2.
    EXPECT_EQ(asset("FreeRotationWin").child<Clip>("FreeSpinCount").currentLabel(), "_count2");
    EXPECT_FALSE(isVisible("FreeRotationStart"));

    // The HUD's own start button begins the run, since the win clip replaces the usual start
    // pop-up.
    tap("ButtonStart");
    EXPECT_FALSE(isVisible("FreeRotationWin"));
    waitFor(MessagesVO::END_FREE_ROTATION);
    runFor(2s);
    // The HUD's win text carries the run's total, 100 from the triggering spin plus 30, and goes
    // back to 0 once the run is over.
    EXPECT_EQ(asset("Hud").child<TextField>("TxtWin").text(), "130");
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(fieldAmount("Hud", "TxtWin"), 0);
}

TEST_F(FreeSpinsTest, TheCommonTableHidesTheHudAndSpellsOutTheLastSpinTwice) {
    setParam("common_free_rotation_table", "added/CommonFreeRotationTable");
    // The art is 640 wide and drawn upwards from its origin. On the stage it must be stretched to
    // 1280 and end at the bottom edge, 720.
    addAsset("CommonFreeRotationTable", R"([{"rect": [0, -50, 640, 50], "fill": "#000"},
        {"name": "TxtEnRot2", "text": "", "box": [300, 40], "y": -45}])");
    scriptRun(1);
    scriptStep();
    beginFreeSpins();
    EXPECT_EQ(fieldText("CommonFreeRotationTable", "TxtEnRot2"), "LAST SPIN");
    const Rect bounds = asset("CommonFreeRotationTable").stageBounds();
    EXPECT_NEAR(bounds.width, 1280, 1);
    EXPECT_NEAR(bounds.y + bounds.height, 720, 1);
    EXPECT_FALSE(isVisible("Hud") || isVisible("FreeRotationTable"));
}

TEST_F(FreeSpinsTest, ACascadeAddsUpItsFallsBeforeTheTotalCounts) {
    startup.free_spins_id = redeemCoupon(161);
    startup.free_spins_num = 10;
    standIn().forceOutcome("cascade");
    start(OMBRESK);
    press("ButtonStart");
    send(Mode::PAUSE);
    // Waits for two falls of the same cascade. The total must still be 0 then, and takes the
    // spin's whole win only after the spin has ended.
    waitFor(SlotStatsMessages::SHOW_WININGS);
    waitFor(SlotStatsMessages::SHOW_WININGS);
    EXPECT_EQ(fieldAmount("FreeRotationTable", "TxtWin"), 0);
    waitFor(MessagesVO::END_SLOTS);
    runFor(2s);
    EXPECT_EQ(fieldAmount("FreeRotationTable", "SpinWin"), Mode::state().TotalWin);
    // A coupon run has no triggering spin, so after its first spin the total equals that spin's
    // win.
    EXPECT_EQ(fieldAmount("FreeRotationTable", "TxtWin"), Mode::state().TotalWin);
}

TEST_F(FreeSpinsTest, ARespinInsideTheRunIsOneOfItsSteps) {
    editGame([](const Xml& game) {
        // The extra bonus has to be in the game's configuration before scriptRun() starts the
        // game.
        game["bonus_games"].append(Xml::parse(R"(<game id="5" type="respin_in_fs" is_skip_all="true"/>)"));
    });
    scriptRun(3);
    scriptStep({.win = 10, .bonusId = 5});
    scriptStep({.win = 60});
    scriptStep();
    beginFreeSpins();
    finishFreeSpins();
    expectSettled();
    // The respin uses up one of the three spins granted but repeats the number of the step that
    // won it, hence 1, 1, 2.
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1, 2));
    EXPECT_EQ(spy().count(Mode::PARSE_SPIN), 1);
    EXPECT_EQ(spy().count(RespinFeatureMessages::END), 1);
}

TEST_F(FreeSpinsTest, AFriendsGiftIsFiveSpinsStartedFromTheHud) {
    startup.gift_token = "token";
    start(OSTRIVAL);
    // Five replies, each naming the spins left after it, from 4 down to 0.
    for (int left = 4; left >= 0; --left)
        scriptStep({}, Value::object({{"counter", left}}));
    runFor(2s);
    screenshot("gift-start");
    EXPECT_FALSE(isVisible("FreeRotationMultiplier"));
    press("ButtonStart");
    EXPECT_EQ(counter(), "4");
    finishFreeSpins();
    expectSettled();
    // The gift's token serves as the id of the run in its bonus request.
    EXPECT_EQ(requests("bonus").back()["guid"].text(), "token");
    EXPECT_EQ(eventsOf("FREE_SPINS_GIFT_START").size(), 1U);
    EXPECT_EQ(eventsOf("FREE_SPINS_GIFT_SPIN").size(), 1U);
}

class CouponSpinsTest : public FreeSpinsTest, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(CouponSpinsTest, PlayInEveryGameAndSurviveARestart) {
    // The id selects the game when the coupon is redeemed, and the configuration starts that same
    // game.
    const auto [gameId, config] = GetParam();
    startup.free_spins_id = redeemCoupon(gameId);
    startup.free_spins_num = 10;
    for (int spin = 0; spin < 10; ++spin)
        standIn().forceOutcome(spin % 4 == 1 ? "win" : "loss");
    start(config);
    press("ButtonStart");
    EXPECT_EQ(counter(), "9");
    // Ten spins less three leaves 7. The game is then closed as the reply to the fourth arrives.
    waitFor([this] { return counter() == "7"; }, "the third spin");
    waitFor(MessagesVO::END_SLOTS);
    screenshot(concat("gift-", gameId));
    waitFor(MessagesVO::GOT_SPIN);

    // Without the coupon in the start-up values, the restart has to find the run on the server
    // instead of beginning it again.
    startup.free_spins_id.reset();
    start(config);
    press("btnContinue");
    waitFor(MessagesVO::END_FREE_ROTATION, 200s);
    runFor(3s);
    screenshot(concat("gift-results-", gameId));
    // None of these spins is charged, so whatever the balance has gained over 20000 is the win of
    // the run.
    EXPECT_EQ(fieldAmount("GiftRotationResults", "TxtWin"), standIn().balance() - 20000);
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(stepsSent(), upTo(10));
    EXPECT_EQ(standIn().chargeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, CouponSpinsTest,
                         testing::Values(std::pair{151, SlotTest::OSTRIVAL}, std::pair{152, SlotTest::KASTILOO},
                                         std::pair{186, SlotTest::TOBBRICK}, std::pair{161, SlotTest::OMBRESK}));

} // namespace
} // namespace solvenna::test
