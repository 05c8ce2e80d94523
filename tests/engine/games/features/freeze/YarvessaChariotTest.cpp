#include "engine/games/features/freeze/RespinFreezeTest.h"
#include "engine/games/features/freeze/YarvessaChariotFeature.h"

namespace solvenna::test {
namespace {

using namespace engine;
using Cells = std::map<int, int>;

constexpr const char* CONFIG = "test/chariots/config";
constexpr int CHARIOT = YarvessaChariotFeature::ID_CHARIOT_WILD;
constexpr int HORSE = YarvessaChariotFeature::ID_HORSE_WILD;

struct Drive {
    const char* name;
    Cells cells;
    /// The symbols that the reels are told to show, in order.
    std::vector<std::string> changes;
    int chariots;

    friend void PrintTo(const Drive& drive, std::ostream* out) { *out << drive.name; }
};

const Drive DRIVES[] = {
    // Row 0 from reel 0 and row 2 from reel 2 (a horse first), each changing its own row; the end sets them all again.
    {"TwoRowsInCellOrder",
     {{0, CHARIOT}, {3, HORSE}, {9, 16}, {8, HORSE}, {11, CHARIOT}, {5, 18}},
     {"9=16", "5=18", "5=18", "9=16"},
     2},
    // A pair on the last two reels makes no chariot, but the change cells are set at once.
    {"PairOnTheLastReels", {{9, CHARIOT}, {12, HORSE}, {2, 16}}, {"2=16"}, 0},
    // The first chariot wild has no horse beside it.
    {"NoPartner", {{4, CHARIOT}, {10, HORSE}, {2, 16}}, {}, 0},
    // A lone chariot wild comes first, but the first horse wild has one beside it: a chariot from reel 2.
    {"HorseWithItsPartnerAfterALoneChariotWild",
     {{1, CHARIOT}, {6, HORSE}, {9, CHARIOT}, {12, 16}},
     {"12=16", "12=16"},
     1},
};

class YarvessaChariots : public RespinFreezeTest, public testing::WithParamInterface<Drive> {};

INSTANTIATE_TEST_SUITE_P(, YarvessaChariots, testing::ValuesIn(DRIVES), testing::PrintToStringParamName());

TEST_P(YarvessaChariots, DriveAlongTheirRowsAndChangeWhatTheyPass) {
    startRecording(CONFIG, {"featureAnim"}, MessagesVO::GOT_SPIN);
    scriptSpin({.cells = GetParam().cells});
    spin();
    runUntilIdle();
    std::vector<std::string> changes;
    std::ranges::copy_if(seen, std::back_inserter(changes),
                         [](const std::string& entry) { return entry.find('=') != std::string::npos; });
    EXPECT_EQ(changes, GetParam().changes);
    EXPECT_EQ(std::ranges::count(playedSounds, "featureAnim"), GetParam().chariots);
    expectSettled();
}

using YarvessaChariotTest = RespinFreezeTest;

TEST_F(YarvessaChariotTest, HoldFreeSpinsUntilTheyHaveRun) {
    startRecording(CONFIG, {"featureAnim"}, MessagesVO::GOT_SPIN);
    const Cells pair{{0, CHARIOT}, {3, HORSE}, {9, 16}};
    scriptSpin({.bonusId = FREE_SPINS, .granted = 2});
    // With a win the display's end lets the run go on, and without one the chariots' end.
    scriptStep({.cells = pair, .win = 30});
    scriptStep({.cells = pair});
    beginFreeSpins();
    finishFreeSpins();
    EXPECT_EQ(std::ranges::count(playedSounds, "featureAnim"), 2);
    EXPECT_EQ(std::ranges::count(seen, "9=16"), 4) << "as each chariot ends, and at each end step";
    EXPECT_THAT(stepsSent(), testing::ElementsAre(1, 2));
    expectSettled();
}

TEST_F(YarvessaChariotTest, LeaveWhatOtherFeaturesShowOnTheSharedLayerAtTheNextSpin) {
    startRecording(CONFIG, {"featureAnim"}, MessagesVO::GOT_SPIN);
    Container& layer = slot().extraAniLayer();
    const Ref<Container> others = layer.add<Container>();
    scriptSpin({.cells = {{0, CHARIOT}, {3, HORSE}, {9, 16}}});
    spin();
    scriptSpin({});
    spin();
    EXPECT_EQ(std::ranges::count(playedSounds, "featureAnim"), 1);
    EXPECT_EQ(others->parent(), &layer);
    expectSettled();
}

} // namespace
} // namespace solvenna::test
