// Dovrinth's choice of the symbol that stays on the spinning reels through the free spins.
#include "engine/games/bonus/OptionsTest.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"

namespace solvenna::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr int CHOICES = 69;

class SymbolChoiceTest : public OptionsTest {
protected:
    SymbolChoiceTest() { addSounds({"introSound", "clickSound"}); }

    // The listener is set up before the bonus opens so that no skip message is missed. The reply
    // waits in the queue until a button is pressed.
    void enter(const Value& data) {
        start(CONFIG);
        listenForSkips();
        scriptSpin({.bonusId = CHOICES});
        answer(Value::object({{"data", data}}));
        enterBonus();
        runFor(0.3s);
    }

    /// Answers the count handed over.
    int handedOver() {
        // The count is read after the hand-over message, since the shared state may still hold an
        // older number before it.
        waitFor(CExtraFreeRotationMessages::INITIATED, 5s);
        return CExtraFreeRotationMessages::state().FreeSpinNumber;
    }
};

// The button decides which symbols are skipped, and the server's `selected` decides the bonus id.
// From 1 to 3 the id is `selected` plus 2, so 3 gives "5"; a missing number gives "0", and 7
// leaves the id as it was.
TEST_F(SymbolChoiceTest, KeepsTheChosenSymbolAndRunsTheServersVariant) {
    struct Case {
        const char* button;
        Value data;
        std::vector<int> skipped;
        std::string sent;
        // Empty means that the id from before the press must remain.
        std::string bonusId;
        int spins;
    };
    for (const Case& each : {Case{"fries", R"({"selected": 3, "freespin": 12})"_value, {3, 4}, "3@0", "5", 12},
                             Case{"dovrinth", R"({"selected": 1, "freespin": 8})"_value, {4, 5}, "1@0", "3", 8},
                             Case{"coca", R"({"freespin": 10})"_value, {3, 5}, "2@0", "0", 10},
                             Case{"coca", R"({"selected": 7, "freespin": 10})"_value, {3, 5}, "2@0", "", 10}}) {
        SCOPED_TRACE(each.button);
        // The cases share one fixture, so skips heard in the last case would otherwise be counted
        // again.
        skips.clear();
        enter(each.data);
        const std::string before = slotServer().GetBonusId();
        press(each.button);
        EXPECT_FALSE(canTap("coca") && canTap("fries") && canTap("dovrinth")) << "a second choice";
        EXPECT_EQ(handedOver(), each.spins);
        // Comparing the whole list also proves that the skip message came exactly once.
        EXPECT_EQ(skips, std::vector<std::vector<int>>{each.skipped});
        EXPECT_THAT(choicesSent(), testing::Contains(each.sent));
        EXPECT_EQ(slotServer().GetBonusId(), each.bonusId.empty() ? before : each.bonusId);
        unload();
    }
}

// The hand-over must not wait for a `freespin` member. No count is checked here, just the id "4"
// that follows from `selected` 2.
TEST_F(SymbolChoiceTest, AReplyWithoutACountStillHandsOver) {
    enter(R"({"selected": 2})"_value);
    press("coca");
    handedOver();
    EXPECT_EQ(slotServer().GetBonusId(), "4");
}

TEST_F(SymbolChoiceTest, AResumedChoiceStartsAfresh) {
    resumeBonus(CONFIG, CHOICES, 0, R"({"data": {}})"_value);
    // Queued after the resume and before the press, since the restored bonus with its empty data
    // still waits for a choice.
    answer(R"({"data": {"selected": 3, "freespin": 6}})"_value);
    press("fries");
    waitFor(CExtraFreeRotationMessages::INITIATED, 5s);
    EXPECT_EQ(CExtraFreeRotationMessages::state().FreeSpinNumber, 6);
    EXPECT_EQ(choicesSent().front(), "3@0");
}

// Leaves before the choice, right after it, and two seconds later, around the hand-over to the
// free spins.
TEST_F(SymbolChoiceTest, CanBeLeftAtAnyStep) {
    leaveAfterEachOf({
        [&] { enter(R"({"selected": 1, "freespin": 7})"_value); },
        [&] { press("dovrinth"); },
        [&] { runFor(2s); },
    });
}

} // namespace
} // namespace solvenna::test
