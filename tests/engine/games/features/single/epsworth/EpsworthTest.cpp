/*
 * Checks the fireball that an eruption symbol starts: the game asks the server for a bonus step,
 * takes the cells that the reply changes, picks a target symbol from them and turns those cells
 * piece by piece. Name parsing and the choice of the target are tested as plain functions. The
 * other tests run the game on scripted replies and read the bonus requests and the recorded symbol
 * changes; watchPieces() has to come before the spin for that record to be complete.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/single/epsworth/EpsworthFireballFeature.h"
#include "engine/games/features/single/epsworth/EpsworthUtils.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Fireball = EpsworthFireballFeature;

constexpr const char* CONFIG = "test/epsworth/config";
// Bonus id of a fireball outside free spins; inside them the feature has an id of its own.
constexpr int ON_REGULAR_SPINS = 3;
/// The cells of the fourth reel.
constexpr int FEATURE_CELL = 3 * 3;

TEST(EpsworthUtils, ReadTheNumberThatEndsAName) {
    EXPECT_EQ(EpsworthUtils::getIntPostfixFromName("mcPiece_12"), 12);
    EXPECT_EQ(EpsworthUtils::getIntPostfixFromName("mcPiece_0"), 0);
    EXPECT_EQ(EpsworthUtils::getIntPostfixFromName("7"), 7);
    // A name without a number gives -1, which keeps it apart from a piece numbered 0.
    EXPECT_EQ(EpsworthUtils::getIntPostfixFromName("mcPiece_"), -1);
    EXPECT_EQ(EpsworthUtils::getIntPostfixFromName(""), -1);
}

TEST(EpsworthFireball, TargetsTheMostFrequentNewSymbolAndOfEqualOnesTheLastToGetThere) {
    const std::vector<int> wheel{5, 7, 7, 5, 9, 9, 9, 9, 9};
    // The new cells hold 5, 7, 7, 5: two of each, and 5 is chosen because its second one comes
    // last, at cell 3. The 9s fill more of the wheel but do not count, as their cells are not
    // among the new ones.
    EXPECT_EQ(Fireball::chooseTargetSymbol({0, 1, 2, 3}, wheel), 5);
    EXPECT_EQ(Fireball::chooseTargetSymbol({1, 0, 3}, wheel), 5);
    EXPECT_EQ(Fireball::chooseTargetSymbol({2}, wheel), 7);
    EXPECT_EQ(Fireball::chooseTargetSymbol({0, 4, 5}, wheel), 9);
    EXPECT_EQ(Fireball::chooseTargetSymbol({}, wheel), 0);
}

class EpsworthTest : public FeatureTest {
protected:
    /// Notes each cell that a piece changes, with the frame at which it does.
    void watchPieces() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                changes.push_back({change->index, change->symbol, frameNow()});
            if (msg.is(MessagesVO::END_SLOTS))
                ++spinEnds;
            return 0;
        };
    }

    // Rounds to the nearest frame, since the clock time multiplied by the frame rate need not come
    // out whole, and cutting it off could lose a frame.
    long frameNow() { return std::lround(sim().loop().now().count() * sim().loop().frameRate()); }

    // Dereferences the module that is found, so the game has to be started first.
    Fireball& fireball() { return *findModule<Fireball>(); }

    /// The eruption symbol in that row of the fourth reel.
    static std::map<int, int> eruptionAt(int row) { return {{FEATURE_CELL + row, Fireball::ERUPTION_SYMBOL}}; }

    struct Change {
        int cell;
        int symbol;
        long frame;
    };
    std::vector<Change> changes;
    int spinEnds = 0;
};

TEST_F(EpsworthTest, AnEruptionAsksOnceAndTurnsTheChangedCellsIntoTheTargetPieceByPiece) {
    start(CONFIG);
    watchPieces();
    scriptSpin({.cells = eruptionAt(1), .bonusId = ON_REGULAR_SPINS});
    // The reply keeps the eruption at cell 10, where the reels already show it, so that cell is no
    // change and six others remain.
    std::map<int, int> after = eruptionAt(1);
    for (const int cell : {0, 4, 8, 12, 13, 14})
        after[cell] = 8;
    scriptStep({.cells = after, .win = 40}, R"({"win": 40})"_value);
    spin();
    EXPECT_TRUE(fireball().isActive());
    EXPECT_TRUE(slotServer().GetBonusPosition().empty()) << "the win display shows no bonus cells";
    // While the fireball is under way, the check for a pause must be answered with a hold.
    EXPECT_EQ(send(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE),
              CCollectFeaturePopupHandlerMessages::HOLD_FOR_ANIMATION);
    waitFor([this] { return !fireball().isActive(); }, "the end of the fireball", 30s);
    EXPECT_EQ(requests("bonus").size(), 1U);
    EXPECT_EQ(requests("bonus").front()["options"].text(), "0");
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    EXPECT_EQ(fireball().targetSymbolId(), 8);
    EXPECT_THAT(fireball().targetSymbolsIdx(), ElementsAre(0, 4, 8, 12, 13, 14));
    ASSERT_EQ(changes.size(), 6U);
    // The cells turn in ascending order, each 9 frames after the one before, so the sixth follows
    // the first by 45 frames.
    for (std::size_t piece = 0; piece < changes.size(); ++piece) {
        EXPECT_EQ(changes[piece].cell, std::vector<int>({0, 4, 8, 12, 13, 14})[piece]);
        EXPECT_EQ(changes[piece].symbol, 8);
        EXPECT_EQ(changes[piece].frame - changes[0].frame, 9 * static_cast<long>(piece)) << "a piece every 9 frames";
    }
    EXPECT_FALSE(shared().isFeatureActive);
    runUntilIdle();
    expectSettled();
    EXPECT_EQ(shownSymbols(), slotServer().GetWheel());
}

TEST_F(EpsworthTest, AReplyThatChangesNothingStillEndsTheFireball) {
    start(CONFIG);
    watchPieces();
    scriptSpin({.cells = eruptionAt(0), .bonusId = ON_REGULAR_SPINS});
    // The same window as the spin's, so no cell is new, and the fireball has to end without a
    // piece whose arrival could end it.
    scriptStep({.cells = eruptionAt(0)}, R"({"win": 0})"_value);
    spin();
    waitFor([this] { return !fireball().isActive(); }, "the end of the fireball", 30s);
    EXPECT_EQ(requests("bonus").size(), 1U);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_FALSE(shared().isFeatureActive);
    runUntilIdle();
    expectSettled();
}

TEST_F(EpsworthTest, AReplyWithWinLinesButNoWinIsAskedForOnce) {
    start(CONFIG);
    watchPieces();
    // The spin's end asks, and the bonus start that the lines bring after it finds the request out already.
    scriptSpin({.cells = eruptionAt(1), .win = 40, .bonusId = ON_REGULAR_SPINS, .extra = R"({"win": 0})"_value});
    std::map<int, int> after = eruptionAt(1);
    after[0] = 8;
    scriptStep({.cells = after}, R"({"win": 0})"_value);
    // A spare reply: a second request would be answered too and then show in the count below.
    scriptStep({.cells = after}, R"({"win": 0})"_value);
    spin();
    waitFor([this] { return !fireball().isActive(); }, "the end of the fireball", 30s);
    runUntilIdle();
    EXPECT_EQ(requests("bonus").size(), 1U);
    EXPECT_EQ(changes.size(), 1U);
}

TEST_F(EpsworthTest, AnEruptionWithoutItsTargetSymbolsStillSoundsTheChoiceAndFlies) {
    start(CONFIG);
    watchPieces();
    // Taken out before the spin, so the choice has no clip to play; neither its sound nor the
    // flight may depend on that clip.
    findAsset("mcEpsworth")->find<Clip>("mcTargetSymbols")->removeFromParent();
    scriptSpin({.cells = eruptionAt(2), .bonusId = ON_REGULAR_SPINS});
    std::map<int, int> after = eruptionAt(2);
    after[4] = 6;
    scriptStep({.cells = after}, R"({"win": 0})"_value);
    spin();
    waitFor([this] { return !fireball().isActive(); }, "the end of the fireball", 30s);
    EXPECT_THAT(playedSounds, testing::Contains("featureSelectSymbol"));
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].cell, 4);
}

TEST_F(EpsworthTest, StartsOnlyForItsBonusWithTheEruptionInTheTopRowsOfTheFourthReel) {
    // Each case breaks one condition: an eruption on the third reel, no bonus id, and no eruption
    // at all.
    const struct {
        std::map<int, int> cells;
        int bonusId;
    } CASES[] = {
        {{{2 * 3, Fireball::ERUPTION_SYMBOL}}, ON_REGULAR_SPINS},
        {eruptionAt(1), 0},
        {{}, ON_REGULAR_SPINS},
    };
    for (const auto& [cells, bonusId] : CASES) {
        start(CONFIG);
        scriptSpin({.cells = cells, .bonusId = bonusId});
        spin();
        runFor(2s);
        EXPECT_FALSE(fireball().isActive());
        EXPECT_THAT(requests("bonus"), IsEmpty());
        // With the bonus id in the reply, the bonus cells are dropped even though no fireball
        // starts.
        if (bonusId == ON_REGULAR_SPINS) {
            EXPECT_TRUE(slotServer().GetBonusPosition().empty()) << "its bonus cells are never shown";
        }
        unload();
    }
}

TEST_F(EpsworthTest, InsideFreeSpinsItTakesTheRunsStepAndHandsTheNextOneBack) {
    start(CONFIG);
    watchPieces();
    scriptSpin({.bonusId = FREE_SPINS, .granted = 4});
    std::map<int, int> after = eruptionAt(0);
    after[1] = 9;
    // The free spin of step 1 brings the eruption, the fireball takes step 2 of the same
    // numbering, and the free spins go on at step 3.
    scriptStep({.cells = eruptionAt(0), .bonusId = Fireball::FEATURE_ON_FREE_SPINS_ID});
    scriptStep({.cells = after}, R"({"win": 0, "counter": 3})"_value);
    scriptStep();
    scriptStep();
    spin();
    press("ButtonStart");
    waitFor([this] { return fireball().isActive(); }, "the fireball", 30s);
    waitFor([this] { return !fireball().isActive(); }, "the end of the fireball", 30s);
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].cell, 1);
    finishFreeSpins();
    expectSettled();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3, 4));
}

TEST_F(EpsworthTest, AnUnfinishedFireballIsAskedForAtOnceOnReturn) {
    std::vector<int> wheels = windowOf({.cells = eruptionAt(2)});
    Value list = Value::array();
    for (const int symbol : wheels)
        list.push(symbol);
    // The reels that the fireball was left on come as those of the game's start.
    scriptRestore(ON_REGULAR_SPINS, 1, Value::object());
    // No spin is made here that could bring the eruption at cell 11, so the reply with the
    // starting reels has to carry it. Like the restored bonus, it must be in place before start().
    patchReply("bets", Value::object({{"wheels", list}}));
    std::map<int, int> after = eruptionAt(2);
    after[0] = 9;
    scriptStep({.cells = after, .win = 10}, R"({"win": 10})"_value);
    start(CONFIG);
    // Neither a spin nor a tap comes before this: the start alone has to send the request, with
    // the restored step number 1.
    waitFor([this] { return requests("bonus").size() == 1; }, "the request", 5s);
    EXPECT_THAT(stepsSent(), ElementsAre(1));
    waitFor([this] { return !fireball().isActive(); }, "the end of the fireball", 30s);
    runUntilIdle();
    expectSettled();
    EXPECT_EQ(requests("bonus").size(), 1U);
}

} // namespace
} // namespace solvenna::test
