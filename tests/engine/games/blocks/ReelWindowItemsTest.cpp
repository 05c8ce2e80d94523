/*
 * Covers the choice of cells in the reel window, the items laid over those cells, and the watch
 * that acts when a clip reaches a label. Cells are found from the symbols or from a list of
 * positions, and then passed to the builder of items, which numbers them in that order. Cells
 * count reels and rows from 0, while items and positions count from 1.
 */
#include "engine/games/blocks/ReelWindowItems.h"
#include "engine/games/blocks/LabelWatch.h"
#include "platform/movie/Movie.h"
#include "support/RuntimeTest.h"

namespace solvenna::engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int ROWS = 3;
constexpr int BONUS = 1;

// Fills a window of five reels with symbol 4 and puts the bonus symbol at the given cells.
std::vector<int> windowWithBonusAt(const std::vector<ReelCell>& cells) {
    std::vector<int> symbols(5 * ROWS, 4);
    for (const ReelCell& cell : cells)
        symbols[static_cast<std::size_t>(cell.indexIn(ROWS))] = BONUS;
    return symbols;
}

TEST(ReelWindowCellsTest, ChoosesCellsReelByReelFromTheTopUpToTheLimit) {
    struct Case {
        std::vector<ReelCell> bonus;
        std::size_t limit;
        std::vector<ReelCell> chosen;
    };
    // The first case lists its cells out of order, to show that the result follows the reels. The
    // second has seven bonus cells and a limit of 5, so both cells of the last reel fall away.
    const std::vector<Case> cases = {
        {{{4, 1}, {0, 2}, {2, 0}}, 5, {{0, 2}, {2, 0}, {4, 1}}},
        {{{0, 0}, {0, 1}, {1, 2}, {2, 0}, {3, 1}, {4, 0}, {4, 2}}, 5, {{0, 0}, {0, 1}, {1, 2}, {2, 0}, {3, 1}}},
        {{}, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(cellsHolding(windowWithBonusAt(c.bonus), ROWS, BONUS, c.limit), ElementsAreArray(c.chosen));
}

TEST(ReelWindowCellsTest, ReadsPositionsFromOneAndKeepsTheReelsThatAlwaysShow) {
    EXPECT_THAT(cellsOfPositions({2, 0, 1, 0, 3}, {2}), ElementsAre(ReelCell{0, 1}, ReelCell{2, 0}, ReelCell{4, 2}));
    // A position of 0 means no cell: reel 4 is left out, but reel 2 is in the list of those that
    // always show and gets its top row.
    EXPECT_THAT(cellsOfPositions({1, 3, 0, 2, 0}, {2}),
                ElementsAre(ReelCell{0, 0}, ReelCell{1, 2}, ReelCell{2, 0}, ReelCell{3, 1}));
    EXPECT_THAT(cellsOfPositions({0, 0, 0}), ElementsAre());
}

struct Item : Object {
    explicit Item(int number) : number(number) {}
    int number;
};

TEST(ReelWindowItemsTest, NumbersItemsInCellOrderHandsTheRestBackAndHidesTheSymbolsUnderThem) {
    std::vector<Ref<Item>> made;
    std::vector<ReelCell> left;
    ReelWindowItems<Item> items;
    items.build(
        cellsHolding(windowWithBonusAt({{0, 2}, {2, 0}, {4, 1}}), ROWS, BONUS), allCells(5, ROWS),
        [&](const ReelCell&, int number) -> Item& { return *made.emplace_back(make<Item>(number)); },
        [&](const ReelCell& cell) { left.push_back(cell); });

    EXPECT_EQ(items.count(), 3);
    EXPECT_EQ(items.item(3).number, 3);
    EXPECT_EQ(items.cellOf(2), (ReelCell{2, 0}));
    // Of the 15 cells 3 hold items, and the other 12 go to the second callback.
    EXPECT_EQ(left.size(), 12U);
    EXPECT_THROW(items.item(4), Error);
    EXPECT_THROW(items.item(0), Error);

    std::vector<std::pair<int, int>> hidden;
    items.hideSymbolsUnder([&](const SlotReelsMessages::HiddenCell& cell) { hidden.emplace_back(cell.reel, cell.k); });
    // The row in the message counts from 1, so cell {0, 2} is sent as reel 0 and k 3.
    EXPECT_THAT(hidden, ElementsAre(std::pair{0, 3}, std::pair{2, 1}, std::pair{4, 2}));
}

class LabelWatchTest : public test::RuntimeTest {
protected:
    static Ref<Clip> itemClip() {
        return Movie::parse(
                   R"({"root": {"frames": 12, "labels": {"intro": 1, "loop_start": 4, "loop_end": 7, "end": 10}}})")
            ->instantiate();
    }
};

TEST_F(LabelWatchTest, RunsThePendingActionOnceAtTheStopLabelAndThenLoops) {
    const Ref<Clip> clip = itemClip();
    const Ref<LabelWatch> owned = make<LabelWatch>(*clip);
    LabelWatch& watch = *owned;
    int enabled = 0;
    watch.holdAt("loop_start");
    // Runs when the clip reaches frame 4, and replaces the hold with a loop.
    watch.then(this, [&] {
        ++enabled;
        watch.jumpAt("loop_end", "loop_start");
        clip->gotoAndPlay("loop_start");
    });
    clip->gotoAndPlay("intro");
    std::vector<int> frames;
    for (int tick = 0; tick < 10; ++tick) {
        runFrames(1);
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(enabled, 1);
    // Frame 7 never shows: on reaching "loop_end" the clip is already back at 4, so the loop is 4,
    // 5, 6.
    EXPECT_THAT(frames, ElementsAre(2, 3, 4, 5, 6, 4, 5, 6, 4, 5));

    watch.holdAt("end");
    // Starts past "loop_end" at 7, so the loop set earlier cannot catch the clip before it is held
    // at 10.
    clip->gotoAndPlay(8);
    runFrames(5);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());
}

} // namespace
} // namespace solvenna::engine
