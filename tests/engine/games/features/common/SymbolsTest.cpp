/*
 * Plays whole games against scripted server replies and checks how features move a frame over the
 * rows, swap symbol sets, expand full reels, and transform or split symbols. A test scripts a
 * reply before the action that uses it, lets time run, then reads visible clips, HUD state, shown
 * symbols and the messages caught by the spy. Cells count down each reel in turn: with three rows,
 * cell 7 is the middle of the third reel.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/BaseSymbolHandler.h"
#include "engine/games/features/SharedFeatureTest.h"
#include "engine/games/features/common/ChangeSymbolsFeature.h"
#include "engine/games/features/common/SelectSymbolsFeature.h"
#include "engine/games/features/common/TransformSymbolsFeature.h"
#include "engine/games/features/respins/RespinFeature.h"
#include "engine/shared/ConstantsVO.h"
#include "engine/slot/bonus/BonusGameHolder.h"
#include "engine/slot/freerotation/CExtraFreeRotation.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"

namespace solvenna::test {
namespace {

using namespace engine;

class RowFrame : public SharedFeatureTest {
protected:
    static Clip& border() { return asset("SelectSymbolsFeature").child<Clip>("border"); }
    // Rows count from 1 but getSymbol counts from 0, hence row - 1. Global coordinates make the
    // two positions comparable; 0 means that the frame lies on that row.
    double distanceTo(int row) { return border().localToGlobal().y - reels().getSymbol(1, row - 1).localToGlobal().y; }
    // The button is checked between the start and the end of the spin, since the frame must not be
    // movable while the reels turn.
    void spinWith(Value members) {
        members.set("wheels", std::vector{5, 6, 7, 8, 9, 10, 7, 5, 6, 10, 8, 9, 6, 7, 5, 8, 9, 10, 7, 5});
        scriptSpin({.extra = members});
        startSpin();
        EXPECT_FALSE(canTap("btnDown"));
        waitFor(MessagesVO::END_SLOTS);
        runFor(1.2s);
    }
};

TEST_F(RowFrame, MovesBetweenItsRowsAndTellsTheServer) {
    // This reply sets the row the frame starts on, so it is patched in before the start.
    patchReply("bets", R"({"select": 2})"_value);
    start("test/rowframe/config");
    EXPECT_NEAR(distanceTo(2), 0, 0.01);

    reply("select", "{}"_value);
    press("btnUp");
    runFor(1.2s);
    EXPECT_NEAR(distanceTo(1), 0, 0.01);
    ASSERT_EQ(requests("select").size(), 1U);
    // The server gets the new row, not a direction: up from row 2 sends 1. No row lies above it,
    // so btnUp cannot be tapped next.
    EXPECT_EQ(requests("select")[0]["param"].integer(), 1);
    EXPECT_FALSE(canTap("btnUp"));

    spinWith(R"({"feature": 3})"_value);
    EXPECT_EQ(textOf("caption"), "x3");
    screenshot("row-frame");
    // A reply without the member must also take away the caption of the spin before.
    spinWith("{}"_value);
    EXPECT_FALSE(isVisible("caption"));

    send(MessagesVO::FROM_CLIENT_PAYTABLE_TOGGLE);
    runFor(1s);
    EXPECT_FALSE(border().visible());
    send(MessagesVO::FROM_CLIENT_PAYTABLE_TOGGLE);
    reply("select", "{}"_value);
    press("btnDown");
    // Leaves without the 1.2 s that the move up was given, so the frame may still be on its way.
    leave();
}

class SymbolSets : public SharedFeatureTest {
protected:
    static constexpr const char* GAME = "test/symbolsets/config";
    const std::vector<int> SEVENS{7, 7, 7};

    // The HUD stays disabled until a set is picked, so the tap has to come before any spin.
    void pick(std::string_view button = "typeBtn") {
        start(GAME);
        EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
        tap(button);
    }
};

// Set B has clips of its own: symbol 7 on two full reels plays ExtAni_7B_2, while the HIGHLIGHT
// message carries the plain name "7_2".
TEST_F(SymbolSets, ThePickedSetExpandsOverItsFullReels) {
    pick("typeBtnB");
    EXPECT_EQ(reels().Ani.get(), &asset("SlotsB"));
    std::string arrow;
    spy().onMessage = [&](const Envelope& msg) {
        if (const std::string* name = msg.as(CollectEbbenhallFeatureMessages::HIGHLIGHT))
            arrow = *name;
        return 0;
    };
    // The second time the clip comes from its pool, stopped at its end.
    for (int round = 0; round < 2; ++round) {
        // The third reel shows no 7, so the run is exactly two reels long.
        scriptSpin({.cells = columns({SEVENS, SEVENS, {5, 6, 8}})});
        spin();
        runFor(0.5s);
        screenshot("expanded");
        EXPECT_TRUE(isVisible("ExtAni_7B_2"));
        EXPECT_EQ(hudState(), SlotHudMessages::STATE_DISABLED);
        runUntilIdle();
        // The exchange empties the name, so the second round passes only if it sends a message of
        // its own.
        EXPECT_EQ(std::exchange(arrow, {}), "7_2");
    }
    // The first two reels are as full as before, but now the third holds a 7 in its middle row,
    // and that alone keeps the clip away.
    scriptSpin({.cells = columns({SEVENS, SEVENS, {5, 7, 8}})});
    spin();
    EXPECT_FALSE(isVisible("ExtAni_7B_2"));
    expectSettled();
}

// A win marked "big" holds the expansion back until the message with SPECIAL_WIN arrives; without
// it the clip would play behind the window.
TEST_F(SymbolSets, ABigWinExpandsWhenItsWindowHasClosed) {
    pick();
    scriptSpin(
        {.cells = columns({SEVENS, SEVENS, SEVENS, SEVENS, SEVENS}), .win = 5000, .extra = R"({"wt": "big"})"_value});
    spin();
    EXPECT_FALSE(isVisible("ExtAni_7_5"));
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE, ConstantsVO::SPECIAL_WIN);
    EXPECT_TRUE(isVisible("ExtAni_7_5"));
    leave();
}

TEST_F(SymbolSets, TheDesktopTakesTheClipsFromAnExtraMovieInsideTheContentFolder) {
    addFile("test/features-desktop/extra.movie", R"({"exports": {"ExtAni_7_3": {"frames": 30}}})");
    // The first path leads out of the content folder and must cause neither a request nor a
    // highlight. The second finds extra.movie, whose ExtAni_7_3 fits the three full reels of 7.
    for (const std::string path : {"../outside", "Extra"}) {
        setParam("extra_src", path);
        start(FEATURES_DESKTOP);
        press("typeBtn");
        scriptSpin({.cells = columns({SEVENS, SEVENS, SEVENS, {5, 6, 8}})});
        spin();
        runUntilIdle();
        // The bool is the expected count: 0 for "../outside", 1 for "Extra".
        EXPECT_EQ(spy().count(CollectEbbenhallFeatureMessages::HIGHLIGHT), path == "Extra") << path;
    }
    EXPECT_TRUE(requests("outside.movie").empty());
}

// With no button there is nothing to pick, so the feature has to be gone and the HUD free, or the
// game would wait for ever.
TEST_F(SymbolSets, AChooserWithoutButtonsKeepsTheGamesOwnSymbols) {
    addAsset(std::string(ChangeSymbolsFeature::FEATURE_CLASS_NAME));
    start(GAME);
    runFor(0.5s);
    EXPECT_EQ(hudState(), SlotHudMessages::STATE_REGULAR_SPIN);
    EXPECT_EQ(reels().Ani.get(), &asset("Slots"));
    EXPECT_EQ(findModule<ChangeSymbolsFeature>(), nullptr);
}

TEST_F(SymbolSets, AScatterWinHasItsOwnClip) {
    pick();
    // Cells 0, 7 and 14 put the scatters on the first, third and last reel, one row lower each
    // time.
    scriptSpin({.cells = {{0, SCATTER}, {7, SCATTER}, {14, SCATTER}}, .bonusId = FREE_SPINS, .granted = 1});
    spin();
    waitUntilVisible("ExtAni_1");
    waitUntilVisible("btnStart");
    EXPECT_TRUE(asset("ExtAni_1").isOnLastFrame());
}

TEST_F(SymbolSets, APendingBonusWaitsForThePick) {
    scriptRestore(FREE_SPINS, 3, R"({"counter": 1, "summ": 10})"_value);
    start(GAME);
    // A counter of 1 leaves one free spin to play, so one step is scripted.
    scriptStep({});
    runFor(3s);
    EXPECT_EQ(spy().count(MessagesVO::START_FREE_ROTAION), 0);
    tap("typeBtn");
    press("btnContinue");
    finishFreeSpins();
    expectSettled();
}

TEST_F(SymbolSets, AGiftWaitsForThePickAndLeavingFirstStartsNothing) {
    // The token stays set for both starts: the first game is left before the pick, the second one
    // picks and must start the run exactly once.
    startup.gift_token = "gift";
    start(GAME);
    runFor(2s);
    leave();
    EXPECT_EQ(spy().count(MessagesVO::START_FREE_ROTAION), 0);

    start(GAME);
    tap("typeBtn");
    EXPECT_EQ(spy().count(MessagesVO::START_FREE_ROTAION), 1);
    press("ButtonStart");
    waitFor([this] { return !stepsSent().empty(); }, "the first free spin");
}

TEST_F(SymbolSets, ABonusThatWaitedForThePickResumesAsAtAnyStart) {
    constexpr const char* BRAMQUIST = "test/bramquist/config";
    constexpr int BRAMQUIST_FEATURE = 3;
    constexpr int BRAMQUIST_RESPIN_IN_FREE_SPINS = 7;
    struct Case {
        const char* game;
        int bonusId;
        Value restore;
        /// Else the bonus's own module resumes it on the reels.
        bool freeSpins;
        const char* button;
    };
    const Case cases[] = {
        {"test/staged/config", FIXED_RESPINS, R"({"counter": 1})"_value, false, "ButtonStart"},
        {BRAMQUIST, BRAMQUIST_FEATURE, R"({"baseWheel": []})"_value, false, "btnContinue"},
        {BRAMQUIST, BRAMQUIST_RESPIN_IN_FREE_SPINS, R"({"counter": 1, "all": 3, "summ": 0})"_value, true,
         "btnContinue"},
    };
    // Picked later than the HUD's own start would have asked for the bonus.
    constexpr std::string_view CHOOSER = R"({"children": [
        {"rect": [0, 0, 1280, 720], "fill": "#000"}, {"name": "typeBtn", "rect": [0, 0, 100, 100], "fill": "#fff"}]})";
    for (const auto& [game, bonusId, restore, freeSpins, button] : cases) {
        SCOPED_TRACE(bonusId);
        addAsset(std::string(ChangeSymbolsFeature::FEATURE_CLASS_NAME), CHOOSER);
        scriptRestore(bonusId, 3, restore);
        lobbyEvents.clear();
        // Sent steps add up over the cases, so each one compares with the count it began with.
        const std::size_t stepsBefore = stepsSent().size();
        start(game);
        runFor(2s);
        tap("typeBtn");
        runFor(1s);
        EXPECT_THAT(eventsOf("ERROR"), testing::IsEmpty());
        EXPECT_EQ(findModule<BonusGameHolder>(), nullptr);
        // Only the case marked freeSpins creates this module and keeps the HUD disabled; the other
        // bonuses go on from the regular spin state.
        EXPECT_EQ(findModule<CExtraFreeRotation>() != nullptr, freeSpins);
        EXPECT_EQ(hudState(), freeSpins ? SlotHudMessages::STATE_DISABLED : SlotHudMessages::STATE_REGULAR_SPIN);
        scriptStep();
        press(button);
        runFor(1s);
        EXPECT_EQ(stepsSent().size(), stepsBefore + 1);
        // The step sent is the one scriptRestore named, so the bonus goes on where it stood
        // instead of at 1.
        EXPECT_EQ(stepsSent().back(), 3);
        leave();
    }
}

class Transforms : public SharedFeatureTest {
protected:
    // The game is started first because the feature is added to its running slot.
    Transforms() {
        start("test/changing/config");
        slot().Add<TransformSymbolsFeature>(slot().featureContext());
    }
};

// Symbol 17 turns into the 2 of cell 9 and symbol 19 into the 4 of cell 12, while 18 stays. Both
// cells with 17 change although one clip serves them, and 19 changes without a clip.
TEST_F(Transforms, ComeBeforeTheWinsAndOnlyWhereTheTargetShows) {
    // The game has no clip for symbol 19, and only one for 17.
    scriptSpin({.cells = {{0, 17}, {3, 17}, {5, 18}, {6, 19}, {9, 2}, {12, 4}}, .win = 50});
    spin();
    EXPECT_TRUE(isVisible("Transform17"));
    // The old symbol stays in its cell while the clip plays, and the win animation has to wait for
    // it.
    EXPECT_EQ(shownSymbols()[0], 17);
    EXPECT_EQ(spy().count(CWinAnimationMessages::START_INIT), 0);
    runFor(1s);
    const std::vector<int> shown = shownSymbols();
    EXPECT_EQ((std::vector{shown[0], shown[3], shown[5], shown[6]}), (std::vector{2, 2, 18, 4}));
    EXPECT_FALSE(isVisible("Transform17"));
    waitFor(BonusGameHolderMessages::START);
    expectSettled();

    scriptSpin({.cells = {{0, 17}, {9, 2}}});
    spin();
    leave();
}

// Both replies hold 17 and its target 2. Only the first one wins, so the 17 left at the end
// belongs to the second spin.
TEST_F(Transforms, AreLeftOutOfAutoSpinsThatWinNothing) {
    scriptSpin({.cells = {{0, 17}, {9, 2}}, .win = 50});
    scriptSpin({.cells = {{0, 17}, {9, 2}}});
    startAutoSpins(2);
    waitUntilVisible("Transform17");
    waitFor(MessagesVO::END_SLOTS);
    expectSettled();
    EXPECT_EQ(shownSymbols()[0], 17);
}

using Split = SharedFeatureTest;

// The 27 on the last reel triggers the split. The last cell of the line then gets the split
// symbol, 18 for 5 or 16 for 3; an 18 in the middle goes back to 5, but one on the first cell
// stays.
TEST_F(Split, GivesEachLineOneSplitSymbolOnItsLastCell) {
    struct Case {
        std::vector<int> line;
        int lastReel;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{5, 5, 5}, 27, {5, 5, 18}},
        {{5, 18, 18}, 27, {5, 5, 18}},
        {{18, 5, 5}, 27, {18, 5, 18}},
        {{5, 5, 5}, 6, {5, 5, 5}},
        // The game has no clip of 16: the cell changes all the same.
        {{3, 3, 3}, 27, {3, 3, 16}},
    };
    addAsset("SplitFeature");
    start("test/changing/config");
    for (const auto& [line, lastReel, expected] : cases) {
        // Cells 1, 4 and 7 form the middle row of the first three reels; 14 is the bottom of the
        // last.
        scriptSpin({.cells = {{1, line[0]}, {4, line[1]}, {7, line[2]}, {14, lastReel}}, .win = 50});
        spin();
        waitFor(CWinAnimationMessages::SHOW_LINE_FROM_CONTAINER);
        const std::vector<int> shown = shownSymbols();
        EXPECT_EQ((std::vector{shown[1], shown[4], shown[7]}), expected);
        EXPECT_EQ(isVisible("SlotItemAni27"), lastReel == 27);
        EXPECT_EQ(isVisible("SlotItemAni18"), lastReel == 27 && line[0] != 3);
    }
    expectSettled();
}

using SymbolHandler = SharedFeatureTest;

TEST_F(SymbolHandler, HearsOfTheSymbolsThatPassOnAStrip) {
    struct Handler : BaseSymbolHandler {
        using BaseSymbolHandler::BaseSymbolHandler;
        int ProcessMessage(const Envelope& msg) override {
            // Reel times height is the index of a reel's top cell. Repeated messages overwrite the
            // same key, so five entries mean that five reels were heard.
            if (const int* reel = msg.as(CHANGING_SYMBOLS_ON_REEL))
                topCells[*reel] = _symbolPositions.at(*reel * CSlots::Height());
            return 0;
        }
        std::map<int, Point> topCells;
    };
    start(TOBBRICK);
    const Handler& handler = slot().Add<Handler>(slot().featureContext());
    standIn().forceOutcome("loss");
    spin();
    ASSERT_EQ(handler.topCells.size(), 5U);
    EXPECT_LT(handler.topCells.at(0).x, handler.topCells.at(4).x);
}

} // namespace
} // namespace solvenna::test
