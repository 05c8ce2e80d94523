#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "support/engine/SlotTest.h"

namespace solvenna::test {
namespace {

using namespace engine;

/// Each sample game has another kind of mover.
struct SampleGameReelsTest : SlotTest, testing::WithParamInterface<const char*> {
    /// Plays one spin, doing something once the reply is in, and gives the time until the reels had landed.
    Seconds play(
        std::string_view outcome, const Callback& meanwhile = [] {}) {
        standIn().forceOutcome(outcome);
        startSpin();
        const Seconds began = now();
        waitFor(MessagesVO::GOT_SPIN);
        const std::vector<int> landed = slotServer().GetWheel();
        const auto& cascade = slotServer().GetRecursionWin();
        const std::vector<int> last = cascade.empty() ? landed : cascade.back().wheels;
        const int landings = spy().count(MessagesVO::LAST_REEL_STOPED);
        meanwhile();
        waitFor([&] { return spy().count(MessagesVO::LAST_REEL_STOPED) > landings; }, "the last reel");
        const Seconds taken = now() - began;
        EXPECT_EQ(shownSymbols(), landed) << outcome;
        runUntilIdle();
        EXPECT_EQ(withPlainWilds(shownSymbols()), last) << outcome;
        return taken;
    }

    /// A cascade draws a wild that stays on the board as the form of the multiplier that its fall has reached.
    std::vector<int> withPlainWilds(std::vector<int> symbols) const {
        constexpr int WILD = 2;
        constexpr int FIRST_FORM = 14;
        constexpr int LAST_FORM = 17;
        if (GetParam() == std::string_view(OMBRESK))
            for (int& symbol : symbols)
                if (symbol >= FIRST_FORM && symbol <= LAST_FORM)
                    symbol = WILD;
        return symbols;
    }
};

TEST_P(SampleGameReelsTest, StopsOnTheServersSymbols) {
    start(GetParam());
    const bool cascades = GetParam() == OMBRESK;
    const Seconds normal = play("loss");
    play("win");
    play(cascades ? "cascade" : "fire");

    const Seconds byHand = play("loss", [this] { send(SlotReelsMessages::STOP); });
    for (const int frames : {3, 11, 20})
        play("plain", [&] {
            runFrames(frames);
            send(SlotReelsMessages::STOP);
        });

    send(MessagesVO::TURBO, {true});
    EXPECT_LT(play("loss"), normal);
    play("win");
    play(cascades ? "cascade" : "fire");
    EXPECT_TRUE(cascades || byHand < normal);
    EXPECT_FALSE(hasLogged("not found in sequence"));
}

INSTANTIATE_TEST_SUITE_P(Each, SampleGameReelsTest,
                         testing::Values(SlotTest::OSTRIVAL, SlotTest::KASTILOO, SlotTest::TOBBRICK,
                                         SlotTest::OMBRESK));

} // namespace
} // namespace solvenna::test
