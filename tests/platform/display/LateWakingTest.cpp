/*
 * Feeds a LateWaking made-up latenesses and then asks it how long to wait, with no real clock or
 * thread. What it believes is taken off each wait that follows, so that the waking comes about
 * when it is wanted. Asking can change the belief too, so the order of the calls counts.
 */
#include "platform/display/render/LateWaking.h"

#include <gtest/gtest.h>
#include <vector>

namespace solvenna::test {
namespace {

TEST(LateWaking, WaitsAskForLessByWhatWaitsOverranAndSkipOnlyWhenThatLeavesNothing) {
    constexpr double BOUND = 4;
    struct Case {
        const char* what;
        /// How late waits of the bound above ended, one after another.
        std::vector<double> overran;
        /// What each wait after them may last, what it asks for, and what is believed after them all.
        std::vector<double> longest;
        // Zero means that the wait is skipped.
        std::vector<double> asked;
        double believed;
    };
    // Lower latenesses pull the belief down by a quarter of the gap: 2, then 0, gives 1.5. A
    // skipped wait lowers it likewise: 9 counts as the bound 4, asking for 4 leaves 0, the belief
    // falls to 3, and the next asks for 1.
    const std::vector<Case> cases{
        {"with nothing learnt, all that it may", {}, {4}, {4}, 0},
        {"a late waking, believed at once", {1.5}, {4, 2}, {2.5, 0.5}, 1.5},
        {"a later one, believed at once", {1, 3}, {4}, {1}, 3},
        {"an earlier one, believed by degrees", {2, 0}, {4}, {2.5}, 1.5},
        {"a wait that ended early, as one on time", {2, -1}, {4}, {2.5}, 1.5},
        {"one far beyond the bound, as the bound: it skips one wait and then waits again", {9}, {4, 4}, {0, 1}, 3},
        {"a wait too short for the lateness believed, which is then believed less", {3}, {2, 3}, {0, 0.75}, 2.25},
        {"nothing left to wait for, which says nothing of the lateness", {3}, {0, 0, -1, 4}, {0, 0, 0, 1}, 3},
    };
    for (const Case& each : cases) {
        render::LateWaking waking;
        for (const double late : each.overran)
            waking.learn(late, BOUND);
        std::vector<double> asked;
        for (const double longest : each.longest)
            asked.push_back(waking.ask(longest));
        EXPECT_EQ(asked, each.asked) << each.what;
        EXPECT_DOUBLE_EQ(waking.believedMs(), each.believed) << each.what;
    }
}

} // namespace
} // namespace solvenna::test
