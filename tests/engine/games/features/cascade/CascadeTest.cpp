/*
 * Checks how a chain of falls is counted and what the count brings: a meter label, numbered sounds
 * in free spins, and free spins for a long chain. scriptChain() writes the chain into a spin's
 * reply, playChain() plays it until a board lands without a win, and the tests then read the
 * feature's counters. The last test leaves the reels aside: it sets the server's state by hand and
 * sends the start message straight to the feature.
 */
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/features/cascade/CascadeSets.h"
#include "engine/games/features/cascade/VelquistFeature.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Mode = CExtraFreeRotationMessages;

constexpr const char* CASCADES = "test/cascades/config";

WinEntry lineWin(std::vector<int> rows) {
    return {.Line = 1, .Win = 5, .Positions = std::move(rows)};
}

TEST(CascadeSets, CountTheWinningBoardsOfASpinUpToTheirMost) {
    CascadeSets sets(3);
    EXPECT_FALSE(sets.settle({}));
    // The fourth board is past the most of 3: settle() still reports a win, but the count stays at
    // 3.
    for (int board = 1; board <= 4; ++board)
        EXPECT_TRUE(sets.settle({lineWin({1, 1, 1})}));
    EXPECT_EQ(sets.count(), 3);
    EXPECT_TRUE(sets.isFull());
    sets.reset();
    EXPECT_EQ(sets.count(), 0);
    EXPECT_EQ(sets.ofChain({}), 0);
    EXPECT_EQ(sets.ofChain(std::vector<CascadeStep>(2)), 2);
    EXPECT_EQ(sets.ofChain(std::vector<CascadeStep>(7)), 3);
}

class CascadeTest : public FeatureTest {
protected:
    static constexpr double PER_SET = 5;

    /// A spin whose chain has that many winning sets; the board after the last set wins nothing. The free spins that
    /// a chain wins have no symbols to blame.
    void scriptChain(int sets, ScriptedSpin spin = {}) {
        spin.bonusRows.clear();
        if (sets > 0) {
            Value chain = Value::array();
            // Set 1 is the spin's own board, so 5 sets need four winning falls and a closing one
            // of 0. That makes five entries, as many as there are sets, and a win of 5 * 5 = 25.
            for (int set = 2; set <= sets; ++set)
                chain.push(fall(PER_SET));
            chain.push(fall(0));
            spin.extra.set("recursion", chain);
        }
        spin.win = sets * PER_SET;
        scriptSpin(spin);
    }

    static Value fall(double win) {
        Value board = Value::object({{"wheels", listOf(windowOf({}))}, {"win", win}});
        // Only a winning board gets positions, and playChain() knows the last board by their
        // absence.
        if (win > 0)
            board.set("winpos", Value::array({Value::object(
                                    {{"Line", 1}, {"win", win}, {"Position", Value::array({2, 2, 2, 0, 0})}})}));
        return board;
    }

    VelquistFeature& velquist() { return *findModule<VelquistFeature>(); }
    const Clip& meter() { return asset("VelquistFeature"); }

    /// Plays the spin up to the end of its chain, and notes whether the big-win notice waited while it lasted.
    void playChain() {
        bool ended = false;
        spy().onMessage = [this, &ended](const Envelope& msg) {
            // Read as the mode begins, before any free spin can use up the number.
            if (msg.is(Mode::INITIATED))
                granted = Mode::state().FreeSpinNumber;
            if (!msg.is(MessagesVO::LAST_REEL_STOPED))
                return 0;
            ended = slotServer().GetWinPosition().empty();
            // One winning board without the flag turns this false for the rest of the chain.
            if (!ended)
                noticeWaited = noticeWaited && shared().isCantStartBigWin;
            return 0;
        };
        startSpin();
        waitFor([&ended] { return ended; }, "the end of the chain", 120s);
        runFor(0.1s);
    }

    // Starts true, so a spin without a winning board passes as having waited.
    bool noticeWaited = true;
    /// The spins that the free-spin mode was given as it began.
    int granted = 0;

    static Value listOf(const std::vector<int>& numbers) {
        Value list = Value::array();
        for (const int number : numbers)
            list.push(number);
        return list;
    }
};

struct Chain {
    int sets;
    std::string meterLabel;
    int freeSpins;

    friend void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.sets << " sets"; }
};

// Kept apart from CascadeTest, whose own tests take no parameter.
class Chains : public CascadeTest, public testing::WithParamInterface<Chain> {};

// Four sets fall just short of free spins and five win 3. Thirteen go past the end of the meter,
// which stays at 11.
INSTANTIATE_TEST_SUITE_P(, Chains,
                         testing::Values(Chain{0, "", 0}, Chain{4, "4", 0}, Chain{5, "5", 3}, Chain{13, "11", 50}));

TEST_P(Chains, FillTheMeterSetBySetAndTurnTheirLengthIntoFreeSpins) {
    const Chain& chain = GetParam();
    start(CASCADES);
    // The reply names the free-spin bonus only for chains that win spins, so those of 0 and 4 sets
    // must never start the mode.
    scriptChain(chain.sets, {.bonusId = chain.freeSpins > 0 ? FREE_SPINS : 0});
    playChain();
    EXPECT_TRUE(noticeWaited) << "the big-win notice waits during the chain";
    EXPECT_EQ(velquist().countOfSets(), std::min(chain.sets, VelquistFeature::MAX_COUNT_OF_SETS));
    EXPECT_EQ(meter().currentLabel(), chain.meterLabel);
    EXPECT_EQ(velquist().freeSpinCount(), chain.freeSpins);
    EXPECT_FALSE(shared().isCantStartBigWin);
    EXPECT_EQ(slotServer().GetWin(), chain.sets * PER_SET) << "the spin's whole win, after the last fall";
    if (chain.freeSpins == 0) {
        runUntilIdle();
        EXPECT_EQ(spy().count(MessagesVO::START_FREE_ROTAION), 0);
        return;
    }
    EXPECT_EQ(spy().count(MessagesVO::START_FREE_ROTAION), 1);
    EXPECT_EQ(granted, chain.freeSpins);
}

TEST_F(CascadeTest, InFreeSpinsEachSetPlaysItsNumberedSound) {
    start(CASCADES);
    scriptChain(5, {.bonusId = FREE_SPINS});
    // Three entries make three sets, the free spin's own board and two falls, hence the win of 3 *
    // PER_SET.
    const Value chain = Value::array({fall(PER_SET), fall(PER_SET), fall(0)});
    scriptStep({.win = 3 * PER_SET, .extra = Value::object({{"recursion", chain}})});
    playChain();
    spy().onMessage = {};
    press("ButtonStart");
    waitFor([this] { return shared().IsFreeRotating && velquist().countOfSets() == 3; }, "three sets", 60s);
    // The list has to match exactly, so a sound from the five sets of the base chain would show
    // here as well.
    std::vector<std::string> setSounds;
    for (const std::string& sound : playedSounds)
        if (sound.starts_with(VelquistFeature::FREESPIN_WIN_PREFIX))
            setSounds.push_back(sound);
    EXPECT_THAT(setSounds, ElementsAre("FreeSpinWin1", "FreeSpinWin2", "FreeSpinWin3")) << "none in the base game";
}

TEST_F(CascadeTest, AtTheStartOfFreeSpinsTheChainsCountIsHandedOverUnlessTheyAreGiftsOrUnderWay) {
    // Only id "2" at step 1 with a chain hands spins over: 6 entries give 5 and 14 give 50. Each
    // of the other rows changes one of these three things and expects nothing.
    const struct {
        std::string bonusId;
        int lastStep;
        int chainEntries;
        std::optional<int> handedOver;
    } CASES[] = {
        {"2", 1, 6, 5},
        {"2", 1, 14, 50},
        // A reconnect whose reply has no chain gives none of ours.
        {"2", 1, 0, std::nullopt},
        // Free spins won by a spin whose own chain was too short give none of ours either: the count is that chain's,
        // not the reply's.
        {"2", 0, 6, std::nullopt},
        {"10", 1, 6, std::nullopt},
        {"2", 4, 6, std::nullopt},
    };
    start(CASCADES);
    for (const auto& [bonusId, lastStep, chainEntries, handedOver] : CASES) {
        // The mode's state outlives a case, so what the row before handed over has to be wiped
        // first.
        Mode::state() = {};
        slotServer().SetBonusId(bonusId);
        slotServer().lastStep = lastStep;
        slotServer().GetRecursionWin() = std::vector<CascadeStep>(chainEntries);
        velquist().ProcessMessage({MessagesVO::START_FREE_ROTAION, bonusId});
        const std::string what = concat(bonusId, " at step ", lastStep, " with ", chainEntries);
        // Where nothing is handed over, both the mark and the number must stay as the reset left
        // them.
        EXPECT_EQ(Mode::state().FreeSpinsFromBonus, handedOver.has_value()) << what;
        EXPECT_EQ(Mode::state().FreeSpinNumber, handedOver.value_or(0)) << what;
    }
}

} // namespace
} // namespace solvenna::test
