/*
 * Checks how several features decide and show the number of free spins: from points on the wheel,
 * as a fixed ten, or from the kind of bonus. Tests script the winning spin or a saved run, start
 * the game and compare the pop-up's texts with the shared free-spin state. Won runs and resumed
 * runs take different paths, and a resumed run must keep what the server saved.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/games/features/freespincounts/ScatterPointSpins.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

/// Kastiloo, with free spins under the ids 2 to 8 and 10.
constexpr const char* CONFIG = "test/choices/config";

const char* const COUNT_POPUP = R"([
    {"name": "txtCount", "text": "", "box": [80, 30]},
    {"name": "btnStart", "rect": [0, 0, 80, 40], "fill": "#48f", "x": 300, "y": 300}
])";
// One frame for each kind of run; it stops on the first until the feature picks another.
const char* const KIND_POPUP = R"([
    {"name": "mcContent", "frames": 3, "stop": 1, "children": [
        {"name": "txtFreespins", "text": "", "box": [80, 30]},
        {"name": "txtFreespinsMultiplier", "text": "", "box": [80, 30]}
    ]}
])";

class FreeSpinCountsTest : public FeatureTest {
protected:
    // Returns a reference to shared state, so each call reads the run as it stands at that moment.
    static const FreeSpinState& run() { return CExtraFreeRotationMessages::state(); }

    /// This game has no start pop-up of its own: the HUD starts the run.
    void beginRun() {
        spin();
        waitFor(MessagesVO::START_FREE_ROTAION);
        press("ButtonStart");
    }
};

TEST_F(FreeSpinCountsTest, ScatterPointsMakeTheRunFromTheFirstEntryOnAndNeverPastTheLast) {
    struct Case {
        std::vector<int> wheel;
        int spins;
    };
    // Two points for a 2 and one for a 1 fit these rows: {2, 2, 1} makes 5 points for 5 spins, {2,
    // 1, 1, 1, 1} makes 6 for 10, and {2, 2, 2, 1} makes 7 for 15. Other symbols add nothing, and
    // six 2s stop at the last entry, 100.
    const Case cases[] = {
        {{2, 2, 1}, 5},
        {{2, 1, 1, 1, 1}, 10},
        {{2, 2, 2, 1}, 15},
        {{2, 2, 2, 2, 2, 2}, 100},
        {{0, 0, 0, 2, 2, 1}, 5},
        {{3, 4, 5, 2}, 5}, // below the table's first entry
        {{}, 5},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(concat(row.wheel.size(), " symbols for ", row.spins));
        EXPECT_EQ(ScatterPointSpins::spinsFor(ScatterPointSpins::pointsOf(row.wheel)), row.spins);
    }
}

struct PointGame {
    std::string feature;
    /// The pop-up's own start button, or empty when the HUD's start is the way on.
    std::string startButton;

    // Gives the tests their names, since the suite prints its parameter.
    friend void PrintTo(const PointGame& game, std::ostream* out) { *out << game.feature; }
};

class ScatterPointGames : public FreeSpinCountsTest, public testing::WithParamInterface<PointGame> {};

INSTANTIATE_TEST_SUITE_P(, ScatterPointGames,
                         testing::Values(PointGame{"FreespinsKastilooFeature", ""},
                                         PointGame{"FreespinsCobberlyFeature", "btnStart"}),
                         testing::PrintToStringParamName());

TEST_P(ScatterPointGames, ShowTheSpinsOfTheirPointsAndPlayThemOut) {
    const PointGame& game = GetParam();
    addAsset(game.feature);
    addAsset("popupCollectAlt", COUNT_POPUP);
    start(CONFIG);
    // One scatter and two wilds: seven points.
    scriptSpin({.cells = {{0, 1}, {4, 2}, {8, 2}, {11, 2}}, .bonusId = FREE_SPINS, .granted = 15});
    // Fifteen replies, one for each free spin; only the fourth wins.
    for (int spin = 0; spin < 15; ++spin)
        scriptStep({.win = spin == 3 ? 20.0 : 0.0});
    spin();
    waitFor(MessagesVO::START_FREE_ROTAION);
    runFor(1s);
    EXPECT_TRUE(isVisible("popupCollectAlt"));
    EXPECT_EQ(fieldText("popupCollectAlt", "txtCount"), "15");
    // The state holds the full number before the start button is pressed, and it has to agree with
    // the pop-up.
    EXPECT_EQ(run().FreeSpinNumber, 15);

    press(game.startButton.empty() ? "ButtonStart" : game.startButton);
    runFor(1s);
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    // The first free spin is already counted one second after the press, and the pop-up must be
    // gone by then.
    EXPECT_EQ(run().Count, 1);
    finishFreeSpins();
    expectSettled();
    EXPECT_EQ(stepsSent().size(), 15u);
}

TEST_P(ScatterPointGames, LeaveOtherRunsAndResumedRunsAlone) {
    addAsset(GetParam().feature);
    addAsset("popupCollectAlt", COUNT_POPUP);
    // Two of four spins are left, so the resumed run sends steps 3 and 4.
    scriptRestore(FREE_SPINS, 3, R"({"all": 4, "counter": 2, "summ": 0})"_value);
    start(CONFIG);
    scriptStep();
    scriptStep();
    press("btnContinue");
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    finishFreeSpins();

    // These cells would score points, but the bonus id is not FREE_SPINS, so no pop-up may come.
    // The steps count from 1 again.
    scriptSpin({.cells = {{0, 1}, {4, 2}, {8, 2}}, .bonusId = 3, .granted = 2});
    scriptStep();
    scriptStep();
    beginRun();
    EXPECT_FALSE(isVisible("popupCollectAlt"));
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(stepsSent(), testing::ElementsAre(3, 4, 1, 2));
}

TEST_F(FreeSpinCountsTest, BrumwichGivesEveryRunButResumedRunsTen) {
    addAsset("BrumwichFeature");
    start(CONFIG);
    scriptSpin({.bonusId = 5, .granted = 10});
    for (int spin = 0; spin < 10; ++spin)
        scriptStep();
    beginRun();
    EXPECT_EQ(run().FreeSpinNumber, 10);
    finishFreeSpins();
    expectSettled();
    // The first game has to be gone before the saved run is scripted for the next start.
    unload();

    scriptRestore(5, 4, R"({"all": 5, "counter": 1, "summ": 0})"_value);
    start(CONFIG);
    scriptStep();
    press("btnContinue");
    EXPECT_EQ(run().FreeSpinNumber, 5); // as the server keeps it
    finishFreeSpins();
    // Ten steps of the first run and one of the resumed run.
    EXPECT_EQ(stepsSent().size(), 11u);
}

TEST_F(FreeSpinCountsTest, ThornquayShowsEachKindWithItsSpinsAndMultiplier) {
    struct Case {
        int bonusId;
        /// 0 for a run won on the reels, else the step at which it resumes.
        int resumedAt;
        const char* restore;
        // For a won run this is the number handed over; for a resumed run it is just the number
        // expected.
        int granted;
        int frame;
        std::string spins;
        std::string multiplier;
    };
    // The bonus id picks the frame: 4 shows frame 1, 6 frame 2 and 7 frame 3. Kinds 6 and 7 show
    // multiplier 0; kind 4 takes it from the saved data, or shows 1 when there is none.
    const Case cases[] = {
        {6, 0, "", 15, 2, "15", "0"},
        {7, 0, "", 10, 3, "10", "0"},
        {4, 0, "", 12, 1, "12", "1"},
        {4, 1, R"({"counter": 8, "data": {"spins": 8, "spinsMultiplier": 3}})", 8, 1, "8", "3"},
        {4, 1, R"({"counter": 10})", 10, 1, "10", "1"},
        // A run of no spins would end at once: it gets the fallback of every run.
        {4, 1, R"({"counter": 10, "data": {"spinsMultiplier": 2}})", 10, 1, "10", "2"},
    };
    addAsset("ThornquayFreespinsPopup");
    addAsset("popupCollect", KIND_POPUP);
    for (const Case& row : cases) {
        SCOPED_TRACE(concat(row.bonusId, " ", row.restore));
        // A saved run has to be scripted before the start, which is when the game resumes it.
        if (row.resumedAt > 0)
            scriptRestore(row.bonusId, row.resumedAt, Value::parse(row.restore));
        start(CONFIG);
        // A bonus game of the game hands over its spins just so.
        spy().onMessage = [&row](const Envelope& msg) {
            // Only runs won on the reels are granted here; a resumed run must find its number in
            // the saved state.
            if (msg.is(MessagesVO::START_FREE_ROTAION) && row.resumedAt == 0)
                RunStart::grantFreeSpins(row.granted);
            return 0;
        };
        if (row.resumedAt == 0) {
            scriptSpin({.bonusId = row.bonusId, .granted = row.granted});
            spin();
            waitFor(MessagesVO::START_FREE_ROTAION);
        }
        runFor(1s);
        EXPECT_EQ(asset("popupCollect").child<Clip>("mcContent").currentFrame(), row.frame);
        EXPECT_EQ(fieldText("mcContent", "txtFreespins"), row.spins);
        EXPECT_EQ(fieldText("mcContent", "txtFreespinsMultiplier"), row.multiplier);
        EXPECT_EQ(run().FreeSpinNumber, row.granted);
        // Of all the rows, only this one resumes without a data object, and the feature logs that.
        if (std::string_view(row.restore) == R"({"counter": 10})") {
            EXPECT_TRUE(hasLogged("ThornquayFreespinsPopup: the resumed run has no data"));
        }
        unload();
        // The run is never played out, so its leftover script is dropped before the next row
        // starts a new game.
        forgetScript();
    }
}

} // namespace
} // namespace solvenna::test
