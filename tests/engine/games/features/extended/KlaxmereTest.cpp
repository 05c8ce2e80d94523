/*
 * Checks the feature that plays one large clip over the full reels at the left when they share a
 * symbol. The pure function runOf is tested on bare wheels; the other tests spin a game and follow
 * the clip and the HUD. A clip is named by symbol and reel count, so ExtAni_5_2 is symbol 5 on two
 * reels.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/extended/KlaxmereExtendedSymbol.h"
#include "engine/shared/ConstantsVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using ReelRun = KlaxmereExtendedSymbol::Run;

constexpr const char* TURNS = "test/turns/config";
const char* const ANIMATION =
    R"({"frames": 20, "children": [{"name": "bigSymbol", "rect": [0, 0, 200, 300], "fill": "#fa0"}]})";

class KlaxmereTest : public FeatureTest {
protected:
    // Logs HUD changes in order, with "restore" for the message that gives the HUD back. It
    // replaces the spy's handler and is set after the start, so the log begins with the first
    // spin.
    void watchHud() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* state = msg.as(SlotHudMessages::TRANSIT_TO))
                hud.push_back(std::string(*state));
            if (msg.is(SlotHudMessages::RESTORE_STATE))
                hud.push_back("restore");
            return 0;
        };
    }

    int restores() const { return static_cast<int>(std::ranges::count(hud, "restore")); }

    std::vector<std::string> hud;
};

TEST_F(KlaxmereTest, TheRunIsTheFirstReelsSymbolAndTheFullReelsRightAfterIt) {
    start(TURNS);
    struct Case {
        std::vector<int> wheel;
        int symbol;
        int reels;
    };
    // Three cells make a reel. In the first row the third reel is 5, 2, 5 and ends the run at two;
    // in the second the full reel of 7 ends it, and the 5s behind it no longer count. A mixed
    // first reel gives 0 and 0, however full the others are.
    const Case cases[] = {
        {{5, 5, 5, 5, 5, 5, 5, 2, 5, 6, 7, 8, 9, 10, 4}, 5, 2},
        {{5, 5, 5, 7, 7, 7, 5, 5, 5, 6, 7, 8, 9, 10, 4}, 5, 1},
        {{5, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0, 0},
        {{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 8, 5},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(concat(row.symbol, " ", row.reels));
        const ReelRun run = KlaxmereExtendedSymbol::runOf(row.wheel);
        EXPECT_EQ(run.symbol, row.symbol);
        EXPECT_EQ(run.reels, row.reels);
    }
}

TEST_F(KlaxmereTest, ARunPlaysItsClipFromTheStartEachTimeAndHoldsTheHudMeanwhile) {
    addAsset("KlaxmereExtendedSymbol");
    addAsset("ExtAni_5_2", ANIMATION);
    start(TURNS);
    watchHud();
    scriptSpin({.cells = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}});
    spin();
    runFor(0.2s);
    EXPECT_THAT(hud, testing::Contains("state disabled"));
    EXPECT_TRUE(isVisible("bigSymbol"));
    // The end of the clip shows only through the restored HUD, so the count of restores tells how
    // many runs have finished.
    waitFor([this] { return restores() == 1; }, "the end of the animation", 5s);
    EXPECT_TRUE(asset("ExtAni_5_2").isOnLastFrame());

    // The lobby's big-win window closes: the same run plays again from its first frame.
    spy().SendMessageExclude(MessagesVO::FROM_CLIENT_UNLOCK_SPACE, std::string(ConstantsVO::SPECIAL_WIN));
    runFor(0.1s);
    // The clip stood on its last frame, so a low frame number proves that it went back to the
    // start.
    EXPECT_LT(asset("ExtAni_5_2").currentFrame(), 10);
    EXPECT_EQ(restores(), 1); // still playing
    waitFor([this] { return restores() == 2; }, "the end of the second animation", 5s);
    expectSettled();

    // A run of three has no clip of its own: nothing is shown, and no shorter one is tried.
    hud.clear();
    scriptSpin({.cells = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}});
    spin();
    runFor(2s);
    // The log was cleared before this spin; otherwise the two earlier restores would still count.
    EXPECT_EQ(restores(), 0);
    EXPECT_FALSE(isVisible("bigSymbol"));
    expectSettled();
}

TEST_F(KlaxmereTest, AGameThatEndsDuringAnAnimationHearsNothingMoreOfIt) {
    addAsset("KlaxmereExtendedSymbol");
    addAsset("ExtAni_5_2", ANIMATION);
    start(TURNS);
    scriptSpin({.cells = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}});
    spin();
    runFor(0.2s);
    // Unloads while the clip is playing. The 2 s that follow give a late callback time to reach
    // the ended game.
    unload();
    runFor(2s);
}

} // namespace
} // namespace solvenna::test
