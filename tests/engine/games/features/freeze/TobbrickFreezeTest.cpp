/*
 * Plays respins in which a super wild expands over the first reel and other wilds freeze until the
 * next paid spin. The base fixture notes the messages to the reels in `seen` and copies the
 * reply's wheel as a respin starts, which shows what the feature has rewritten by then. The tests
 * go from the trigger to the clearing, through a return to unfinished respins, and through an
 * expansion with a missing clip.
 */
#include "engine/games/features/freeze/RespinFreezeTest.h"
#include "engine/games/features/freeze/TobbrickFreezedSymbols.h"
#include "probe/StageQuery.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* CONFIG = "test/tobbrickfreeze/config";
constexpr int W = TobbrickFreezedSymbols::SYMBOL_WILD;
constexpr int SUPER = TobbrickFreezedSymbols::SYMBOL_SUPER_WILD;
constexpr int FROZEN = TobbrickFreezedSymbols::SYMBOL_FREEZED_WILD;
constexpr int RESPINS = 2;

class TobbrickFreezeTest : public RespinFreezeTest {
protected:
    void startWith() { startRecording(CONFIG, {"ExpandingWild"}, RespinFeatureMessages::START); }

    TobbrickFreezedSymbols& feature() { return *findModule<TobbrickFreezedSymbols>(); }
    std::vector<int> held() { return feature().heldCells().cells(); }
    /// The expansion's clips that show.
    std::string expanded() {
        // Joins the names of the clips that show. A match with one name therefore also proves that
        // the other three are hidden, and an empty string that none shows.
        std::string shown;
        for (const char* clip : {"WildExtendedStart0", "WildExtendedStart1", "WildExtendedStart2", "WildExtended"})
            if (!sim::findVisible(sim().stage(), clip).empty())
                shown += clip;
        return shown;
    }
};

TEST_F(TobbrickFreezeTest, ExpandAndFreezeThroughTheRespinsAndClearAtTheNextSpin) {
    startWith();
    // The super wild in the middle row of the first reel, and wilds off the winning line's cells 1, 4 and 7.
    scriptSpin({.cells = {{1, SUPER}, {6, W}, {12, W}}, .bonusId = RESPINS, .bonusRows = {}});
    // A wild on the first reel freezes, after the win has been seen, but is not held.
    scriptStep({.cells = {{0, W}}, .win = 30, .bonusId = RESPINS, .bonusRows = {}});
    // The last respin ends the respins before its reels stop; its wild freezes all the same.
    scriptStep({.cells = {{14, W}}});
    startSpin();
    // The row of the super wild picks the start clip: cell 1 is in row 1, so `WildExtendedStart1`
    // plays before `WildExtended` takes its place.
    waitFor([this] { return expanded() == "WildExtendedStart1"; }, "the start of the expansion");
    waitFor(RespinFeatureMessages::END);
    runUntilIdle();

    EXPECT_EQ(expanded(), "WildExtended");
    EXPECT_THAT(held(), ElementsAre(0, 6, 12, 14));
    ASSERT_EQ(wheels.size(), 2U);
    // The trigger was scripted with a plain wild on cell 6, so the feature has rewritten the reply
    // by the time the respins start. The wild on cell 0 below still reads as it was sent.
    EXPECT_EQ(wheels[0][6], FROZEN) << "as the respins read the trigger";
    EXPECT_EQ(wheels[1][0], W);
    EXPECT_EQ(std::ranges::count(playedSounds, "ExpandingWild"), 1);
    EXPECT_THAT(seen, ElementsAre("mute 0", "hold 2", "hold 4", "hold 2", "hold 4", "release 0", "release 1",
                                  "release 2", "release 3", "release 4"))
        << "the first reel is never held, and the last respin's wild comes after the reels are let go";
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));

    seen.clear();
    scriptSpin({});
    spin();
    // The frozen cells go back in order, and the muted reel gets its sound after them. Cell 1 is
    // not among them, as the super wild was expanded and not held.
    EXPECT_THAT(seen, ElementsAre("0=1", "6=1", "12=1", "14=1", "sound"));
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(expanded(), "");
    expectSettled();
}

TEST_F(TobbrickFreezeTest, ComeBackWithTheExpandedWildAndFrozenWildsOfUnfinishedRespins) {
    const Value bonus = Value::object({{"hash", RESPINS},
                                       {"guid", "restored"},
                                       {"version", 1},
                                       {"lines", 20},
                                       {"restore", R"({"counter": 0})"_value}});
    // Plain and frozen wilds alike come back held. The window has no super wild, yet the expanded
    // clip shows, without its start.
    const std::map<int, int> shown{{0, W}, {3, FROZEN}, {13, W}};
    patchReply("bets", Value::object({{"bonus", bonus}, {"wheels", windowOf({.cells = shown})}}));
    startWith();
    runFor(1s);
    EXPECT_EQ(expanded(), "WildExtended");
    EXPECT_THAT(held(), ElementsAre(0, 3, 13)) << "once the phone has made enough clips";

    scriptStep({.cells = shown});
    press("ButtonStart");
    waitFor(RespinFeatureMessages::END);
    scriptSpin({});
    spin();
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    expectSettled();
}

TEST_F(TobbrickFreezeTest, EndTheExpansionAtOnceWhenItsStartIsMissing) {
    removeAsset("WildExtendedStart2");
    startWith();
    // Cell 2 is in the bottom row, whose start clip is the one removed. Waiting for its end would
    // stop the game, so the expanded clip has to show without it.
    scriptSpin({.cells = {{2, SUPER}, {6, W}}, .bonusId = RESPINS, .bonusRows = {}});
    scriptStep();
    startSpin();
    waitFor(RespinFeatureMessages::END);
    expectSettled();
    EXPECT_EQ(std::ranges::count_if(
                  logLines(),
                  [](const std::string& line) { return line.ends_with("can not find resource: WildExtendedStart2"); }),
              1);
    EXPECT_EQ(expanded(), "WildExtended");
    EXPECT_THAT(held(), ElementsAre(6));
}

} // namespace
} // namespace solvenna::test
