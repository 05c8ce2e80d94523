#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "platform/core/Strings.h"
#include "support/engine/FeatureTest.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr const char* OMBRESK_SIGNS = "test/ombresk/config";

/// The sign wheel in Ombresk, whose wins fall: the reels stop again after each fall, and only the spin's first stop
/// plays the wheel or lets the spin go.
class OmbreskCascadeTest : public FeatureTest {
protected:
    static Value fall(double win) {
        Value board = Value::object({{"wheels", Value::array()}, {"win", win}});
        for (int cell = 0; cell < 15; ++cell)
            board["wheels"].push(6 + cell % 8);
        if (win > 0)
            board.set("winpos", Value::array({Value::object(
                                    {{"Line", 1}, {"win", win}, {"Position", Value::array({2, 2, 2, 0, 0})}})}));
        return board;
    }

    void watch() {
        spy().onMessage = [this](const Envelope& msg) {
            if (const auto* change = msg.as(SlotReelsMessages::CHANGE_SYMBOL))
                events.push_back(concat(change->index, "=", change->symbol));
            if (msg.isAnyOf(CWinAnimationMessages::START_INIT, MessagesVO::END_SLOTS))
                events.push_back(std::string(msg.name()));
            if (const bool* endOfSpin = msg.as(MessagesVO::LAST_REEL_STOPED))
                events.push_back(*endOfSpin ? "stop" : "fall");
            return 0;
        };
    }

    /// A spin of two winning boards and a last that wins nothing.
    void scriptCascade(std::map<int, int> cells) {
        ScriptedSpin spin{.cells = std::move(cells), .win = 15, .bonusRows = {}};
        spin.extra.set("recursion", Value::array({fall(5), fall(0)}));
        scriptSpin(spin);
    }

    std::vector<std::string> events;
};

TEST_F(OmbreskCascadeTest, TheWheelPlaysAtTheFirstStopAndTheFallsEndTheSpin) {
    start(OMBRESK_SIGNS);
    watch();
    // The super wild on the third reel, and the sign 6 marked on the first reel's top row.
    scriptCascade({{7, 3}, {0, 18}});
    press("ButtonStart");
    waitFor([this] { return std::ranges::count(events, "stop") == 1; }, "the last fall", 60s);
    runUntilIdle();
    // The first stop plays the wheel, turns the cell and shows the first board; the spin ends after the last fall,
    // where nothing wins, and the feature sends no end of its own in between.
    EXPECT_THAT(events, ElementsAre("fall", "0=2", "START_INIT", "fall", "stop", "END_SLOTS"));
    events.clear();

    // Without the super wild the first stop shows its board at once, and the falls go on as before.
    scriptCascade({});
    press("ButtonStart");
    waitFor([this] { return std::ranges::count(events, "stop") == 1; }, "the last fall of the next spin", 60s);
    runUntilIdle();
    EXPECT_THAT(events, ElementsAre("fall", "START_INIT", "fall", "stop", "END_SLOTS"));
    expectSettled();
}

TEST_F(OmbreskCascadeTest, AWindowOfTheLobbyClosingUnderTheWheelLeavesTheFallsWaiting) {
    start(OMBRESK_SIGNS);
    watch();
    scriptCascade({{7, 3}, {0, 18}});
    press("ButtonStart");
    waitFor([this] { return isVisible("mc_wheel"); }, "the wheel");
    // The lobby unlocks the game whenever one of its windows closes, here while the wheel turns: the first board's
    // display still waits for the wheel, and so do the falls that its end would start.
    send(MessagesVO::FROM_CLIENT_UNLOCK_SPACE);
    waitFor([this] { return std::ranges::count(events, "stop") == 1; }, "the last fall", 60s);
    runUntilIdle();
    EXPECT_THAT(events, ElementsAre("fall", "0=2", "START_INIT", "fall", "stop", "END_SLOTS"));
    EXPECT_TRUE(canTap("ButtonStart"));
    expectSettled();
}

TEST_F(OmbreskCascadeTest, StoppedByHandTheWheelStillEndsTheSpin) {
    start(OMBRESK_SIGNS);
    watch();
    for (const bool wins : {true, false}) {
        SCOPED_TRACE(wins);
        if (wins)
            scriptCascade({{7, 3}, {0, 18}});
        else
            scriptSpin({.cells = {{7, 3}, {0, 18}}});
        press("ButtonStart");
        runFor(0.3s);
        if (canTap("ButtonStop"))
            tap("ButtonStop");
        waitFor([this] { return canTap("ButtonStart"); }, "the end of the spin", 60s);
        events.clear();
    }
    expectSettled();
}

} // namespace
} // namespace solvenna::test
