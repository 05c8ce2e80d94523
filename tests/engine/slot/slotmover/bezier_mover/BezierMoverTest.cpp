/*
 * Checks the mover that runs on curves and random fillers: its motion tick by tick, the fillers it
 * picks, and the way the server's column follows them. Fillers come from symbols 1 to 5 and most
 * columns use 11 and up, so the two are easy to tell apart. At rest the reel clip stands at -100
 * with C1 above the window, which is why a spin lets in one more symbol after the column's three.
 */
#include "engine/slot/slotmover/MoverTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using namespace testing;

struct BezierMoverTest : MoverTest {
    BezierMoverTest() : MoverTest(ReelMoverTypes::BEZIER) { game().ReelSymbols = {{1, 2, 3, 4, 5}}; }

    // Needs a single reel and a clock restarted by start, so that reports.at(1) is GOING_TO_STOP.
    // The stop is reported one tick after the curve has ended: 18 - 13 - 1 = 4 ticks.
    int endPhaseTicks() {
        runToRest();
        return std::stoi(reports.back()) - std::stoi(reports.at(1)) - 1;
    }
};

TEST_F(BezierMoverTest, FollowsTheDefaultCurves) {
    build();
    start();
    stopOn({11, 12, 13});
    // The start curve is a fourth power over four ticks: a quarter of the way gives 100 / 256 =
    // 0.39, so y is -99.61. The fourth tick lets in a symbol and y is back at -100; from then on
    // the reel moves 25 a tick.
    EXPECT_THAT(track(8), ElementsAre(-99.609375, -93.75, -68.359375, -100, -75, -50, -25, -100));
    runFrames(4);
    // The end curve covers what is left of the pitch, here 75: -75 + 75 / 256 = -74.707 on its
    // first tick.
    EXPECT_THAT(track(6), ElementsAre(-75, -74.70703125, -70.3125, -51.26953125, -100, -100));
    EXPECT_THAT(reports, ElementsAre("1 START_MOVE_REEL 0", "13 GOING_TO_STOP 0", "13 START_STOPPING 0",
                                     "18 HIDE_WHEELS", "18 STOPPED 0"));
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13));
}

TEST_F(BezierMoverTest, TakesItsCurvesFromTheConfiguration) {
    // The entry of type "fire" must not touch a plain spin: the start takes two ticks, not nine,
    // and the steady part then moves 50 a tick.
    game().BezierSlotMoverCoeficients = {{.name = "Up", .d = 1, .v = 2},
                                         {.name = "Up", .v = 9, .type = "fire"},
                                         {.name = "Moving", .a = 1, .v = 2},
                                         {.name = "End", .v = 2}};
    params().isMoveExtSymbol = true;
    build(6);
    start();
    stopOn(Symbols(18, 7));
    EXPECT_THAT(track(5), ElementsAre(-75, -100, -50, -100, -50));
    // The position adds up the whole way: 100 for the start and three ticks of 50.
    EXPECT_EQ(shared().reelPosition[5], 250);
    // An end curve without coefficients holds the reel, and the stop jumps.
    EXPECT_THAT(track(5), ElementsAre(-100, -50, -50, -50, -100));
    EXPECT_EQ(shared().reelPosition[5], 0);
}

TEST_F(BezierMoverTest, ReelsStartOneAfterAnother) {
    params().StartDelayBetweenSlots = 0.25;
    build(5);
    start();
    runFrames(12);
    EXPECT_THAT(reports, ElementsAre("1 START_MOVE_REEL 0", "4 START_MOVE_REEL 1", "6 START_MOVE_REEL 2",
                                     "9 START_MOVE_REEL 3", "12 START_MOVE_REEL 4"));
}

TEST_F(BezierMoverTest, AutoSpinsHaveTheirOwnLengthAndAHardStopHasNone) {
    params().AddDH = 4;
    params().AddDHFreeSpin = 1;
    build();
    // AddDH is the number of fillers before the column: four here, one in the auto spin, and none
    // after the hard stop below.
    EXPECT_THAT(spinTo({11, 12, 13}), ElementsAre(_, _, _, _, 13, 12, 11, _));
    shared().IsAutoStart = true;
    EXPECT_THAT(spinTo({11, 12, 13}), ElementsAre(_, 13, 12, 11, _));

    shared().IsAutoStart = false;
    start();
    stopOn({11, 12, 13});
    runFrames(9);
    send(NEED_STOP_ID);
    EXPECT_THAT(runToRest(), ElementsAre(13, 12, 11, _));
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13));
}

TEST_F(BezierMoverTest, AFireBlursTheReelAndDrawsOutOnlyItsOwnEnd) {
    game().SlotsFireBlurY = 12;
    build();
    spinTo({1, 2, 3});
    start();
    runFrames(2);
    send(CONTINUE_MOVE_ID, {0, {}});
    send(START_SLOT_FIRE, 0);
    // The fire breaks off the start curve at -93.75, and the steady 25 a tick goes on from there.
    EXPECT_THAT(track(2), ElementsAre(-68.75, -43.75));
    runFrames(21);
    EXPECT_NEAR(std::get<BlurFilter>(reelClip().filters().at(0)).blurY, 12, 0.6);
    stopOn({11, 12, 13});
    EXPECT_EQ(endPhaseTicks(), 51);
    EXPECT_THAT(shown(), ElementsAre(11, 12, 13));
    EXPECT_THAT(reelClip().filters(), IsEmpty());

    start();
    stopOn({1, 2, 3});
    EXPECT_EQ(endPhaseTicks(), 4);
}

TEST_F(BezierMoverTest, TallSymbolsAreCompletedAmongTheFillersAndBelowTheColumn) {
    params().IsGroupSymbols = true;
    params().AddDH = 2;
    game().Groups = {{.sequence = {5, 6, 7}}};
    build();
    start();
    const Symbols fillers = entering(400);
    ASSERT_THAT(fillers, Contains(5));
    // The group is listed in the order of entry, bottom part first. The reel's own symbols end at
    // 5, so 6 and 7 can come in only as its completion.
    for (int i = 0; i + 1 < countOf(fillers); ++i)
        EXPECT_TRUE((fillers[i] != 5 && fillers[i] != 6) || fillers[i + 1] == fillers[i] + 1) << i;

    stopOn({11, 12, 7});
    EXPECT_THAT(runToRest(), ElementsAre(5, 6, 7, 12, 11, _));
}

TEST_F(BezierMoverTest, ARunSymbolRepeatsAndLeadsIntoAColumnThatBeginsWithIt) {
    params().NewReelSequent = true;
    params().MinSequence = params().MaxSequence = 3;
    params().AddDH = 3;
    game().ReelSequent = {{.symbol = {5}}};
    build();
    start();
    runFrames(40);
    const Symbols fillers = entering(400);
    ASSERT_THAT(fillers, Contains(5));
    // Looks at the first 5 of each run; a run that was under way when the record began has no
    // known start, hence i = 1.
    for (int i = 1; i + 2 < countOf(fillers); ++i)
        EXPECT_TRUE(fillers[i] != 5 || fillers[i - 1] == 5 || (fillers[i + 1] == 5 && fillers[i + 2] == 5)) << i;

    stopOn({11, 12, 5});
    EXPECT_THAT(runToRest(), ElementsAre(5, 5, 5, 5, 12, 11, _));
}

TEST_F(BezierMoverTest, FeaturesChooseTheFillers) {
    game().BonusGames = {{.Id = "3"}, {.Id = "3", .SkipSymbols = {1, 2}}};
    build();
    start();
    send(START_FREE_SPINS, "3");
    send(CHANGE_REEL_SYMBOLS, {5, 9});
    EXPECT_THAT(entering(200), AllOf(Contains(9), Each(AnyOf(3, 4, 9))));
    send(END_FREE_SPINS);
    EXPECT_THAT(entering(200), Contains(1));
    // The list covers 1 to 4 and the 9 that 5 was changed to. The reel must still take a symbol
    // every four ticks.
    send(SlotReelsMessages::ADD_SKIP_SYMBOLS, {1, 2, 3, 4, 9});
    EXPECT_THAT(entering(8), SizeIs(2));
}

TEST_F(BezierMoverTest, EditsOfTheWindowShowOnceTheReelMoves) {
    build();
    send(SET_VAL, {11, 12, 13});
    send(CHANGE_SYMBOL_IN_POSITION, {0, 1, 17});
    // The edit makes 11, 17, 13. A window two rows on has 13 at the top with 17 just above it, and
    // the first symbol to enter moves them down to 17, 13 and a filler.
    send(ADD_WINDOW, {0, 2});
    start();
    runFrames(4);
    EXPECT_THAT(shown(), ElementsAre(17, 13, Le(5)));
    // One row back gives 11, 17, 13 again, and the next symbol pushes the 13 out.
    send(ADD_WINDOW, {0, -1});
    runFrames(4);
    EXPECT_THAT(shown(), ElementsAre(_, 11, 17));
}

TEST_F(BezierMoverTest, AnEditOfACellThatTheWindowHasLetGoIsDropped) {
    build();
    send(SET_VAL, {11, 12, 13});
    // This leaves 11 on the bottom row, from where the first move takes it out; the 17 must turn
    // up nowhere.
    send(ADD_WINDOW, {0, -2});
    send(CHANGE_SYMBOL_IN_POSITION, {0, 0, 17});
    start();
    runFrames(4);
    EXPECT_THAT(shown(), Each(Le(5)));
}

} // namespace
} // namespace solvenna::test
