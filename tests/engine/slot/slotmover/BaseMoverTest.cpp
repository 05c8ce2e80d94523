/*
 * Runs the basic reel mover tick by tick and checks the clip's position, the symbols entering, the
 * symbols at rest and the order of its reports. A spin goes through a start, any number of ticks,
 * a stop that names the final column, and a few more ticks until the reel rests. Sending the final
 * column does not end the movement: the reel still brings it in and springs back.
 */
#include "engine/slot/slotmover/MoverTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using namespace testing;

struct BaseMoverTest : MoverTest {
    // The strip holds only 1 to 5, so larger numbers such as 11 to 13 can only come from the final
    // column.
    BaseMoverTest() : MoverTest(ReelMoverTypes::BASE) { game().ReelSymbols = {{1, 2, 3, 4, 5}}; }
};

TEST_F(BaseMoverTest, SpeedsUpRunsOvershootsAndSpringsBack) {
    build();
    start();
    stopOn({11, 12, 13});
    // At full speed the clip moves 30 a tick and wraps by 100 when a symbol has passed: -19 + 30 -
    // 100 = -89. At the end it overshoots to -76 and returns to -100.
    EXPECT_THAT(track(17),
                ElementsAre(-90, -49, -19, -89, -59, -29, -99, -69, -39, -9, -79, -49, -19, -90, -76, -88, -100));
    EXPECT_THAT(reports, ElementsAre("14 START_STOPPING 0", "16 GOING_TO_STOP 0", "16 HIDE_WHEELS", "17 STOPPED 0"));
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13));
}

TEST_F(BaseMoverTest, AStopThatFitsInOneTickReportsInOrder) {
    build();
    // Values this large squeeze every phase into one tick; none of the reports may be skipped or
    // swapped.
    send(START_MOVE, {.A1 = 1e7, .A2 = 1e8, .A3 = 1e8, .V = 1e6});
    stopOn({11, 12, 13});
    runFrames();
    EXPECT_THAT(reports, ElementsAre("1 START_STOPPING 0", "1 GOING_TO_STOP 0", "1 HIDE_WHEELS", "1 STOPPED 0"));
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13));
}

TEST_F(BaseMoverTest, ExtraFillersPassBeforeTheColumnHoweverLongTheReelRan) {
    params().AddDH = 2.9;
    build();
    for (const int ticks : {0, 7, 100, 500}) {
        start();
        const Symbols fillers = entering(ticks);
        EXPECT_EQ(std::ranges::adjacent_find(fillers), fillers.end());
        // The bottom symbol, 3, is also on the strip and enters first, so the filler just before
        // it must not be a 3.
        stopOn({11, 12, 3});
        const Symbols entered = runToRest();
        EXPECT_THAT(entered, ElementsAre(Le(5), AllOf(Le(5), Ne(3)), 3, 12, 11, Le(5))) << ticks;
        EXPECT_THAT(shown(), ElementsAre(11, 12, 3));
    }
}

TEST_F(BaseMoverTest, OnlyTheNamedReelStartsOrStopsAndAHeldOneShowsItsColumnAtOnce) {
    build(2);
    send(START_MOVE_ID, {1, {}});
    send(SET_INVISIBLE);
    send(SET_VAL, {1, 2, 3, 4, 5, 6});
    // Reel 0 stands still and takes its half of the wheel at once; the started reel 1 keeps its
    // cells hidden until it stops.
    EXPECT_THAT(listed(), ElementsAre(1, 2, 3, _, _, _));
    // Reel 2 does not exist, and reel 0 is not running; neither call may stop the reel that is.
    EXPECT_EQ(send(STOP_ID, 2), 0);
    EXPECT_EQ(send(NEED_STOP_ID), 0);
    runFrames(60);
    EXPECT_THAT(reports, IsEmpty());

    send(STOP_ID, 1);
    runFrames(30);
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(reelClip(1).visible());
}

TEST_F(BaseMoverTest, AFireTakesTheReelToItsOwnSpeed) {
    build();
    start();
    runFrames(10);
    send(CONTINUE_MOVE_ID, {0, {.V = 1200}});
    runFrames(5);
    // Twenty symbols of 100 in 50 ticks is 40 a tick, against 30 at the normal speed, which would
    // bring 15.
    EXPECT_THAT(entering(50), SizeIs(20));
}

TEST_F(BaseMoverTest, TheStackedSymbolComesInFours) {
    params().SymbolForReelSequens = 5;
    build();
    start();
    Symbols lengths{0};
    // Measures each unbroken run of the symbol. Two groups may touch, so longer runs are allowed,
    // and the last entry is dropped because it is empty or may be cut short.
    for (const int symbol : entering(600))
        if (symbol == 5)
            ++lengths.back();
        else if (lengths.back() > 0)
            lengths.push_back(0);
    lengths.pop_back();
    EXPECT_THAT(lengths, AllOf(Contains(4), Each(Ge(4))));
}

TEST_F(BaseMoverTest, AReversedReelKeepsItsSymbolsAndSpinsUpwards) {
    build();
    send(SET_VAL, {7, 8, 9});
    send(REVERSE, 0);
    EXPECT_THAT(shown(), ElementsAre(7, 8, 9));
    start();
    EXPECT_THAT(track(3), ElementsAre(-9, -50, -80));
    stopOn({11, 12, 13});
    runToRest();
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13));
    EXPECT_EQ(listed(), shown());
    send(SET_VAL, {14, 15, 16});
    EXPECT_THAT(shown(), ElementsAre(14, 15, 16));

    start();
    stopOn({17, 18, 19});
    // The direction is set back while the reel is stopping; it must still land on its column and
    // rest at the normal position.
    send(SET_REVERSE_NORMAL);
    runToRest();
    EXPECT_THAT(shown(), ElementsAre(17, 18, 19));
    EXPECT_EQ(reelClip().y(), -PITCH);
}

TEST_F(BaseMoverTest, TheSpinsExtraSymbolsWearOverlays) {
    addAsset("ExtraWild", "{}");
    addAsset("ExtraScatter", "{}");
    build();
    send(SET_WILD_SCATTER, {11, 13});
    spinTo({11, 12, 13});
    // Cells 2 to 4 hold the visible column here, from top to bottom.
    const auto wearing = [&](const char* overlay) {
        return std::vector{cell(2).child(overlay).visible(), cell(3).child(overlay).visible(),
                           cell(4).child(overlay).visible()};
    };
    EXPECT_THAT(wearing("ExtraWild"), ElementsAre(true, false, false));
    EXPECT_THAT(wearing("ExtraScatter"), ElementsAre(false, false, true));

    spy().updater().removeAll();
    EXPECT_EQ(cell(2).find("ExtraWild"), nullptr);
}

TEST_F(BaseMoverTest, AShortWheelOrASymbolWithoutArtChangesNothing) {
    build();
    send(SET_VAL, {7, 8, 9});
    send(SET_VAL, {1, 2});
    // A symbol number beyond the existing art must leave the old column in place, just like the
    // wheel that is too short.
    send(SET_VAL, {7, SYMBOL_COUNT + 1, 9});
    EXPECT_THAT(shown(), ElementsAre(7, 8, 9));
    EXPECT_TRUE(hasLogged("[WARNING]: Number of Items uncorrectly"));
}

} // namespace
} // namespace solvenna::test
