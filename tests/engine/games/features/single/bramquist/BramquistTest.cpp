/*
 * Plays rounds of the Bramquist slot against scripted server replies: respins with sticky symbols,
 * mystery symbols that turn into others, free spins, and series of respins inside or after them. A
 * test queues replies in the order the game will ask for them, starts or resumes a round, waits on
 * requests or visible art, and ends in a check of the settled game. The choices sent, written as
 * choice@step, show which mode took each step: 1 for a free spin, 0 for a respin. Cells count
 * along the reels three at a time, so cell 5 is the third of the second reel.
 */
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/controller/SlotHudController.h"
#include "probe/StageQuery.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* STICKY = "StickyWildSymbol";
// Bonus ids as the replies carry them. The id settles the numbering too: a series under 7 goes on
// with the free spins' step numbers, while one under 5 starts again at 0.
constexpr int PLAIN_FREE_SPINS = 2;
constexpr int RESPINS = 3;
constexpr int FREE_SPINS_THEN_RESPINS = 4;
constexpr int RESPINS_AFTER_FREE_SPINS = 5;
constexpr int RESPINS_IN_FREE_SPINS = 7;

class Bramquist : public BonusTest {
protected:
    void open() { start("test/bramquist/config"); }
    void addItsSounds() {
        addSounds(
            {"soundBramquistStop", "soundBramquistWin", "soundRespinsBg", "soundRespinsOnFreespinsBg", "featureAnim"});
        // The intro popup leaves with its sound, so five seconds keep it up long enough to be
        // looked at.
        addSounds({"soundFreespinsIntro", "soundFreespinsOutroIn", "soundFreesounsOutroOut"}, 5s);
    }
    /// A respin inside free spins uses none of them up.
    void scriptRespin(const ScriptedSpin& spin, int freeSpinsLeft) {
        // The counter is sent as given: the respins of a series all report the same number, such
        // as 1, and the free spin after them, which tests script with this helper too, reports 0.
        scriptStep(spin, Value::object({{"counter", freeSpinsLeft}}));
    }
    void scriptFreeSpins(int bonusId, int count) { scriptSpin({.bonusId = bonusId, .granted = count}); }

    int shown(std::string_view name) { return countOf(sim::findVisible(sim().stage(), name)); }
    void waitToSee(std::string_view name) {
        waitFor([&] { return isVisible(name); }, name);
    }
    void waitForRequests(int count) {
        // stepsSent() keeps growing over the starts within one test, so the count is relative to
        // sentEarlier. It is a lower bound, since more requests may be out by the time the wait
        // looks.
        waitFor([&] { return countOf(stepsSent()) - sentEarlier >= count; }, "a step request");
    }
    /// A free spin that starts a respin series, and the series, with `lobbyActs` at every frame.
    void playTheSeriesWhile(const std::function<void()>& lobbyActs) {
        open();
        scriptFreeSpins(PLAIN_FREE_SPINS, 2);
        // Step 1 is a free spin whose reply opens the series, steps 2 and 3 are its respins, and
        // step 4 is the second free spin.
        scriptStep({.cells = {{0, 3}}, .bonusId = RESPINS_IN_FREE_SPINS});
        scriptRespin({.win = 20, .bonusId = RESPINS_IN_FREE_SPINS}, 1);
        scriptRespin({}, 1);
        scriptRespin({}, 0);
        spin();
        waitFor(
            [&] {
                // The condition has a side effect on purpose: lobbyActs runs each time the wait
                // looks, before the requests are counted, so the lobby also acts while the first
                // reels still turn.
                lobbyActs();
                return countOf(stepsSent()) >= 3;
            },
            "the series");
        collect();
        expectBaseGame({});
        EXPECT_THAT(choicesSent(), ElementsAre("1@1", "0@2", "0@3", "1@4"));
    }
    void collect() {
        waitFor([this] { return canTap("btnCollect"); }, "the outro");
        runFor(2s);
        tap("btnCollect");
    }
    std::string_view hudState() { return findModule<SlotHudController>()->stateName(); }
    auto timesPlayed(std::string_view sound) { return std::ranges::count(playedSounds, sound); }
    void expectBaseGame(const ScriptedSpin& onReels) {
        // Settling comes first, since tests call this while the round still runs. The reels and
        // the server's wheel must then hold the same window: symbols that stuck or were revealed
        // count in the wheel too, even if the last reply did not list them.
        expectSettled();
        EXPECT_EQ(shownSymbols(), windowOf(onReels));
        EXPECT_EQ(slotServer().GetWheel(), windowOf(onReels));
        for (const char* art :
             {STICKY, "RespinsFrame", "mcFeatureBackground", "RevealSymbol", "FreespinsOutroPopup", "BtnNext"})
            EXPECT_EQ(shown(art), 0) << art;
        EXPECT_FALSE(shared().isFeatureActive);
    }

    /// The step requests of earlier starts, which `waitForRequests` leaves out.
    int sentEarlier = 0;
};

TEST_F(Bramquist, SymbolsStickUntilAReplyEndsTheSeries) {
    addItsSounds();
    open();
    // Stickies gather over the replies: cells 0 and 2 from the spin, 14 from step 1 and 12 from
    // step 3, which names no further bonus and so ends the series.
    scriptSpin({.cells = {{0, 3}, {2, 3}}, .bonusId = RESPINS});
    scriptStep({.cells = {{0, 3}, {14, 3}}, .win = 40, .bonusId = RESPINS});
    scriptStep({.bonusId = RESPINS});
    scriptStep({.cells = {{12, 3}}, .win = 60});
    spin();
    waitForRequests(2);
    screenshot("respins");
    // Cells 0, 2 and 14 have stuck by the second request. Cells 0 and 2 share a reel, and the
    // repeat at cell 0 brings nothing new, so three stickies make two stop sounds.
    EXPECT_EQ(shown(STICKY), 3);
    EXPECT_TRUE(isVisible("RespinsFrame") && isVisible("mcFeatureBackground"));
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    EXPECT_EQ(timesPlayed("soundBramquistStop"), 2);
    EXPECT_EQ(timesPlayed("soundBramquistWin"), 1);
    EXPECT_THAT(playingSounds(), Contains("soundRespinsBg"));

    // The last reel's sticky is still landing as the last win is due.
    expectBaseGame({.cells = {{0, 3}, {2, 3}, {12, 3}, {14, 3}}});
    EXPECT_THAT(choicesSent(), ElementsAre("0@1", "0@2", "0@3"));
    EXPECT_EQ(requests("bonus").back()["guid"].text(), "bonus3");
    EXPECT_THAT(playingSounds(), Contains("MainAmbient"));
    EXPECT_THAT(playingSounds(), Not(Contains("soundRespinsBg")));

    // A second series in the same game counts its steps from 1 again and keeps none of the old
    // stickies.
    scriptSpin({.cells = {{7, 3}}, .bonusId = RESPINS});
    scriptStep();
    spin();
    expectBaseGame({.cells = {{7, 3}}});
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3, 1));
}

TEST_F(Bramquist, AWinningStepWithARevealGoesOnInAutoSpin) {
    open();
    scriptSpin({.cells = {{0, 3}, {5, 16}}, .win = 40, .bonusId = RESPINS});
    scriptStep({.cells = {{5, 17}}, .win = 20, .bonusId = RESPINS});
    // The sticky at cell 0 stays over the 18 sent for it, while cell 5 ends with this reply's 15
    // turned into 1.
    scriptStep({.cells = {{0, 18}, {5, 15}}, .win = 20});
    startAutoSpins(5);
    waitForRequests(2);
    expectBaseGame({.cells = {{0, 3}, {5, 1}}});
    EXPECT_EQ(requests("spin").size(), 1u);
}

TEST_F(Bramquist, MysterySymbolsAreRevealedBeforeTheWinIsShown) {
    addItsSounds();
    open();
    // 15 turns into 1 and 25 into 14, while 26 and 28 keep their ids, yet all four cells get the
    // reveal clip.
    scriptSpin({.cells = {{0, 15}, {4, 25}, {8, 26}, {9, 28}}, .win = 40});
    spin();
    runFor(200ms);
    screenshot("reveal");
    const ScriptedSpin revealed{.cells = {{0, 1}, {4, 14}, {8, 26}, {9, 28}}};
    EXPECT_EQ(shown("RevealSymbol"), 4);
    EXPECT_EQ(shownSymbols(), windowOf(revealed));
    // After 200ms the new symbols are in place but the win still has to wait: no win animation has
    // been asked for, and the flag holds a big win back until the reveal is over.
    EXPECT_EQ(spy().count(MessagesVO::CREATING_ANIMATION), 0);
    EXPECT_TRUE(shared().isCantStartBigWin);
    EXPECT_FALSE(canTap("BtnSpin"));
    expectBaseGame(revealed);
    EXPECT_EQ(timesPlayed("featureAnim"), 1);
    EXPECT_FALSE(shared().isCantStartBigWin);

    scriptSpin({.cells = {{3, 16}}, .win = 40});
    scriptSpin({.cells = {{3, 17}}});
    scriptSpin({.cells = {{3, 18}}});
    startAutoSpins(3);
    expectBaseGame({.cells = {{3, 7}}});
}

TEST_F(Bramquist, ABigWinIsAnnouncedAfterTheReveal) {
    open();
    const Value bigWin = R"({"wt": "big", "coupon": {"id": "7", "type": "CREDITS", "limit": 1, "value": 50}})"_value;
    scriptSpin({.cells = {{5, 16}}, .win = 900, .extra = bigWin});
    spin();
    EXPECT_THAT(eventsOf("BIG_WIN"), testing::IsEmpty());
    runFor(8s);
    EXPECT_EQ(eventsOf("BIG_WIN").size(), 1u);
    // The HUD stays disabled after the announcement until the lobby unlocks the game, so that
    // message has to go out before the settled check.
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE, "special");
    expectBaseGame({.cells = {{5, 5}}});
}

TEST_F(Bramquist, AWinAnimationThatOutlastsItsStepDoesNotStallTheNext) {
    setParam("animationType", "default");
    addAsset(STICKY,
             R"({"frames": 200, "labels": {"loop": 3, "loop_end": 5, "win": 6, "win_end": 190, "outro": 191}})");
    open();
    scriptSpin({.cells = {{0, 3}, {5, 16}}, .win = 40, .bonusId = RESPINS});
    scriptStep({.bonusId = RESPINS});
    scriptStep();
    spin();
    waitForRequests(1);
    ASSERT_EQ(asset(STICKY).currentLabel(), "win");
    // Puts the clip two frames before win_end at 190. Played from frame 6 it would outlast the
    // step by far; from here its end falls close to the start of the next step, which must still
    // be asked for.
    asset(STICKY).gotoAndPlay(188);
    waitForRequests(2);
    expectBaseGame({.cells = {{0, 3}}});
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
}

TEST_F(Bramquist, OnTheDesktopASeriesRunsInsideAndAfterFreeSpins) {
    startup.deviceType = DeviceType::WEB;
    start("test/bramquist-desktop/config");
    const ScriptedSpin base{.cells = {{4, 3}, {10, 3}}};
    scriptFreeSpins(FREE_SPINS_THEN_RESPINS, 2);
    scriptStep({.cells = {{0, 3}, {5, 16}}, .win = 10, .bonusId = 8});
    scriptRespin({.cells = {{14, 3}}, .win = 20}, 1);
    // The run takes steps 1 to 3, with a respin as the second. This last reply brings the base
    // reels back, and the series that follows on them numbers its steps from 0.
    scriptStep({}, Value::object({{"counter", 0}, {"baseWheel", windowOf(base)}}));
    scriptStep({.win = 30, .bonusId = RESPINS_AFTER_FREE_SPINS});
    scriptStep({.win = 20});
    spin();
    collect();
    waitForRequests(5);
    screenshot("desktop");
    expectBaseGame(base);
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "0@2", "1@3", "0@0", "0@1"));
}

TEST_F(Bramquist, GiftSpinsGetOnlyTheOutro) {
    startup.gift_token = "token";
    open();
    for (int left = 4; left >= 0; --left)
        scriptStep({.win = 10}, Value::object({{"counter", left}}));
    press("ButtonStart");
    collect();
    expectBaseGame({});
}

TEST_F(Bramquist, FreeSpinsHaveTheirOwnIntroAndOutro) {
    addItsSounds();
    open();
    scriptFreeSpins(PLAIN_FREE_SPINS, 2);
    scriptStep({.win = 70});
    scriptStep({.cells = {{1, 4}}});
    startAutoSpins(3);
    waitToSee("mcFeatureBackground");
    screenshot("intro");
    EXPECT_EQ(fieldText("FreespinsIntroPopup", "mcContent.txtFreespinsCount"), "2");
    EXPECT_TRUE(stepsSent().empty());

    waitFor([this] { return canTap("btnCollect"); }, "the outro");
    runFor(2s);
    screenshot("outro");
    EXPECT_EQ(fieldAmount("FreespinsOutroPopup", "mcContent.txtWin"), 70);
    EXPECT_THAT(playingSounds(), Not(Contains("MainAmbient")));
    tap("btnCollect");
    EXPECT_THAT(playingSounds(), testing::IsSupersetOf({"MainAmbient", "soundFreesounsOutroOut"}));
    expectBaseGame({.cells = {{1, 4}}});
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "1@2"));
    EXPECT_THAT(lobbyEvents, Contains(testing::StartsWith("FREE_SPINS_END")));
}

TEST_F(Bramquist, AShortSoundEndsTheIntro) {
    // The popup lives as long as its sound: with 300ms it is gone 600ms after it was seen, where
    // the 5s sound of the other tests would still hold it.
    addSounds({"soundFreespinsIntro"}, 300ms);
    open();
    scriptFreeSpins(PLAIN_FREE_SPINS, 1);
    scriptStep();
    spin();
    waitToSee("FreespinsIntroPopup");
    runFor(600ms);
    EXPECT_FALSE(isVisible("FreespinsIntroPopup"));
    collect();
    expectBaseGame({});
    EXPECT_THAT(playingSounds(), Contains("MainAmbient")) << "without an outro sound";
}

TEST_F(Bramquist, RespinsInsideFreeSpinsShareTheirStepNumbers) {
    // Six ways for the series to end: with and without a win, each time plain, with a new sticky
    // or with a reveal. The step numbers and the number of reel stops must come out the same for
    // all of them.
    const ScriptedSpin endings[] = {{},
                                    {.win = 30},
                                    {.cells = {{14, 3}}},
                                    {.cells = {{14, 3}}, .win = 30},
                                    {.cells = {{5, 16}}},
                                    {.cells = {{5, 16}}, .win = 30}};
    open();
    for (const ScriptedSpin& ending : endings) {
        // Gives the index of the ending, which works only because the loop variable is a reference
        // into the array; the address of a copy would give no index.
        SCOPED_TRACE(&ending - endings);
        const auto sentBefore = countOf(stepsSent());
        const int spinsBefore = spy().count(MessagesVO::LAST_REEL_STOPED);
        const int displaysBefore =
            spy().count(SlotStatsMessages::SHOW_WININGS) + spy().count(SlotStatsMessages::SHOW_WIN_IN_TIME);
        scriptFreeSpins(PLAIN_FREE_SPINS, 2);
        scriptStep({.cells = {{0, 3}}, .bonusId = RESPINS_IN_FREE_SPINS});
        scriptRespin({.cells = {{6, 16}}, .win = 20, .bonusId = RESPINS_IN_FREE_SPINS}, 1);
        scriptRespin(ending, 1);
        scriptRespin({}, 0);
        spin();
        waitForRequests(sentBefore + 2);
        waitToSee("RevealSymbol");
        EXPECT_EQ(shownSymbols()[6], 5) << "through the table once";
        collect();
        expectBaseGame({});
        const std::vector<std::string> sent = choicesSent();
        EXPECT_THAT(std::vector(sent.begin() + sentBefore, sent.end()), ElementsAre("1@1", "0@2", "0@3", "1@4"));
        EXPECT_EQ(spy().count(MessagesVO::LAST_REEL_STOPED) - spinsBefore, 5);
        // A win can be shown through either message, so the two are added up. A win in the last
        // respin adds one display to the two that come without it.
        EXPECT_EQ(spy().count(SlotStatsMessages::SHOW_WININGS) + spy().count(SlotStatsMessages::SHOW_WIN_IN_TIME) -
                      displaysBefore,
                  ending.win > 0 ? 3 : 2);
    }
}

TEST_F(Bramquist, TheLobbyGivingTheGameBackDuringARespinSeriesInFreeSpinsWaitsForTheSeries) {
    open();
    scriptFreeSpins(PLAIN_FREE_SPINS, 2);
    scriptStep({.cells = {{0, 3}}, .bonusId = RESPINS_IN_FREE_SPINS});
    scriptRespin({.cells = {{6, 16}}, .bonusId = RESPINS_IN_FREE_SPINS}, 1);
    scriptRespin({.win = 20, .bonusId = RESPINS_IN_FREE_SPINS}, 1);
    scriptRespin({}, 1);
    scriptRespin({}, 0);
    spin();
    waitToSee("RevealSymbol");
    // The reveal's end must not lift the series' pause: the lobby's windows close at any frame of it.
    waitFor(
        [this] {
            send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
            return countOf(stepsSent()) >= 4;
        },
        "the series");
    collect();
    expectBaseGame({});
    EXPECT_THAT(choicesSent(), ElementsAre("1@1", "0@2", "0@3", "0@4", "1@5"));
}

TEST_F(Bramquist, TheLobbyAtAnyFrameOfTheFreeSpinThatStartsASeriesLeavesTheSeriesItsSteps) {
    // The lobby closes its windows, and its replies bring balances, at any frame: also while the free spin turns
    // whose reply has already announced the series.
    playTheSeriesWhile([this] { send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE); });
}

TEST_F(Bramquist, ALobbyBalanceAtAnyFrameOfTheFreeSpinThatStartsASeriesLeavesTheSeriesItsSteps) {
    playTheSeriesWhile([this] { send(MessagesVO::FROM_CLIENT_BALANCE_UPDATE, balance()); });
}

TEST_F(Bramquist, RespinsFollowFreeSpinsOnTheBaseReels) {
    open();
    const ScriptedSpin base{.cells = {{4, 3}, {10, 3}}};
    scriptFreeSpins(FREE_SPINS_THEN_RESPINS, 1);
    scriptStep({.cells = {{0, 3}}, .bonusId = 8});
    // With one free spin granted, the respin of step 2 also closes the run, so its reply brings
    // the base reels.
    scriptStep({.win = 50}, Value::object({{"baseWheel", windowOf(base)}}));
    scriptStep({.bonusId = RESPINS_AFTER_FREE_SPINS});
    scriptStep({.win = 20});
    spin();
    collect();
    EXPECT_EQ(shownSymbols(), windowOf(base));
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
    waitForRequests(3);
    EXPECT_EQ(shown(STICKY), 2);
    EXPECT_EQ(requests("bonus").back()["guid"].text(), "bonus1");
    expectBaseGame(base);
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 0, 1));
}

TEST_F(Bramquist, ARestoredSeriesWaitsForThePlayer) {
    // Once with two symbols to stick and once with none, where the series must wait for the tap
    // and run just the same.
    for (const ScriptedSpin& base : {ScriptedSpin{.cells = {{4, 3}, {10, 3}}}, ScriptedSpin{}}) {
        const auto sentBefore = stepsSent().size();
        scriptRestore(RESPINS, 4, Value::object({{"baseWheel", windowOf(base)}}));
        open();
        scriptStep();
        runFor(5s);
        screenshot("restore");
        EXPECT_EQ(shownSymbols(), windowOf(base));
        // The base window is shown while the popup waits, but its symbols stick only once the
        // player has tapped.
        EXPECT_EQ(shown(STICKY), 0);
        EXPECT_EQ(stepsSent().size(), sentBefore);
        tap("btnContinue");
        EXPECT_EQ(shown(STICKY), countOf(base.cells));
        expectBaseGame(base);
        EXPECT_EQ(stepsSent().back(), 4);
        EXPECT_EQ(requests("bonus").back()["guid"].text(), "restored");
        unload();
    }
}

TEST_F(Bramquist, WithoutItsPopupARestoredSeriesGoesOnByItself) {
    removeAsset("RespinsRestorePopup");
    const ScriptedSpin base{.cells = {{4, 3}}};
    scriptRestore(RESPINS, 4, Value::object({{"baseWheel", windowOf(base)}}));
    // Queued before open(), unlike in the test above: nothing waits for a tap here, so the request
    // can come during the start.
    scriptStep();
    open();
    waitForRequests(1);
    expectBaseGame(base);
    EXPECT_THAT(stepsSent(), ElementsAre(4));
}

TEST_F(Bramquist, ASeriesIsRestoredInsideFreeSpins) {
    // The free spins were left inside a series: the hash 7 in the bonus data equals
    // RESPINS_IN_FREE_SPINS. The steps go on at 6 with two respins, and step 8 is the free spin
    // that ends the run.
    Value restore = R"({"counter": 2, "all": 5, "summ": 0, "data": {"bonus": {"hash": 7}}})"_value;
    restore.set("baseWheel", windowOf({.cells = {{4, 3}}}));
    scriptRestore(PLAIN_FREE_SPINS, 6, restore);
    open();
    scriptRespin({.win = 20, .bonusId = RESPINS_IN_FREE_SPINS}, 1);
    scriptRespin({}, 1);
    scriptRespin({}, 0);
    runFor(3s);
    tapReels();
    runFor(1s);
    EXPECT_TRUE(stepsSent().empty());
    tap("btnContinue");
    waitForRequests(2);
    screenshot("restored-in-free-spins");
    collect();
    expectBaseGame({});
    EXPECT_THAT(choicesSent(), ElementsAre("0@6", "0@7", "1@8"));
}

TEST_F(Bramquist, RestoredFreeSpinsGetOnlyTheOutro) {
    scriptRestore(PLAIN_FREE_SPINS, 3, R"({"counter": 1, "all": 3, "summ": 0})"_value);
    open();
    scriptStep({.win = 30});
    press("btnContinue");
    collect();
    expectBaseGame({});
}

TEST_F(Bramquist, MissingArtStopsNothing) {
    for (const char* art :
         {STICKY, "RespinsFrame", "mcFeatureBackground", "RevealSymbol", "FreespinsIntroPopup", "FreespinsOutroPopup"})
        removeAsset(art);
    open();
    scriptFreeSpins(FREE_SPINS_THEN_RESPINS, 1);
    scriptStep({.cells = {{4, 3}, {5, 16}}});
    scriptStep({.win = 20, .bonusId = RESPINS_AFTER_FREE_SPINS});
    scriptStep();
    spin();
    // Without the intro popup the HUD still has to reach its prespin state, from which a tap on
    // the reels starts the free spins.
    waitFor([this] { return hudState() == SlotHudMessages::STATE_POPUP_PRESPIN; }, "the free spins");
    tapReels();
    waitForRequests(3);
    expectBaseGame({});
}

TEST_F(Bramquist, CanBeLeftAtAnyStep) {
    addItsSounds();
    // Points at which the game is left, in the order in which the round reaches them. A pass goes
    // through all of them up to its last one, so a new point has to be put in at its place in the
    // round.
    const std::vector<Callback> steps{
        [this] { waitToSee("FreespinsIntroPopup"); },
        [this] { waitToSee("RevealSymbol"); },
        [this] { waitForRequests(2); },
        [this] { waitToSee("FreespinsOutroPopup"); },
        [this] { collect(); },
        [this] { waitToSee(STICKY); },
        [this] { waitForRequests(3); },
        [this] { waitFor([] { return slotServer().GetBonusId().empty() && !shared().IsRotating; }, "the end"); },
    };
    for (int last = 0; last < countOf(steps); ++last) {
        SCOPED_TRACE(last);
        // A pass that left early has replies over, which must not answer the next one.
        forgetScript();
        open();
        sentEarlier = countOf(stepsSent());
        scriptFreeSpins(FREE_SPINS_THEN_RESPINS, 1);
        scriptStep({.cells = {{0, 3}, {5, 16}}, .bonusId = 8});
        scriptStep();
        scriptStep();
        startSpin();
        for (int step = 0; step <= last; ++step)
            steps[step]();
        unload();
        // Six seconds outlast the 5s sounds, so whatever the closed game left running has time to
        // show. The script holds three steps after the spin, so a fourth request would mean that
        // the game went on asking after it was closed.
        runFor(6s);
        EXPECT_TRUE(playingSounds().empty());
        EXPECT_LE(countOf(stepsSent()) - sentEarlier, 3);
    }
}

} // namespace
} // namespace solvenna::test
