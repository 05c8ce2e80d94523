// The spinning streaks, played in Ostrival from the spin that starts one through its respins to its end.
#include "engine/games/features/streak/StreakHold.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/bonus/BonusGame.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "support/engine/BonusTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* OSTRIVAL = "games/ostrival/config";
/// Lists no bonus of the streak's ids, which Ostrival's free spins would take for their own.
constexpr const char* TOBBRICK = "games/tobbrick/config";
/// Ostrival whose free spins are bonus 3, the id with which a streak ends in free spins, and whose win display tells
/// the streak when it draws.
constexpr const char* SPINS3 = "test/spins3/config";
constexpr int STREAK = StreakHold::FEATURE_BONUS_ID;
/// The streak's scatter, which is Ostrival's wild.
constexpr int SCATTER_ID = StreakHold::SYMBOL_SCATTER_ID;
/// Three scatters, which win the free spins.
const std::map<int, int> SCATTERS = {{0, SCATTER_ID}, {5, SCATTER_ID}, {14, SCATTER_ID}};
constexpr const char* HOLD_CLIP = R"({"frames": 6, "labels": {"loop": 3}})";

struct Twin {
    const char* feature;
    std::vector<const char*> holdClips;
    /// Whether a hold clip that the art lacks is written to the log.
    bool logsMissingClip = true;
};

class SpinningStreakTest : public BonusTest, public testing::WithParamInterface<Twin> {
protected:
    SpinningStreakTest() {
        addAsset(GetParam().feature);
        for (const char* clip : GetParam().holdClips)
            addAsset(clip, HOLD_CLIP, 15);
        addAsset("RespinsRestorePopup", R"([{"name": "btnContinue", "circle": 30, "fill": "#fff"}])");
    }

    void begin(const char* config = OSTRIVAL) {
        start(config);
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* state = msg.as(SlotHudMessages::TRANSIT_TO))
                hudStates.emplace_back(*state);
            if (const Value* reply = msg.as(CExtraFreeRotationMessages::PARSE_SPIN))
                parsed.push_back(*reply);
            return 0;
        };
    }

    bool isHeld(int cell) { return send(MessagesVO::CAN_SHOW_ANIMATION_ON_THIS_POSITION, cell) == 1; }

    std::vector<std::string> hudStates;
    /// The replies that the free spins were given to read.
    std::vector<Value> parsed;
};

TEST_P(SpinningStreakTest, HoldsTheWinningCellsAndSpinsOnUntilTheServerEndsTheStreak) {
    begin();
    scriptSpin({.win = 20, .bonusId = STREAK});
    // The same cells win again: with nothing new to hold, the next step goes out at once.
    scriptStep({.win = 20, .bonusId = STREAK});
    scriptStep({.cells = {{10, 5}}, .win = 0, .bonusId = STREAK, .extra = R"({"winpos": [
        {"Line": 2, "win": 10, "Position": [0, 0, 0, 2, 0]}]})"_value});
    scriptStep({.win = 0});
    spin();
    waitFor([this] { return isHeld(4); }, "the held cells");
    EXPECT_TRUE(isHeld(1));
    EXPECT_TRUE(isHeld(7));
    EXPECT_FALSE(isHeld(10));
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 1);
    waitFor([this] { return isHeld(10); }, "the cell of the third respin");
    runUntilIdle();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(isHeld(4));
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 0);
    expectSettled();
}

TEST_P(SpinningStreakTest, PlaysItsSoundsUnderItsOwnLogTag) {
    addSounds({StreakHold::SOUND_RESPINS_BG, StreakHold::SOUND_SYMBOLS_HOLDING});
    begin();
    scriptSpin({.win = 20, .bonusId = STREAK});
    scriptStep({.win = 0});
    spin();
    runUntilIdle();
    EXPECT_THAT(playedSounds, Contains(StreakHold::SOUND_SYMBOLS_HOLDING));
    EXPECT_TRUE(hasLogged("[SOUND] group: CSoundsList.GROUP_FEATURE\tvolume: "));
    EXPECT_FALSE(hasLogged("[SOUND][PLAY]"));
    expectSettled();
}

TEST_P(SpinningStreakTest, TellsWhichReelsMayShowTheirAnimationsAsTheyStop) {
    begin();
    const auto answers = [this] {
        std::vector<int> vetoes;
        for (int reel = 0; reel < 5; ++reel)
            vetoes.push_back(send(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL, reel));
        return vetoes;
    };
    EXPECT_THAT(answers(), ElementsAre(0, 0, 0, 0, 0));
    // The win holds the first cells of line 1, on the first three reels.
    scriptSpin({.win = 20, .bonusId = STREAK});
    scriptStep({.win = 20, .bonusId = STREAK});
    scriptStep({.win = 0});
    startSpin();
    waitFor(MessagesVO::REEL_STOPPED);
    EXPECT_THAT(answers(), ElementsAre(0, 0, 0, 1, 1));
    // The same cells win again: nothing is new, and the held reels stay quiet while the streak goes on.
    waitFor([this] { return stepsSent().size() == 1; }, "the first respin");
    waitFor(MessagesVO::REEL_STOPPED);
    EXPECT_THAT(answers(), ElementsAre(1, 1, 1, 0, 0));
    runUntilIdle();
    EXPECT_THAT(answers(), ElementsAre(0, 0, 0, 0, 0));
    expectSettled();
}

TEST_P(SpinningStreakTest, HoldsThreeScattersAnywhereButNotTwo) {
    begin();
    scriptSpin({.cells = {{0, SCATTER_ID}, {5, SCATTER_ID}, {14, SCATTER_ID}}, .win = 20, .bonusId = STREAK});
    scriptStep({.cells = {{0, SCATTER_ID}, {5, SCATTER_ID}}, .win = 0});
    spin();
    waitFor([this] { return isHeld(14); }, "the scatters");
    EXPECT_TRUE(isHeld(0));
    EXPECT_TRUE(isHeld(5));
    runUntilIdle();
    expectSettled();

    scriptSpin({.cells = {{0, SCATTER_ID}, {5, SCATTER_ID}}, .win = 20, .bonusId = STREAK});
    scriptStep({.win = 0});
    spin();
    waitFor([this] { return isHeld(4); }, "the winning cells");
    EXPECT_FALSE(isHeld(0));
    EXPECT_FALSE(isHeld(5));
    runUntilIdle();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 1));
}

TEST_P(SpinningStreakTest, AResumedStreakShowsItsHeldCellsAndWaitsForThePlayer) {
    Value wheels = Value::array({});
    for (const int symbol : windowOf({}))
        wheels.push(symbol);
    Value spin = R"({"win": 20, "winpos": [{"Line": 1, "win": 20, "Position": [2, 2, 2, 0, 0]}],
        "bonus": {"hash": 2, "guid": "restored"}})"_value;
    spin.set("wheels", wheels);
    scriptRestore(STREAK, 3, Value::object({{"data", spin}}));
    begin(TOBBRICK);
    waitFor([this] { return canTap("btnContinue"); }, "the restore pop-up");
    EXPECT_TRUE(isHeld(1));
    EXPECT_TRUE(isHeld(7));
    runFor(2s);
    EXPECT_THAT(stepsSent(), ElementsAre());
    scriptStep({.win = 20, .bonusId = STREAK});
    scriptStep({.win = 0});
    hudStates.clear();
    tap("btnContinue");
    // The HUD stays disabled until the streak is over.
    waitFor([this] { return stepsSent().size() == 2; }, "the second respin");
    EXPECT_EQ(std::ranges::count(hudStates, SlotHudMessages::STATE_REGULAR_SPIN), 0);
    runUntilIdle();
    EXPECT_THAT(stepsSent(), ElementsAre(3, 4));
    ASSERT_FALSE(hudStates.empty());
    EXPECT_EQ(hudStates.back(), SlotHudMessages::STATE_REGULAR_SPIN);
    EXPECT_FALSE(isHeld(1));
}

TEST_P(SpinningStreakTest, AResumedStreakWithoutItsRecordGoesOnFromItsStep) {
    patchReply("bets", R"({"bonus": {"hash": 2, "guid": "restored", "version": 5, "lines": 20}})"_value);
    begin(TOBBRICK);
    waitFor([this] { return canTap("btnContinue"); }, "the restore pop-up");
    EXPECT_FALSE(isHeld(4));
    scriptStep({.win = 0});
    tap("btnContinue");
    runUntilIdle();
    EXPECT_THAT(stepsSent(), ElementsAre(5));
}

TEST_P(SpinningStreakTest, AStreakThatEndsInFreeSpinsGivesEachRowOfScattersABonusPosition) {
    begin();
    scriptSpin({.win = 20, .bonusId = STREAK});
    scriptStep({.cells = {{0, SCATTER_ID}, {5, SCATTER_ID}, {14, SCATTER_ID}},
                .win = 0,
                .bonusId = StreakHold::FREE_ROTATION_BONUS_ID,
                .granted = 2});
    spin();
    waitFor([] { return !BonusGame::serverInterface().GetBonusPosition().empty(); }, "the scatters' positions");
    // The scatters stand on the top row of the first reel and on the bottom rows of the second and fifth.
    const WinEntries& positions = BonusGame::serverInterface().GetBonusPosition();
    ASSERT_EQ(positions.size(), 2U);
    EXPECT_THAT(positions[0].Positions, ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(positions[1].Positions, ElementsAre(0, 3, 0, 0, 3));
    EXPECT_THAT(stepsSent(), ElementsAre(1));
}

TEST_P(SpinningStreakTest, FreeSpinsWonByAStreakGoOnFromItsLastStep) {
    begin(SPINS3);
    scriptSpin({.win = 20, .bonusId = STREAK});
    scriptStep({.win = 20, .bonusId = STREAK});
    scriptStep({.cells = SCATTERS, .win = 0, .bonusId = StreakHold::FREE_ROTATION_BONUS_ID, .granted = 2});
    scriptStep({}, R"({"counter": 1})"_value);
    scriptStep({}, R"({"counter": 0})"_value);
    spin();
    press("btnStart");
    finishFreeSpins();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3, 4));
    // A streak of the base game gives the free spins nothing to read.
    EXPECT_TRUE(parsed.empty());
    expectSettled();
}

TEST_P(SpinningStreakTest, AStreakInsideFreeSpinsTakesTheirStepsAndHandsBackTheNext) {
    begin(SPINS3);
    scriptSpin({.cells = SCATTERS, .bonusId = StreakHold::FREE_ROTATION_BONUS_ID, .granted = 2});
    constexpr int IN_FREE_SPINS = StreakHold::FEATURE_IN_FREESPINS_BONUS_ID;
    scriptStep({.win = 20, .bonusId = IN_FREE_SPINS}, R"({"counter": 1})"_value);
    scriptStep({.cells = {{10, 5}}, .win = 0, .bonusId = IN_FREE_SPINS, .extra = R"({"winpos": [
        {"Line": 2, "win": 10, "Position": [0, 0, 0, 2, 0]}]})"_value},
               R"({"counter": 1})"_value);
    // The streak ends winning one more free spin.
    scriptStep({.cells = SCATTERS, .win = 0, .bonusId = StreakHold::FREE_ROTATION_BONUS_ID, .granted = 1},
               R"({"counter": 2})"_value);
    scriptStep({}, R"({"counter": 1})"_value);
    scriptStep({}, R"({"counter": 0})"_value);
    spin();
    press("btnStart");
    waitFor([this] { return isHeld(4); }, "the cells held in the free spin");
    EXPECT_EQ(send(MessagesVO::IS_WIN_PAUSED), 1);
    finishFreeSpins();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3, 4, 5));
    // Both replies of the streak reach the free spins, the last with the spins that it adds.
    ASSERT_EQ(parsed.size(), 2U);
    EXPECT_FALSE(parsed[0]["increaseCount"].exists());
    EXPECT_EQ(parsed[1]["increaseCount"].integer(), 1);
    expectSettled();
}

TEST_P(SpinningStreakTest, CanBeLeftWhileARespinIsAwaited) {
    begin();
    scriptSpin({.win = 20, .bonusId = STREAK});
    scriptStep({.win = 20, .bonusId = STREAK});
    spin();
    waitFor([this] { return stepsSent().size() == 1; }, "the respin");
    unload();
}

TEST_P(SpinningStreakTest, AHoldClipThatTheArtLacksLeavesItsCellAndOnlyOneTwinLogsIt) {
    for (const char* clip : GetParam().holdClips)
        removeAsset(clip);
    begin();
    scriptSpin({.win = 20, .bonusId = STREAK});
    scriptStep({.win = 0});
    spin();
    runUntilIdle();
    EXPECT_FALSE(isHeld(4));
    EXPECT_EQ(hasLogged(" can not find resource: "), GetParam().logsMissingClip);
    expectSettled();
}

INSTANTIATE_TEST_SUITE_P(Twins, SpinningStreakTest,
                         testing::Values(Twin{"JubbletonSpinningStreakFeature", {"mcHoldFeature"}},
                                         Twin{"GraddlowSpinningStreakFeature",
                                              {"mcHoldFrameWild", "mcHoldFrameScatter", "mcHoldFramePink",
                                               "mcHoldFrameBlue", "mcHoldFrameRed", "mcHoldFrameGreen",
                                               "mcHoldFrameYellow", "mcHoldingBackground"},
                                              false}),
                         [](const auto& info) { return std::string(info.param.feature); });

} // namespace
} // namespace solvenna::test
