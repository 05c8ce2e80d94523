/*
 * Plays spins and checks which reels stop, in what order, how far apart, with which sounds and on
 * which symbols. The SlotReels fixture records each REEL_STOPPED with its time. Its moveReels
 * talks to the reels controller directly, while startSpin goes through the simulated server and
 * its reply. EveryGame repeats the basic promises for four games, and the closing test checks the
 * fire rules without starting a game.
 */
#include "engine/slot/CSlotReelsController.h"
#include "engine/slot/controller/SlotFires.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "support/engine/SlotTest.h"

#include <gmock/gmock.h>

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

using Reels = CSlotReelsController;

/// Symbol 1 on the first two reels; on the last too.
const std::vector<int> TEASE{1, 5, 6, 7, 1, 8, 9, 10, 4, 5, 6, 7, 8, 9, 1};

class SlotReels : public SlotTest {
protected:
    void start(const std::string& config) {
        // The recorded stops are cleared after the base start, so that a test which starts twice
        // does not keep those of its first game.
        SlotTest::start(config);
        stops.clear();
        // A cascading game has ended its first drop like a spin.
        spy().heard.clear();
        // Does two jobs: it notes the stops and answers the question whether a reel may show an
        // animation, where true is a veto. The vetoed reel is read when the question comes, so a
        // test can set it after start.
        spy().onMessage = [this](const Envelope& msg) {
            if (const int* reel = msg.as(MessagesVO::REEL_STOPPED))
                stops.emplace_back(*reel, now().count());
            const int* asked = msg.as(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL);
            return asked && *asked == vetoedReel;
        };
    }

    /// Plays a spin as a respin mode would, without the HUD and the server.
    void moveReels(const std::vector<int>& wheel, std::optional<std::vector<int>> reels = {}) {
        // Without a list the whole grid moves. Three frames pass before the result arrives, and
        // the wheel is set before GOT_SPIN announces it.
        slot().reelsController().ProcessMessage({MessagesVO::START_SLOTS, reels});
        runFrames(3);
        slotServer().SetWheel(wheel);
        slot().reelsController().ProcessMessage(MessagesVO::GOT_SPIN);
    }

    std::vector<int> stopOrder() const {
        std::vector<int> order;
        for (const auto& [reel, time] : stops)
            order.push_back(reel);
        return order;
    }

    // Counts stops, not reels: gapBefore(2) is the time between the second and third stop,
    // whichever reels they were. It needs a stop of at least 1, since at throws for the one before
    // the first.
    double gapBefore(int stop) const { return stops.at(stop).second - stops.at(stop - 1).second; }
    // Compares whole names, so SlotFire does not count SlotFireUnsuccessful.
    int timesPlayed(const std::string& name) const { return static_cast<int>(std::ranges::count(playedSounds, name)); }

    std::vector<std::pair<int, double>> stops;
    // No reel has this number, so nothing is vetoed unless a test asks for it.
    int vetoedReel = -1;
};

class EveryGame : public SlotReels, public WithParamInterface<const char*> {
protected:
    /// A cascade ends on the window of its last step.
    static std::vector<int> finalWindow() {
        // Without cascade steps the server's wheel itself is the end; with them the wheel is just
        // the first window.
        const auto& steps = slotServer().GetRecursionWin();
        return steps.empty() ? slotServer().GetWheel() : steps.back().wheels;
    }
};

TEST_P(EveryGame, StopsOnTheServersSymbolsNormallyByHandAndInTurbo) {
    start(GetParam());
    screenshot(concat(shared().Game->game_id, "-start"));
    for (const std::string_view mode : {"normal", "by hand", "turbo"}) {
        for (const char* outcome : {"loss", "win"}) {
            standIn().forceOutcome(outcome);
            // Lets the win display of the previous round finish before the mode changes and the
            // next spin starts.
            runUntilIdle();
            send(MessagesVO::TURBO, {mode == "turbo"});
            startSpin();
            if (mode == "by hand") {
                // The stop is sent once the reply is in; stopping earlier is the subject of the
                // next test.
                waitFor(MessagesVO::GOT_SPIN);
                send(Reels::STOP);
            }
            waitFor(MessagesVO::END_SLOTS);
            EXPECT_EQ(shownSymbols(), finalWindow()) << mode << " " << outcome;
            EXPECT_EQ(slotServer().GetBalance(), standIn().balance());
        }
    }
    runFor(0.7s);
    screenshot(concat(shared().Game->game_id, "-win"));
}

TEST_P(EveryGame, WaitsForALateReplyEvenInTurboOrWhenStopped) {
    start(GetParam());
    standIn().forceOutcome("loss");
    // The reply takes 3 seconds. After 0.5 + 2 seconds nothing may have stopped, although both
    // turbo and stop have been asked for.
    patchReply("spin", {}, 3s);
    startSpin();
    runFor(0.5s);
    send(MessagesVO::TURBO, {true});
    send(Reels::STOP);
    runFor(2s);
    EXPECT_THAT(stops, IsEmpty());
    EXPECT_EQ(spy().count(MessagesVO::END_SLOTS), 0);
    waitFor(MessagesVO::END_SLOTS);
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
}

TEST_P(EveryGame, ShowsNoResultForABadReply) {
    // Three ways to fail: text that is not JSON, a window of two cells instead of fifteen, and an
    // error that the server reports itself.
    for (const char* body : {"{not json", R"({"balance": 5, "win": 9, "wheels": [1, 2]})",
                             R"({"result": "error", "error_id": 1500, "error": "broken"})"}) {
        start(GetParam());
        // Cleared after the start, so that the wait below sees only errors raised by the spin.
        lobbyEvents.clear();
        reply("spin", SimulatedReply::ok(body), 99);
        startSpin();
        waitFor([&] { return !eventsOf("ERROR").empty(); }, body);
        runFor(2s);
        EXPECT_EQ(spy().count(MessagesVO::LAST_REEL_STOPED), 0) << body;
        EXPECT_THAT(eventsOf("TOTAL_INFO"), IsEmpty()) << body;
        // Removes the prepared bad replies before the next game starts.
        script().clear();
    }
}

// The test name is the second part of the path in the parameter. GoogleTest requires these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SlotReels, EveryGame,
                         Values(SlotTest::OSTRIVAL, SlotTest::KASTILOO, SlotTest::TOBBRICK, SlotTest::OMBRESK),
                         [](const auto& game) { return split(game.param, "/")[1]; });

TEST_F(SlotReels, ARespinThatDoesNotFillTheReelsIsNeverShown) {
    start(KASTILOO);
    standIn().forceOutcome("respin");
    patchReply("bonus", R"({"data": {"wheels": [5, 6]}})"_value);
    startSpin();
    waitFor([&] { return !eventsOf("ERROR").empty(); }, "the error");
    runFor(5s);
    // The one stop is that of the first spin; the respin with two cells must not add another.
    EXPECT_EQ(spy().count(MessagesVO::LAST_REEL_STOPED), 1);
}

TEST_F(SlotReels, AFirePassesFromReelToReelAndSoundsItsOutcome) {
    start(KASTILOO);
    // Counted before the spin and again at the end, to show that the fire clips are taken off the
    // controller.
    const int layers = slot().reelsController().numChildren();
    moveReels(TEASE);
    // TEASE has symbol 1 on reels 0 and 1, so the fires start at reel 2. The third stop therefore
    // ends the first fire, and the screenshot catches the next.
    waitFor([&] { return stops.size() == 3; }, "the first burning reel");
    runFor(0.6s);
    screenshot("fire");
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_THAT(stopOrder(), ElementsAre(0, 1, 2, 3, 4));
    // Reels 2, 3 and 4 each burn and stop at least 0.7 seconds later than an ordinary reel would.
    // Reels 2 and 3 bring no symbol 1 and sound unsuccessful; reel 4 brings one and sounds
    // successful.
    for (int stop = 2; stop < 5; ++stop)
        EXPECT_GT(gapBefore(stop), gapBefore(1) + 0.7) << stop;
    EXPECT_EQ(timesPlayed("SlotFire"), 3);
    EXPECT_EQ(timesPlayed("SlotFireUnsuccessful"), 2);
    EXPECT_EQ(timesPlayed("SlotFireSuccessful"), 1);
    EXPECT_EQ(timesPlayed("ScatterStop1"), 1);
    EXPECT_EQ(timesPlayed("ReelStop"), 2);
    runFor(0.6s);
    EXPECT_EQ(slot().reelsController().numChildren(), layers) << "the fires are gone";
}

TEST_F(SlotReels, TurboStopsAllReelsAtOnceUnlessAFireIsDue) {
    start(KASTILOO);
    send(MessagesVO::TURBO, {true});
    // Parentheses matter: this is fifteen cells of symbol 5, while braces would make a list of 15
    // and 5.
    moveReels(std::vector(15, 5));
    EXPECT_EQ(send(Reels::IS_JOINT_REELS_STOP), 1);
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_EQ(timesPlayed("ReelStop"), 1);

    moveReels(TEASE);
    EXPECT_EQ(send(Reels::IS_JOINT_REELS_STOP), 0);
    waitFor(MessagesVO::LAST_REEL_STOPED);
    // The sounds are not cleared between the spins, so the three also show that the first spin had
    // no fire.
    EXPECT_EQ(timesPlayed("SlotFire"), 3);
}

TEST_F(SlotReels, StopOrTurboDuringAFireEndsTheSpinWithoutAnother) {
    for (const bool turbo : {false, true}) {
        start(KASTILOO);
        // The second pass starts the game anew, and sounds of the first would spoil the counts.
        playedSounds.clear();
        moveReels(TEASE);
        waitFor([&] { return timesPlayed("SlotFire") == 1; }, "a fire");
        turbo ? send(MessagesVO::TURBO, {true}) : send(Reels::STOP);
        waitFor(MessagesVO::LAST_REEL_STOPED, 4s);
        // The running fire ends as unsuccessful and reels 3 and 4 get none, though the symbols
        // would still call for it.
        EXPECT_EQ(timesPlayed("SlotFire"), 1);
        EXPECT_EQ(timesPlayed("SlotFireUnsuccessful"), 1);
        EXPECT_EQ(shownSymbols(), TEASE);
    }
}

TEST_F(SlotReels, NoFireBurnsOnAHeldOrVetoedReel) {
    start(KASTILOO);
    vetoedReel = 4;
    // Reels 0 and 2 are held and reel 4 is vetoed. Reel 3 moves and has no veto, yet it must not
    // burn either.
    moveReels(TEASE, {{1, 3, 4}});
    waitFor(MessagesVO::LAST_REEL_STOPED);
    runFor(3s);
    EXPECT_THAT(stopOrder(), ElementsAre(1, 3, 4));
    EXPECT_EQ(timesPlayed("SlotFire"), 0);
    // The comparison takes in the held reels 0 and 2, so they too end up showing the server's
    // symbols.
    EXPECT_EQ(shownSymbols(), TEASE);
}

TEST_F(SlotReels, AReelListedTwiceOrOutsideTheGridCannotHoldTheSpinForEver) {
    start(OSTRIVAL);
    // Of the five entries just 1 and 3 are kept: 5 and -1 lie outside the grid and the second 1 is
    // a repeat. Waiting for a stop from any of those would leave the spin without an end.
    moveReels(TEASE, {{1, 5, 3, 1, -1}});
    EXPECT_TRUE(runUntil([&] { return spy().count(MessagesVO::LAST_REEL_STOPED) == 1; }, 10s));
    EXPECT_THAT(stopOrder(), ElementsAre(1, 3));
    EXPECT_TRUE(hasLogged("[WARNING] The spin names reels that the game does not have"));

    moveReels(TEASE, {{7}});
    // With no valid reel left the spin ends within the few frames that moveReels runs, without a
    // single new stop.
    EXPECT_EQ(spy().count(MessagesVO::LAST_REEL_STOPED), 2);
    EXPECT_THAT(stopOrder(), ElementsAre(1, 3));
}

TEST_F(SlotReels, AFireWithoutItsArtLetsTheReelsStopAsUsual) {
    // Added before start, so that the game is read with it. TEASE fulfils the rule at reel 2,
    // which leaves the missing art as the reason why nothing burns.
    addElement(R"(<slots_fire><fire symbol="1" count="2" reels="2,3,4"/></slots_fire>)");
    start(OSTRIVAL);
    moveReels(TEASE);
    waitFor(MessagesVO::LAST_REEL_STOPED);
    EXPECT_THAT(stopOrder(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_LT(gapBefore(2), gapBefore(1) + 0.2);
    EXPECT_EQ(shownSymbols(), TEASE);
    EXPECT_TRUE(hasLogged("[WARNING] SlotFire is missing"));
}

TEST_F(SlotReels, AConfiguredDelayComesBeforeItsReelsStop) {
    addElement(R"(<wheels_dt><wheel dt="0"/><wheel dt="0"/><wheel dt="2"/></wheels_dt>)");
    start(OSTRIVAL);
    moveReels(TEASE);
    waitFor(MessagesVO::LAST_REEL_STOPED);
    // Only the third stop comes 2 seconds later. The list has three entries for five reels, and
    // the fourth stop shows that a reel without an entry gets no delay.
    EXPECT_NEAR(gapBefore(2), gapBefore(1) + 2, 0.2);
    EXPECT_NEAR(gapBefore(3), gapBefore(1), 0.2);
}

TEST_F(SlotReels, SpinBlurCoversOnlyReelsThatAreStillRunning) {
    setParam("wheels_fps", 30);
    // The art is numbered from 1, while Wheels and reelClip count from 0.
    for (int reel = 1; reel <= 5; ++reel)
        addAsset(concat("Wheel", reel), R"({"frames": 4})");
    start(OSTRIVAL);
    const CSlots& view = slot().reelsView();
    slot().reelsController().ProcessMessage({MessagesVO::START_SLOTS, std::vector{1, 3}});
    runFor(0.6s);
    for (int reel = 0; reel < 5; ++reel) {
        // Reels 1 and 3 are running, so odd reels show the blur and hide their symbols; even ones
        // do the reverse.
        EXPECT_EQ(view.Wheels[reel]->visible(), reel % 2 == 1) << reel;
        EXPECT_EQ(view.reelClip(reel).visible(), reel % 2 == 0) << reel;
    }
    slot().reelsController().ProcessMessage(MessagesVO::GOT_SPIN);
    waitFor(MessagesVO::LAST_REEL_STOPED);
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_TRUE(view.reelClip(reel).visible() && !view.Wheels[reel]->visible()) << reel;
}

TEST_F(SlotReels, StopAnimationsStandInForTheirCellsUntilTheyEnd) {
    addElement(R"(<groups><group sequence="2,3"/></groups>)");
    start(OSTRIVAL);
    CSlots& view = slot().reelsView();
    // The group reads 3,2 from the top: whole on reel 1, and on reel 2 only to one who compares texts.
    slotServer().SetWheel({1, 5, 1, 5, 3, 2, 3, 21, 1, 5, 5, 5, 5, 5, 5});
    EXPECT_TRUE(view.checkSingleReelStop(0));
    EXPECT_TRUE(view.checkSingleReelStop(1));
    // The top cells of reel 2 read 3,21, which begins with the text 3,2 but is not the group. The
    // answer is false, although the 1 in cell 8 is hidden all the same.
    EXPECT_FALSE(view.checkSingleReelStop(2));
    EXPECT_FALSE(view.checkSingleReelStop(3));
    const auto hiddenCells = [&] {
        std::vector<int> hidden;
        for (int index = 0; index < 15; ++index)
            if (!view.getSymbol(index / 3, index % 3).visible())
                hidden.push_back(index);
        return hidden;
    };
    // Of the group on reel 1 only its upper cell, 4, is hidden.
    EXPECT_THAT(hiddenCells(), ElementsAre(0, 2, 4, 8));
    // Brings back the cells of reel 0 alone; the others wait for their animations to end.
    view.hideStopSymbolsByReel(0);
    EXPECT_THAT(hiddenCells(), ElementsAre(4, 8));
    runFor(3s);
    EXPECT_THAT(hiddenCells(), IsEmpty());
}

TEST_F(SlotReels, SymbolEditsReachTheirCellAndEndWithTheNextSpin) {
    start(OSTRIVAL);
    // Reel 2, row 1 is cell 2 * 3 + 1 = 7, the index used in the messages below.
    Clip& cell = slot().reelsView().getSymbol(2, 1);
    send(Reels::CHANGE_SYMBOL, {7, 9});
    EXPECT_EQ(shownSymbols()[7], 9);

    send(Reels::GRAY_SCALE_SYMBOL_BY_ID, 7);
    runFor(0.5s);
    EXPECT_LT(cell.colorAdjust().saturation, 0.5);
    // The pair 2, 2 hides the cell that getSymbol knows as reel 2, row 1.
    send(Reels::HIDE_ALONE_SYMBOL, {2, 2});
    EXPECT_FALSE(cell.visible());

    moveReels(TEASE);
    EXPECT_TRUE(cell.visible());
    EXPECT_THAT(cell.filters(), IsEmpty());
    EXPECT_THROW(slot().reelsView().getSymbol(5, 0), Error);

    // An index just before the window would otherwise land on the spare cell above the first reel.
    const int spareSymbol = slot().reelsView().getSymbol(0, -1).currentFrame();
    for (const int outside : {-1, 15}) {
        send(Reels::CHANGE_SYMBOL, {outside, 9});
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("the cells of the reels"))) << outside;
    }
    EXPECT_EQ(slot().reelsView().getSymbol(0, -1).currentFrame(), spareSymbol);
}

TEST_F(SlotReels, ReleasingEveryReelsIgnoredRowsIsLogged) {
    start(OSTRIVAL);
    constexpr std::string_view released = "[INFO] igrore symbols of all reels are setted to null;";
    // Rows without a reel apply to the whole grid, and a reel without rows releases that reel
    // alone. Neither may log; the empty message that follows releases everything and does.
    send(SlotMoverMessages::IGNORE_SYMBOLS, {std::nullopt, std::vector<bool>(3, true)});
    send(SlotMoverMessages::IGNORE_SYMBOLS, {2, {}});
    EXPECT_FALSE(hasLogged(released));
    send(SlotMoverMessages::IGNORE_SYMBOLS, {});
    EXPECT_TRUE(hasLogged(released));
}

TEST_F(ModuleTest, FireRulesCountTheReelsBeforeTheOneToBurn) {
    // No game is started here, so the grid has to be set by hand before the table divides the
    // window into reels.
    CSlots::setGrid(5, 3);
    const auto game = make<GameVO>();
    game->Groups = {{.sequence = {7, 8}}};
    const auto burning = [&](FireRuleVO rule, bool freeSpins = false) {
        // Overwrites the empty Reels of the cases below, so reel 0 can never burn.
        rule.Reels = {1, 2, 3, 4};
        game->SlotsFire = {rule};
        // 9 on reels 0, 2 and 3. The group 7,8 is whole on reel 1 and upside down on reel 0.
        const FireTable table(*game, {7, 8, 9, 8, 7, 1, 9, 1, 1, 9, 1, 1, 1, 1, 1}, freeSpins);
        std::vector<int> reels;
        for (int reel = 0; reel < 5; ++reel)
            if (table.ruleFor(reel))
                reels.push_back(reel);
        return reels;
    };
    // Reel 3 has two reels with a 9 before it, 0 and 2, and reel 4 has three; reel 2 has just one.
    EXPECT_THAT(burning({.Symbols = {9}, .Count = 2, .Reels = {}}), ElementsAre(3, 4));
    // Reel 1 has no 9, so the row ends there and reel 2 no longer qualifies.
    EXPECT_THAT(burning({.Symbols = {9}, .Count = 1, .Reels = {}, .HasToBeInARow = true}), ElementsAre(1));
    // Counting starts at reel 2, so the 9 on reel 0 is left out and two are reached only before
    // reel 4.
    EXPECT_THAT(burning({.Symbols = {9}, .Count = 2, .Reels = {}, .FirstReelToCheck = 2}), ElementsAre(4));
    // The 7 stands for the whole group, found on reel 1. A single 9 does not count: the one on
    // reel 0 would otherwise light reel 1.
    EXPECT_THAT(burning({.Symbols = {7, 9}, .Count = 1, .IsGroup = true, .Reels = {}}), ElementsAre(2, 3, 4));
    // A rule has to allow free spins explicitly; the same rule burned reels 3 and 4 above.
    EXPECT_THAT(burning({.Symbols = {9}, .Count = 2, .Reels = {}}, true), IsEmpty());
    EXPECT_THAT(burning({.Symbols = {9}, .Count = 3, .Reels = {}, .DuringFreespins = true}, true), ElementsAre(4));
}

} // namespace

} // namespace solvenna::test
