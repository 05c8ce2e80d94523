/*
 * Checks the mover whose reels run along fixed strips of symbols: how it finds the server's column
 * on a strip, jumps ahead to it and lands there. Strips and curves are registered by type name,
 * and features or messages switch between the types. A column that the strip lacks is logged as a
 * warning, so the tests count warnings to learn whether a search succeeded. Spins start from the
 * window that the last stop or SET_VAL left.
 */
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/slotmover/MoverTest.h"
#include "platform/core/Runtime.h"

namespace solvenna::test {
namespace {

using namespace engine;
using namespace testing;

struct SequenceMoverTest : MoverTest {
    SequenceMoverTest() : MoverTest(ReelMoverTypes::SEQUENCE) {
        addType("regular", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    }

    /// The strip runs from the top down. Both curves are t squared over two ticks.
    static SequenceMoverParamsVO& addType(const std::string& name, Symbols strip) {
        // The mover takes the strip in the order in which symbols enter, from the bottom up, so
        // the readable order is turned round here.
        std::ranges::reverse(strip);
        const SequenceMoverParamsVO::State curve{0, 0, 0, 1, 0, 2};
        // Five reels share the strip. A type of the same name is replaced, and the reference lets
        // a test set replacements or states before build.
        return game().sequenceMoverParams[name] = {{{"up", curve}, {"end", curve}}, std::vector(5, strip)};
    }

    int warnings() {
        return static_cast<int>(
            std::ranges::count_if(logLines(), [](const auto& line) { return line.starts_with("[WARNING]"); }));
    }
};

TEST_F(SequenceMoverTest, CutsAheadUnseenAndStopsOnTheStrip) {
    build();
    send(SET_VAL, {10, 11, 12});
    EXPECT_THAT(shown(), ElementsAre(10, 11, 12));
    const SpyModule& other = manager().Add<SpyModule>();
    start();
    send(SET_INVISIBLE);
    // Names another reel, so reel 0 must stay hidden until its stop shows it again.
    send(SET_VISIBLE, 1);
    EXPECT_FALSE(reelClip().visible());
    stopOn({2, 3, 4});
    EXPECT_THAT(track(4), ElementsAre(-75, -100, -50, -100));
    EXPECT_THAT(entering(6), ElementsAre(4, 3, 2));
    EXPECT_THAT(track(3), ElementsAre(-75, -100, -100));
    EXPECT_THAT(reports, ElementsAre("1 START_MOVE_REEL 0", "11 GOING_TO_STOP 0", "11 START_STOPPING 0",
                                     "13 HIDE_WHEELS", "13 STOPPED 0"));
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4));
    EXPECT_EQ(listed(), shown());
    EXPECT_TRUE(reelClip().visible());
    // One message for each symbol that came in: two on the way, three of the column and one above
    // the window.
    EXPECT_EQ(other.count(BaseSymbolHandlerMessages::CHANGING_SYMBOLS_ON_REEL), 6);
    send(SET_INVISIBLE);
    send(SET_VISIBLE, 0);
    EXPECT_TRUE(reelClip().visible());
}

// A start while the reel is still stopping goes on with the same motion: its cut ahead has been made, and it makes
// none again until the reel has rested.
TEST_F(SequenceMoverTest, AStartBeforeTheReelRestsMakesNoSecondCut) {
    build();
    start();
    stopOn({2, 3, 4});
    while (std::ranges::find(reports, "11 START_STOPPING 0") == reports.end())
        runFrames();
    start();
    stopOn({8, 9, 10});
    // From the 2 on top the strip runs on unbroken, 1, 12, 11 and so forth; a second cut would
    // have skipped some of these.
    EXPECT_THAT(runToRest(), ElementsAre(1, 12, 11, 10, 9, 8));
    EXPECT_THAT(shown(), ElementsAre(8, 9, 10));
}

TEST_F(SequenceMoverTest, TurboShortensTheDelaysAndMovesASymbolATick) {
    build(5);
    spinTo(Symbols(15, 1));
    EXPECT_THAT(reports, Contains("21 START_MOVE_REEL 4"));

    send(MessagesVO::TURBO, {true});
    // The column of three 1s was added to the strips by the first spin. Forcing the type drops it,
    // and the strip has its 12 symbols again, as the modulo below needs.
    send(FORCE_CHANGE_MOVER_TYPE, "regular");
    start();
    runFrames(5);
    EXPECT_THAT(reports, Contains("5 START_MOVE_REEL 4"));
    const int top = cell(1).currentFrame();
    runFrames(3);
    // Three ticks bring in three symbols, counting down and round the strip: from 2 the top cell
    // goes to 11, and 11 + 3 - 2 = 12.
    EXPECT_EQ((cell(1).currentFrame() + 3 - top) % 12, 0);
}

TEST_F(SequenceMoverTest, FindsTheColumnOnTheStrip) {
    // The 2, 3, 4 stands on the strip twice, below the 1 and below the 9, so the cell above the
    // window tells which one was taken.
    addType("regular", {1, 2, 3, 4, 9, 2, 3, 4, 5, 6}).replace = {{15, 5}, {6, 19}};
    game().ignoreSymbols = {{.reelId = 1, .positions = {0}}};
    build(2);
    spinTo({2, 3, 4, 20, 5, 6});
    EXPECT_EQ(cell(1).currentFrame(), 9) << "the occurrence nearer the end";
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4, 4, 5, 6));

    // Row 2 of reel 1 is now ignored along with the configured row 0, so the 1 alone decides and
    // the strip's 6 and 2 show around it. On reel 0 the 15 lands as its replacement, 5.
    send(IGNORE_SYMBOLS, {1, {false, false, true}});
    spinTo({3, 4, 15, 20, 1, 20});
    EXPECT_THAT(shown(), ElementsAre(3, 4, 5, 6, 1, 2));
    EXPECT_EQ(warnings(), 0);

    // An empty message lifts the configured rule as well. The 20s now count, the strip has none,
    // and the column is shown as sent with one warning.
    send(IGNORE_SYMBOLS, {});
    spinTo({5, 6, 1, 20, 1, 20});
    EXPECT_THAT(shown(), ElementsAre(5, 6, 1, 20, 1, 20));
    EXPECT_EQ(warnings(), 1);
}

TEST_F(SequenceMoverTest, AColumnThatTheStripLacksIsAddedUntilTheTypeChanges) {
    build();
    spinTo({17, 18, 19});
    EXPECT_TRUE(
        hasLogged("[WARNING] reel id: 0 sequence type: regular target wheels: 17,18,19 not found in sequence: 1,2,3"));
    // The first spin added the column to the strip, so this search finds it and logs nothing.
    spinTo({17, 18, 19});
    EXPECT_EQ(warnings(), 1);
    send(FORCE_CHANGE_MOVER_TYPE, "regular");
    spinTo({17, 18, 19});
    EXPECT_EQ(warnings(), 2);
}

TEST_F(SequenceMoverTest, ACutNeverTearsATallSymbol) {
    game().Groups = {{.sequence = {8, 7, 6}}, {.sequence = {3, 2, 1}}};
    build();
    send(SET_VAL, {10, 11, 12});
    // The cut waits until 8, 7, 6 is complete and lands on the 3, one symbol before the column's
    // own 2, so that 3, 2, 1 comes in whole as well.
    EXPECT_THAT(spinTo({12, 1, 2}), ElementsAre(8, 7, 6, 3, 2, 1, 12, 11));
}

TEST_F(SequenceMoverTest, ChangesItsStripsOnceTheNextSpinHasItsColumn) {
    addType("free_spin", {13, 14, 15, 16, 17, 18});
    addType("locked", {19, 20});
    game().BonusGames = {{.Id = "4", .MoverParams = "locked"}};
    build();
    send(START_FREE_SPINS, "3");
    start();
    // The free spins have been announced, but the reel keeps to its old strip until the column
    // arrives.
    EXPECT_THAT(entering(20), Each(Le(12)));
    stopOn({14, 15, 16});
    runToRest();
    EXPECT_THAT(reports, Contains("21 CHANGE_MOVER_TYPE free_spin"));

    slotServer().SetBonusId("4");
    send(RespinFeatureMessages::PREPARE);
    spinTo({19, 20, 19});
    // A type that is not configured leaves the reel on its present strip, where the next column is
    // found.
    send(NEED_TO_CHANGE_MOVER_TYPE, "unknown");
    spinTo({20, 19, 20});
    EXPECT_THAT(shown(), ElementsAre(20, 19, 20));
    send(RespinFeatureMessages::END);
    spinTo({1, 2, 3});
    EXPECT_EQ(warnings(), 0);
}

TEST_F(SequenceMoverTest, ARestoredBonusShowsItsWindowOverItsOwnStrip) {
    addType("respin", {13, 14, 15, 16, 17, 18});
    game().BonusGames = {{.Id = "4", .Type = "respin_fixed"}};
    game().SymbolsOnReelPriority = {{2, 1}};
    slotServer().SetBonusId("4");
    slotServer().lastStep = 2;
    build();
    // The window is not on the respin strip; it is shown all the same, and the search is logged.
    send(SET_VAL, {1, 2, 3});
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(hasLogged("[WARNING] OK reel id: 0 sequence type: respin"));
    // Symbol 2 has a priority, so its cell, C3, is drawn over the others.
    EXPECT_EQ(reelClip().children().back()->name(), "C3");
    start();
    EXPECT_THAT(entering(30), Each(Ge(13)));
}

TEST_F(SequenceMoverTest, NudgesARestingReelEitherWay) {
    build();
    spinTo({12, 1, 2});
    send(NEED_TO_CHANGE_MOVER_TYPE, "free_spin");
    // A positive offset moves the reel down and a negative one up, and each nudge begins where the
    // last one ended. An offset of 0 stays put but takes as long as a single step.
    const std::pair<int, Symbols> nudges[] = {{1, {11, 12, 1}}, {1, {10, 11, 12}}, {-3, {1, 2, 3}},
                                              {0, {1, 2, 3}},   {2, {11, 12, 1}},  {-1, {12, 1, 2}}};
    for (const auto& [offset, symbols] : nudges) {
        restartClock();
        send(SHIFT_POSITIONS, {0, offset, 1.5});
        // Comes while the first nudge is still running and must be ignored.
        send(SHIFT_POSITIONS, {0, 5});
        runToRest();
        EXPECT_EQ(shown(), symbols) << offset;
        EXPECT_EQ(std::stoi(reports.back()), 3 * std::max(1, std::abs(offset)) + 1) << offset;
    }
    // Neither the slower pace nor the nudges carry over: the spin takes its usual 13 ticks.
    spinTo({5, 6, 7});
    EXPECT_EQ(reports.back(), "13 STOPPED 0");
}

TEST_F(SequenceMoverTest, AHeldReelKeepsSpinning) {
    build();
    send(SlotReelsMessages::SET_MANUAL_REELS_STOP, {0, true});
    start();
    stopOn({5, 6, 7});
    runFrames(100);
    EXPECT_THAT(reports, SizeIs(1));
    // No reel is named, which releases the held one; the stop it was sent earlier then takes
    // effect.
    send(SlotReelsMessages::SET_MANUAL_REELS_STOP, {{}, false});
    runToRest();
    EXPECT_THAT(shown(), ElementsAre(5, 6, 7));
}

TEST_F(SequenceMoverTest, RestsOnTheColumnWhateverHappensOnTheWay) {
    // This ending overshoots, swings back across the stop point and falls short of it.
    addType("regular", {1, 2, 3, 4, 1, 2, 3}).states["end"] = {0, 0, 2, -5.6, 4.55, 9};
    addType("respin", {3, 2, 1, 4, 4}).states.clear();
    game().Groups = {{.sequence = {3, 2, 1}}};
    build();
    Random& random = runtime().random();
    for (int spin = 0; spin < 300; ++spin) {
        // Some columns, such as 4, 4, 4, are on neither strip, so added columns are tried along
        // with found ones.
        const Symbols column{random.between(1, 4), random.between(1, 4), random.between(1, 4)};
        const std::string type = random.below(2) ? "regular" : "respin";
        start();
        runFrames(random.below(6));
        stopOn(column);
        // The disturbance may come before the cut, after it or during the ending. Whatever it is,
        // the reel must rest on the column it was given.
        runFrames(random.below(5));
        switch (random.below(4)) {
        case 0: send(NEED_STOP_ID); break;
        case 1: send(MessagesVO::TURBO, {true, random.below(2) == 0}); break;
        case 2: send(NEED_TO_CHANGE_MOVER_TYPE, type); break;
        default: send(FORCE_CHANGE_MOVER_TYPE, type);
        }
        runToRest();
        // Turbo is switched off for the next round, while a change of type carries over into it.
        send(MessagesVO::TURBO, {false});
        ASSERT_EQ(shown(), column) << spin;
    }
}

} // namespace
} // namespace solvenna::test
