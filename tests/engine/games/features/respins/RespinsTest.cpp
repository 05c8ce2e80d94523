/*
 * Plays respin bonuses against scripted replies and checks which reels start, which steps are
 * asked of the server, how often the end is announced and when the win reaches the balance. Plain
 * respins form a chain in which each one is step 1 of its own bonus, while fixed respins are a run
 * of numbered steps. Assets, parameters and configuration edits shape a game as it starts, so
 * tests set them before start(). Replies are scripted in the order in which the game will ask for
 * them.
 */
#include "engine/games/features/respins/FixedRespinFeature.h"
#include "engine/games/features/respins/RespinFeature.h"
#include "engine/games/features/single/epsworth/EpsworthFireballFeature.h"
#include "engine/slot/controller/SlotHudController.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Reels = std::vector<int>;

constexpr const char* STAGED = "test/staged/config";
constexpr const char* STAGED_SIMPLE = "test/stagedsimple/config";

class RespinsTest : public FeatureTest {
protected:
    /// Notes which reels each spin starts; none stands for all.
    void recordReels() {
        // This takes the spy's one handler, so a test that installs its own loses the record.
        // Tests call it after start(), which leaves out whatever the start itself sends.
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* reels = msg.as(MessagesVO::START_SLOTS))
                started.push_back(reels->value_or(Reels{}));
            return 0;
        };
    }

    // Counts within the current start: a test that starts two games in turn expects 1 after each.
    // The sent steps, by contrast, add up over all starts.
    int ends() { return spy().count(RespinFeature::END); }

    /// A run of three fixed respins, with the wins of its trigger and of each step.
    void scriptRun(double triggerWin, std::initializer_list<double> wins) {
        // The trigger grants three steps, so the list needs three wins, one for each step in
        // order.
        scriptSpin({.win = triggerWin, .bonusId = FIXED_RESPINS, .granted = 3});
        for (const double win : wins)
            scriptStep({.win = win});
    }

    /// A run that wins 40 on its last step, in the plain staged game and then in its Vormanda variant.
    void playWinningRunOfEachStagedGame(const std::function<void()>& check) {
        // The plain game has to come first, because the variant is chosen by an asset that stays
        // once it is added. The check must leave the game settled, as the next start follows at
        // once.
        for (const bool isVariant : {false, true}) {
            if (isVariant)
                addAsset("VormandaRespinFeature");
            start(STAGED_SIMPLE);
            scriptRun(0, {0, 0, 40});
            spin();
            check();
        }
    }

    double countedResult() {
        waitFor([this] { return canTap("btnCollect"); }, "the results");
        // The button can be tapped before the amount has reached its end, so the field is read
        // only after a pause.
        runFor(2500ms);
        return fieldAmount("RespinResults", "txtValue");
    }

    // Filled only after recordReels(), with one entry for each start of the reels.
    std::vector<Reels> started;
};

TEST_F(RespinsTest, HoldsTheReelsWithAScatterAndChainsOneKeyAtATime) {
    start(KASTILOO);
    EXPECT_THAT(eventsOf("DISABLE_BUY_BUTTON"), testing::IsEmpty());
    recordReels();
    // Cells are numbered down each reel of three rows: 4 is reel 1, row 2, and 11 is reel 3, row
    // 3. That matches the bonus rows 0 2 0 3 0 below.
    const std::map<int, int> two{{4, SCATTER}, {11, SCATTER}};
    const std::map<int, int> three{{0, SCATTER}, {4, SCATTER}, {11, SCATTER}};
    scriptSpin({.cells = two, .bonusId = RESPIN, .bonusRows = {0, 2, 0, 3, 0}});
    scriptStep({.cells = three, .win = 25, .bonusId = RESPIN, .bonusRows = {1, 2, 0, 3, 0}});
    scriptStep({.cells = three, .win = 10});
    spin();
    runFor(400ms);
    screenshot("respin");
    EXPECT_EQ(eventsOf("DISABLE_BUY_BUTTON").back(), "true");
    waitFor(RespinFeature::END);
    expectSettled();

    // The first respin holds reels 1 and 3. The new scatter on reel 0 then holds that reel as
    // well, which leaves 2 and 4.
    EXPECT_THAT(started, ElementsAre(Reels{}, Reels{0, 2, 4}, Reels{2, 4}));
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));
    // The second respin goes out under a key of its own and as step 1 again, yet the whole chain
    // announces a single end.
    EXPECT_EQ(requests("bonus").back()["guid"].text(), "bonus2");
    EXPECT_EQ(ends(), 1);
}

// A game's configuration and the step numbers that one run of its respins sends.
struct SampleRespin {
    const char* config;
    std::vector<int> steps;
};

class SampleRespinTest : public RespinsTest, public testing::WithParamInterface<SampleRespin> {
protected:
    void forceRun() {
        // Outcomes are used up in order: the trigger first, then one without a further bonus for
        // each step.
        standIn().forceOutcome("respin");
        for (std::size_t step = 0; step < GetParam().steps.size(); ++step)
            standIn().forceOutcome("plain");
        // Without a lobby, nobody would close the window of a badge or a big win.
        patchReply("spin", R"({"badges": null, "wt": null, "coupon": null})"_value);
    }
};

TEST_P(SampleRespinTest, PlaysInManualAndInAutoPlay) {
    start(GetParam().config);
    forceRun();
    startSpin();
    waitFor(RespinFeature::END);
    expectSettled();
    EXPECT_EQ(stepsSent(), GetParam().steps);

    forceRun();
    // The run uses up the first automatic spin, and this loss ends the second. Three charges in
    // all, one manual and two automatic, show that the steps themselves cost nothing.
    standIn().forceOutcome("loss");
    startAutoSpins(2);
    waitFor(RespinFeature::END);
    expectSettled();
    EXPECT_EQ(stepsSent().size(), 2 * GetParam().steps.size());
    EXPECT_EQ(standIn().chargeCount(), 3);
}

TEST_P(SampleRespinTest, ResumesAfterBeingClosedAtEveryStep) {
    start(GetParam().config);
    forceRun();
    startSpin();
    // Each pass closes the game on the reply just received, first the trigger's and then those of
    // the steps. The last step is left to play through to the end.
    for (std::size_t step = 0; step < GetParam().steps.size(); ++step) {
        waitFor(MessagesVO::GOT_SPIN);
        // Kept before the restart, since the reopened game has to show this same window.
        const std::vector<int> window = slotServer().GetWheel();
        start(GetParam().config);
        EXPECT_EQ(shownSymbols(), window);
        EXPECT_EQ(eventsOf("DISABLE_BUY_BUTTON").back(), "true");
        press("ButtonStart");
    }
    waitFor(RespinFeature::END);
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
    expectSettled();
    EXPECT_EQ(stepsSent(), GetParam().steps);
    // Only the trigger is charged, however often the game is reopened.
    EXPECT_EQ(standIn().chargeCount(), 1);
}

// The first game has a run of one step, the second a run of three, so both the single respin and
// the counted run are covered.
INSTANTIATE_TEST_SUITE_P(Games, SampleRespinTest,
                         testing::Values(SampleRespin{SlotTest::KASTILOO, {1}},
                                         SampleRespin{SlotTest::TOBBRICK, {1, 2, 3}}));

/// The respin modes that a game makes, and where they stand among its modules against the HUD.
std::vector<std::string> respinModesAroundTheHud(CVideoSlot& slot, const CModuleManager& modules) {
    std::vector<std::string> order;
    // The order of the tests matters: a fixed respin is also a RespinFeature, so asking for the
    // plain type first would report both as plain.
    for (const Ref<DisplayObject>& module : modules.children()) {
        if (module.get() == &slot.hudController())
            order.emplace_back("HUD");
        else if (dynamic_cast<const FixedRespinFeature*>(module.get()))
            order.emplace_back("fixed");
        else if (dynamic_cast<const RespinFeature*>(module.get()))
            order.emplace_back("plain");
    }
    return order;
}

TEST_F(RespinsTest, AStepRefusedForMoneyIsAskedForAgainOnceTheLobbysAlertHasGone) {
    // Bonus ids of these two games, used only for their triggers.
    constexpr int BRAMQUIST_RESPINS = 3;
    constexpr int EPSWORTH_ERUPTION = 3;
    const struct {
        const char* config;
        ScriptedSpin trigger;
        /// A go signal comes while the alert is up.
        bool goSignal = false;
    } cases[] = {
        {KASTILOO, {.cells = {{4, SCATTER}, {11, SCATTER}}, .bonusId = RESPIN, .bonusRows = {0, 2, 0, 3, 0}}},
        {"test/bramquist/config", {.cells = {{0, 3}, {2, 3}}, .bonusId = BRAMQUIST_RESPINS}, true},
        {"test/epsworth/config",
         {.cells = {{10, EpsworthFireballFeature::ERUPTION_SYMBOL}}, .bonusId = EPSWORTH_ERUPTION},
         true},
        {TOBBRICK, {.bonusId = FIXED_RESPINS, .granted = 1}, true},
    };
    for (const auto& [config, trigger, goSignal] : cases) {
        SCOPED_TRACE(config);
        start(config);
        // The requests of the earlier starts stay on record.
        const std::size_t before = stepsSent().size();
        scriptSpin(trigger);
        // The refusal is queued ahead of the step, so it answers the first request and the
        // scripted win is left for the second.
        reply("bonus", R"({"cmd": "error", "code": 1003})"_value);
        scriptStep({.win = 10});
        spin();
        runFor(5s);
        ASSERT_EQ(stepsSent().size(), before + 1);
        EXPECT_THAT(lobbyEvents, testing::Contains("MONEY_ERROR"));
        // It leaves the step to the alert's end, when the player may play again: the step is asked for once.
        if (goSignal) {
            // A go signal normally sends a step. Here it must not, or the step would go out again
            // while the alert is still up.
            send(BonusGameHolderMessages::START);
            runFor(1s);
            ASSERT_EQ(stepsSent().size(), before + 1);
        }
        send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
        waitFor([&] { return stepsSent().size() == before + 2; }, "the step asked for again");
        const std::vector<int> steps = stepsSent();
        // The refused step keeps its number: the run neither skips it nor moves on.
        EXPECT_EQ(steps[before + 1], steps[before]);
        expectSettled();
    }
}

TEST_F(RespinsTest, TheFirstRespinBonusChoosesTheModeUnlessAFeatureNeedsBothKinds) {
    // Adds a plain respin behind the game's fixed one, which stays first and so decides the mode.
    const auto plainAfter = [](const Xml& game) {
        game["bonus_games"].append(Xml::parse(R"(<game id="2" type="respin" is_skip_all="true"/>)"));
    };
    // Turns the first bonus into a plain respin and puts a fixed one at the end, which reverses
    // the order.
    const auto plainBefore = [](const Xml& game) {
        game["bonus_games"].child("game").setAttribute("type", "respin");
        game["bonus_games"].append(Xml::parse(R"(<game id="9" type="respin_fixed" is_skip_all="true"/>)"));
    };
    struct Case {
        const char* config;
        std::function<void(const Xml&)> edit;
        std::vector<std::string> modes;
    };
    // The edits add up, from one start to the next.
    const Case cases[] = {
        // Tobbrick's super wild fills a reel for plain respins beside the fixed ones.
        {TOBBRICK, nullptr, {"plain", "HUD", "fixed"}},
        {STAGED, plainAfter, {"HUD", "fixed"}},
        {STAGED, plainBefore, {"plain", "HUD"}},
    };
    for (const Case& test : cases) {
        if (test.edit)
            editGame(test.edit);
        start(test.config);
        // The position is checked as well as the kind: plain respins stand before the HUD among
        // the modules, fixed ones after it.
        EXPECT_EQ(respinModesAroundTheHud(slot(), *theEngine().ModuleManager()), test.modes) << test.config;
    }
}

TEST_F(RespinsTest, FixedRespinsHoldFullReelsAndWaitForEachWin) {
    start(TOBBRICK);
    recordReels();
    const std::map<int, int> stack{{3, WILD}, {4, WILD}, {5, WILD}, {6, WILD}, {7, WILD}};
    scriptSpin({.cells = stack, .win = 30, .bonusId = FIXED_RESPINS, .bonusRows = {0, 1, 0, 0, 0}, .granted = 3});
    scriptStep({.cells = stack});
    scriptStep({.cells = stack, .win = 20});
    scriptStep({.cells = stack});
    spin();
    runFor(500ms);
    screenshot("fixed-intro");
    // Half a second after the stop the trigger's win of 30 is still on show, and no step may have
    // been sent.
    EXPECT_THAT(stepsSent(), testing::IsEmpty());
    for (int step = 1; step <= 3; ++step) {
        waitFor(MessagesVO::GOT_SPIN);
        EXPECT_EQ(textOf("txtCurrent") + "/" + textOf("txtMax"), concat(step, "/3"));
    }
    screenshot("fixed-step");
    waitFor(RespinFeature::END);
    expectSettled();
    // Reel 1 is held through the whole run, so each step starts the same four reels.
    const Reels free{0, 2, 3, 4};
    EXPECT_THAT(started, ElementsAre(Reels{}, free, free, free));
    EXPECT_FALSE(isVisible("RespinInfo"));
}

TEST_F(RespinsTest, AFeatureRemovedByAReceiverOfItsSpinStartSendsNoStep) {
    start(TOBBRICK);
    // Found by its derived type but kept as the base, whose RemoveSelf() is called from inside the
    // message.
    RespinFeature* feature = findModule<FixedRespinFeature>();
    ASSERT_NE(feature, nullptr);
    // The paid spin starts all reels and carries no list, so the condition lets it pass. The
    // feature is removed only when its own respin starts, while that message is still being
    // delivered.
    spy().onMessage = [feature](const Envelope& msg) {
        if (const auto* reels = msg.as(MessagesVO::START_SLOTS); reels && reels->has_value())
            feature->RemoveSelf();
        return 0;
    };
    scriptSpin({.win = 30, .bonusId = FIXED_RESPINS, .bonusRows = {0, 1, 0, 0, 0}, .granted = 3});
    spin();
    runFor(3s);
    EXPECT_THAT(stepsSent(), testing::IsEmpty());
}

TEST_F(RespinsTest, TheHeaderVariantPaysWhatTheRespinsWonOnCollect) {
    start(STAGED);
    scriptRun(150, {0, 750, 0});
    spin();
    // Only the steps count here, 0 + 750 + 0; the trigger's 150 is left out.
    EXPECT_EQ(countedResult(), 750);
    screenshot("staged-extra");
    EXPECT_EQ(ends(), 1);
    EXPECT_FALSE(isVisible("RespinHeader") || isVisible("RespinBg"));
    // The 750 is still missing from the balance on the HUD while the results are open. The margin
    // of 700 only has to tell a withheld win from a paid one.
    EXPECT_LT(fieldAmount("Hud", "TxtBalance"), slotServer().GetBalance() - 700);
    tapReels();
    expectSettled();

    // Without a win in the steps no results open, and the run ends without a tap, although the
    // trigger itself won 150.
    scriptRun(150, {0, 0, 0});
    spin();
    waitFor(RespinFeature::END);
    expectSettled();
}

TEST_F(RespinsTest, InAutoPlayAGoSignalSendsOneStep) {
    // Such a bonus shows its symbols first, so a trigger without a win ends with the go signal too.
    editGame([](const Xml& game) {
        for (const Xml& bonus : game.child("bonus_games").children())
            bonus.setAttribute("is_skip_all", "false");
    });
    start(STAGED);
    scriptRun(0, {10, 20, 30});
    startAutoSpins(5);
    EXPECT_EQ(countedResult(), 60);
    tap("btnCollect");
    expectSettled();
    // Automatic play and the go signal could each send a step. Every number appearing once shows
    // that they do not both do so.
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
}

TEST_F(RespinsTest, TheHeaderVariantShowsARestoredWinAtOnce) {
    // The next step is 3 and one respin is left. The win so far is summ less gamewin, 12 - 2 = 10,
    // and the last step's 5 brings the result to 15.
    scriptRestore(FIXED_RESPINS, 3, R"({"counter": 1, "summ": 12, "gamewin": 2})"_value);
    start(STAGED);
    EXPECT_EQ(fieldAmount("ExtraRespinAnimation", "mcText.txtValue"), 10);
    scriptStep({.win = 5});
    press("ButtonStart");
    EXPECT_EQ(countedResult(), 15);
}

TEST_F(RespinsTest, ResultsOpenAfterTheSimpleWinDisplayAndAMissingIntroIsSkipped) {
    removeAsset("RespinFeature");
    // Neither game may wait for the intro that was taken away.
    playWinningRunOfEachStagedGame([this] {
        EXPECT_EQ(countedResult(), 40);
        tap("btnCollect");
        expectSettled();
    });
}

TEST_F(RespinsTest, ResultsWithoutACollectButtonPayOutByThemselves) {
    removeAsset("RespinResults");
    // The replacement has the amount but no btnCollect, so the check below settles without a tap
    // and expects exactly one end.
    addAsset("RespinResults", R"({"frames": 10, "children": [{"name": "txtValue", "text": ""}]})");
    playWinningRunOfEachStagedGame([this] {
        expectSettled();
        EXPECT_EQ(ends(), 1);
    });
}

// What a variant shows in its run. Where results is false, endsAtResults is not read.
struct Variant {
    std::string name;
    bool background;
    bool frame;
    bool results;
    /// How often END has gone out when the results show, and after Collect.
    int endsAtResults;
    int endsAtLast;
};

class RespinVariantTest : public RespinsTest, public testing::WithParamInterface<Variant> {
protected:
    // The variant is chosen by the presence of its named asset, which therefore has to be there
    // before the test calls start().
    RespinVariantTest() { addAsset(GetParam().name + "RespinFeature"); }

    std::string left() { return fieldText("FreeRotationTable", "TxtEnRot"); }
};

TEST_P(RespinVariantTest, CountsDownOnItsOwnHudAndPaysTheTotal) {
    setParam("use_new_respins_hud", true);
    start(STAGED);
    scriptRun(100, {20, 0, 300});
    startAutoSpins(5);
    waitFor([this] { return isVisible("FreeRotationTable"); }, "the respins HUD");
    EXPECT_EQ(left(), "3");
    EXPECT_EQ(isVisible("RespinBg"), GetParam().background);
    EXPECT_EQ(isVisible("RespinFrame"), GetParam().frame);
    // The number falls when a step's reply arrives: 3 stands before the first step, and the last
    // one shows words instead of 0.
    for (const char* expected : {"2", "1", "LAST SPIN"}) {
        waitFor(MessagesVO::GOT_SPIN);
        EXPECT_EQ(left(), expected);
    }
    screenshot("variant-" + GetParam().name);
    if (GetParam().results) {
        // These variants add the trigger's win to those of the steps: 100 + 20 + 0 + 300 = 420.
        EXPECT_EQ(countedResult(), 420);
        screenshot("variant-results-" + GetParam().name);
        EXPECT_EQ(ends(), GetParam().endsAtResults);
        tap("btnCollect");
    }
    expectSettled();
    EXPECT_EQ(ends(), GetParam().endsAtLast);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(isVisible("FreeRotationTable") || isVisible("RespinBg") || isVisible("RespinFrame"));
}

TEST_F(RespinsTest, OnlyResultsThatWaitForTheLastWinTakeTheRespinsLeftAway) {
    struct Case {
        double lastWin;
        bool leftShown;
    };
    // Both runs open results, as the 20 of the first step is a win either way. They differ only in
    // whether the last step has a win to show first.
    for (const Case each : {Case{300, false}, Case{0, true}}) {
        SCOPED_TRACE(each.lastWin);
        addAsset("VormandaRespinFeature");
        setParam("use_new_respins_hud", true);
        start(STAGED);
        scriptRun(100, {20, 0, each.lastWin});
        spin();
        countedResult();
        EXPECT_EQ(isVisible("TxtEnRot"), each.leftShown);
        tap("btnCollect");
        expectSettled();
        unload();
    }
}

TEST_F(RespinsTest, CollectReleasesTheBalanceBeforeTheGamesHudComesBack) {
    addAsset("VormandaRespinFeature");
    setParam("use_new_respins_hud", true);
    start(STAGED);
    // Notes the lock at each moment the HUD is told to show itself. The handler is set after
    // start(), so the HUD's first appearance is not among them.
    std::vector<bool> lockedAtHud;
    spy().onMessage = [&](const Envelope& msg) {
        if (const bool* shown = msg.as(SlotHudMessages::VISIBLE); shown && *shown)
            lockedAtHud.push_back(shared().isLockBalance);
        return 0;
    };
    scriptRun(100, {20, 0, 300});
    spin();
    countedResult();
    tap("btnCollect");
    expectSettled();
    // One entry, and unlocked: with the opposite order the HUD would come back while the balance
    // was still held.
    EXPECT_THAT(lockedAtHud, ElementsAre(false));
}

TEST_F(RespinsTest, AStagedRunLeavesThePlainRespinOfItsGameAlone) {
    // A game has both kinds only where a feature plays in plain respins beside fixed ones.
    addAsset("TobbrickFreezedSymbols");
    for (const bool isVariant : {false, true}) {
        if (isVariant)
            addAsset("VormandaRespinFeature");
        editGame([](const Xml& game) {
            const Xml entry = game["bonus_games"].append("game");
            entry.setAttribute("id", "3");
            entry.setAttribute("type", "respin");
            entry.setAttribute("is_skip_all", "true");
        });
        start(STAGED);
        // Steps of the earlier pass stay on record, so the comparison below begins at this offset.
        const std::size_t sentBefore = stepsSent().size();
        scriptSpin({.bonusId = RESPIN, .bonusRows = {0, 2, 0, 3, 0}});
        scriptStep({.win = 10});
        spin();
        waitFor(RespinFeature::END);
        expectSettled();
        // A plain respin must not take over the staged run's hold on the balance: its win shows on
        // the HUD without any Collect.
        EXPECT_FALSE(shared().isLockBalance) << isVariant;
        EXPECT_EQ(fieldAmount("Hud", "TxtBalance"), slotServer().GetBalance()) << isVariant;

        scriptRun(0, {0, 0, 40});
        spin();
        EXPECT_EQ(countedResult(), 40) << isVariant;
        tap("btnCollect");
        expectSettled();
        const std::vector<int> sent = stepsSent();
        // The first 1 is the plain respin, and 1 2 3 is the fixed run that follows it in the same
        // game.
        EXPECT_THAT(std::vector(sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), sent.end()),
                    ElementsAre(1, 1, 2, 3))
            << isVariant;
        unload();
    }
}

TEST_P(RespinVariantTest, ARestoredRunWithoutAWinEndsQuietlyAndAnotherCanFollow) {
    // One respin is left and it is step 3, so a single scripted step finishes the run.
    scriptRestore(FIXED_RESPINS, 3, R"({"counter": 1})"_value);
    start(STAGED);
    scriptStep();
    screenshot("variant-restore");
    press("btnContinue");
    waitFor(RespinFeature::END);
    expectSettled();

    scriptRun(0, {0, 0, 0});
    spin();
    waitFor(RespinFeature::END);
    expectSettled();
    // The restored run sends only its step 3, and the new one counts from 1 again. Each announces
    // one end, even in the variant that announces two when it shows results.
    EXPECT_THAT(stepsSent(), ElementsAre(3, 1, 2, 3));
    EXPECT_EQ(ends(), 2);
}

// The last two numbers tell when the end goes out: 0 and 1 means at Collect, 1 and 1 already with
// the results, 1 and 2 at both. The final function names each case after its variant, so the names
// have to be unique and usable in a test name.
INSTANTIATE_TEST_SUITE_P(Games, RespinVariantTest,
                         testing::Values(Variant{"Vormanda", true, true, true, 0, 1},
                                         Variant{"Tobbrick", true, true, true, 1, 1},
                                         Variant{"Yarvessa", true, false, true, 0, 1},
                                         Variant{"Havelund", false, false, false, 0, 1},
                                         Variant{"Sculvane", false, false, true, 1, 2}),
                         [](const auto& each) { return each.param.name; });

TEST_F(RespinsTest, AVariantFailsNamingTheFrameOrBackgroundItShowsButLacks) {
    addAsset("VormandaRespinFeature");
    for (const char* lacking : {"RespinFrame", "RespinBg"}) {
        SCOPED_TRACE(lacking);
        removeAsset(lacking);
        start(STAGED);
        scriptRun(0, {0, 0, 0});
        spin();
        runFor(3s);
        // One error that names the asset is enough, whatever else is reported along with it.
        EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr(lacking)));
        unload();
    }
}

TEST_F(RespinsTest, AVariantRestoredAtItsFirstStepResumesWithOneRequest) {
    addAsset("VormandaRespinFeature");
    // Nothing has been played yet: step 1 is next, three are left, and the 70 won so far is shown
    // at once.
    scriptRestore(FIXED_RESPINS, 1, R"({"counter": 3, "win": 70})"_value);
    start(STAGED);
    EXPECT_EQ(fieldAmount("RespinInfo", "txtTotalWin"), 70);
    scriptStep();
    // A tap on the reels closes the restore window and resumes the run. It must lead to one
    // request for step 1, not two.
    tapReels();
    EXPECT_FALSE(isVisible("RespinsRestore"));
    waitFor(MessagesVO::GOT_SPIN);
    EXPECT_THAT(stepsSent(), ElementsAre(1));
}

} // namespace
} // namespace solvenna::test
