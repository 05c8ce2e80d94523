/*
 * Plays a reply that carries a second set of wins under "pseudo" and follows symbol 14 as it fills
 * each reel it has landed on before those wins show. The growth is tried with and without the
 * game's own clips, after a first set of wins, and broken off by a new spin. The wheels list runs
 * reel by reel, three cells to a reel, and RUN_ANIMATION marks the start of the second set.
 */
#include "WinTest.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/win/CHaskivoLines.h"
#include "engine/slot/win/CMirthwoldLines.h"
#include "platform/core/Strings.h"

namespace solvenna::test {

using namespace engine;
using namespace testing;

namespace {

constexpr std::string_view EXPANDING = R"({
    "wheels": [14,8,9, 5,8,10, 6,14,11, 10,6,11, 11,7,14], "win": 20, "winpos": [],
    "pseudo": [{"Line": 1, "win": 10, "Position": [2,0,2,0,2]}, {"Line": 2, "win": 10, "Position": [1,0,1,0,1]}]})";
// Symbol 14 lands on reels 0, 2 and 4, so these three reels become 14 throughout and the other two
// stay as they are.
const std::vector<int> EXPANDED{14, 14, 14, 5, 8, 10, 14, 14, 14, 10, 6, 11, 14, 14, 14};

class SecondWinSet : public WinTest {
protected:
    void addExpansionClips() {
        addAsset("CHaskivoLines");
        for (int row = 0; row < 3; ++row)
            addAsset(concat("mcFeatureSymbol", row),
                     R"({"frames": 12, "children": [{"name": "mcSymbol0", "frames": 20}]})");
    }
    int secondSets() { return spy().count(SlotReelsMessages::RUN_ANIMATION); }
};

TEST_F(SecondWinSet, TheSymbolGrowsCellByCellAndThenItsWinsShow) {
    start(OSTRIVAL);
    play(EXPANDING);
    runFor(1.8s);
    screenshot("second-set-growing");
    // Only the first reel has grown on screen by now, while the server's wheel already holds the
    // final state.
    EXPECT_THAT(shownSymbols(), ElementsAre(14, 14, 14, 5, 8, 10, 6, 14, 11, 10, 6, 11, 11, 7, 14));
    EXPECT_EQ(slotServer().GetWheel(), EXPANDED);

    waitFor(MessagesVO::SHOW_LINE_IDX, 3s);
    EXPECT_EQ(shownSymbols(), EXPANDED);
    // Position 2 is the middle row, index 1 of a reel, so reels 0, 2 and 4 give cells 0 + 1, 6 + 1
    // and 12 + 1.
    EXPECT_THAT(coveredCells(), ElementsAre(1, 7, 13));
    EXPECT_THAT(slotServer().GetPseudo(), IsEmpty());
    runFor(0.3s);
    screenshot("second-set");
    waitForGoSignal();
}

TEST_F(SecondWinSet, TheFirstSetIsShownBeforeIt) {
    start(OSTRIVAL);
    play(EXPANDING, R"({"winpos": [{"Line": 7, "win": 1, "Position": [2,2,0,0,0]}]})");
    waitFor(SlotReelsMessages::RUN_ANIMATION);
    EXPECT_THAT(linesShown, AllOf(Not(IsEmpty()), Each(7)));
    waitFor(MessagesVO::SHOW_LINE_IDX, 1s);
    EXPECT_EQ(linesShown.back(), 1);
}

TEST_F(SecondWinSet, ClipsGrowItReelByReel) {
    addExpansionClips();
    start(OSTRIVAL);
    play(EXPANDING);
    // The clip shows the growing symbol by its frame, so frame 14 stands for symbol 14.
    EXPECT_EQ(slot().extraAniLayer().findDescendant<Clip>("mcSymbol0")->currentFrame(), 14);
    EXPECT_EQ(send(MessagesVO::IS_SHOW_WININGS_PAUSED), 1);
    waitFor(SlotReelsMessages::RUN_ANIMATION, 2s);
    EXPECT_EQ(shownSymbols(), EXPANDED);
    // Three reels of three cells make nine changes; cells that already show 14 are set again too.
    EXPECT_EQ(spy().count(SlotReelsMessages::CHANGE_SYMBOL), 9);
    EXPECT_EQ(send(MessagesVO::IS_SHOW_WININGS_PAUSED), 0);
    EXPECT_EQ(slot().extraAniLayer().findDescendant("mcSymbol0"), nullptr);
}

TEST_F(SecondWinSet, TheNextSpinEndsItAtAnyMoment) {
    // The case with clips comes last, because nothing in the loop takes the clips away again.
    const std::pair<bool, Seconds> cases[] = {{false, 0.1s}, {false, 1.3s}, {true, 0.1s}};
    for (const auto& [withClips, wait] : cases) {
        if (withClips)
            addExpansionClips();
        start(OSTRIVAL);
        play(EXPANDING);
        runFor(wait);
        // What was heard before is dropped, so the counts below cover just what happens after the
        // new spin has begun.
        spy().heard.clear();
        send(MessagesVO::START_SLOTS);
        runFor(5s);
        EXPECT_EQ(spy().count(SlotReelsMessages::CHANGE_SYMBOL), 0);
        EXPECT_EQ(secondSets(), 0);
        EXPECT_EQ(findModule<ExpandingSymbolPass>(), nullptr);
    }
}

} // namespace

} // namespace solvenna::test
