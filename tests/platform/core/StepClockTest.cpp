/*
 * Checks in which order a StepClock runs its entries, what ends them and that ended ones are let
 * go of. The fixture's advance raises step before it moves the clock, so a name noted in calls
 * carries the step it ran in, as in "a1".
 */
#include "platform/core/StepClock.h"
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using ::testing::ElementsAre;

class StepClockTest : public test::RuntimeTest {
protected:
    Callback note(std::string name) {
        return [this, name = std::move(name)] { calls.push_back(name + std::to_string(step)); };
    }

    void advance(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            ++step;
            clock.advance();
        }
    }

    StepClock clock;
    std::vector<std::string> calls;
    int step = 0;
};

TEST_F(StepClockTest, StepsRunInTheOrderOfSettingAndReachWhatIsSetOnTheWay) {
    clock.every(this, note("a"));
    clock.after(this, 3, note("three"));
    clock.after(this, 0, note("zero"));
    bool setOnce = false;
    clock.every(this, [&] {
        if (!std::exchange(setOnce, true))
            clock.after(this, 1, note("late"));
    });

    // In step 1 the delay of 0 comes due, and so does "late", set during that very step with a
    // delay of 1. The delay of 3 comes due in step 3.
    advance(3);
    EXPECT_THAT(calls, ElementsAre("a1", "zero1", "late1", "a2", "a3", "three3"));
}

TEST_F(StepClockTest, AnEntryEndsWithItsOwnerItsConnectionOrItsReplacement) {
    Scope part;
    clock.every(part, note("part"));
    Connection timer = clock.after(this, 2, note("first"));
    // The first entry ends here and timer stands for the second from now on, so step 2 notes only
    // "second2".
    timer.replace(clock.after(this, 2, note("second")));
    // An entry that ends its own owner and a later entry: those behind it are reached as usual, the later one not.
    Scope ending;
    Connection cancelled;
    clock.every(ending, [&] {
        ending.close();
        cancelled.cancel();
    });
    cancelled = clock.every(this, note("cancelled"));
    clock.every(this, note("behind"));

    advance();
    part.close();
    // Its owner is closed already, so this entry never runs.
    clock.every(part, note("closed"));
    advance(2);
    EXPECT_THAT(calls, ElementsAre("part1", "behind1", "second2", "behind2", "behind3"));
}

struct Held : Object {};

TEST_F(StepClockTest, AClockThatNobodyAdvancesLetsGoOfWhatHasEnded) {
    Weak<Held> held;
    {
        Scope part;
        const auto object = make<Held>();
        held = object;
        // Once the block ends, this callback holds the last handle to the object.
        clock.every(part, [object] {});
    }
    // No step comes to clear away the ended entry, so the object has to be let go of without one.
    for (int i = 0; i < 200; ++i)
        clock.every(this, [] {});
    runFrames();
    EXPECT_FALSE(held);
}

} // namespace
} // namespace solvenna
