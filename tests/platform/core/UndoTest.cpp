/*
 * Checks undo actions tied to an owner, which run when the owner ends, the last registered first.
 * The Undo handle can cancel its action beforehand, and can itself own callbacks that end with it.
 * Actions made by note append to calls, which shows what ran and in which order.
 */
#include "platform/core/Undo.h"
#include "platform/core/Error.h"
#include "platform/core/Loop.h"
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UndoTest : public test::RuntimeTest {
protected:
    std::function<void()> note(std::string what) {
        return [this, what = std::move(what)] { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

struct Board : Object {
    std::string name = "a name too long to be stored in place";
};

TEST_F(UndoTest, UndosRunOnceAtTheirOwnersEndTheLastRegisteredFirst) {
    Scope owner;
    const Undo first = undoWith(owner, note("first"));
    // A part's undos run where the part was nested.
    Scope part;
    // The place in the order is set by the nesting, so "part" runs between "last" and "first".
    part.nestIn(owner);
    undoWith(part, note("part"));
    callLater(owner, 1s, note("timer"));
    const Undo last = undoWith(owner, note("last"));
    EXPECT_TRUE(first.isActive());

    owner.close();
    EXPECT_THAT(calls, ElementsAre("last", "part", "first"));
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(last.isActive());
    // Closing again or cancelling an undo that has run does nothing, and the timer ended with its
    // owner, so calls stays as it was.
    owner.close();
    first.cancel();
    runFor(2s);
    EXPECT_THAT(calls, ElementsAre("last", "part", "first"));
}

TEST_F(UndoTest, AnUndoCancelledEarlyOrMadeForAnEndedOwnerNeverRuns) {
    Scope owner;
    const Undo kept = undoWith(owner, note("kept"));
    const Undo dropped = undoWith(owner, note("dropped"));
    dropped.cancel();
    EXPECT_FALSE(dropped.isActive());
    EXPECT_THROW(dropped.scope(), Error);
    // An undo that cancels another of the same owner, as its owner ends, keeps that one from running.
    undoWith(owner, [&] {
        // Registered last and so run first, while "kept" is still waiting and can be cancelled.
        calls.emplace_back("canceller");
        kept.cancel();
    });

    owner.close();
    EXPECT_THAT(calls, ElementsAre("canceller"));
    const Undo late = undoWith(owner, note("late"));
    EXPECT_FALSE(late.isActive());
    Undo{}.cancel();
    // Reopening and closing again shows that neither the cancelled undos nor the one refused as
    // late come back.
    owner.reopen();
    owner.close();
    EXPECT_THAT(calls, ElementsAre("canceller"));
}

TEST_F(UndoTest, AnOwnerEndedInsideItsOwnCallbackIsUndoneAtOnceAndFreedAfterTheEvent) {
    auto board = make<Board>();
    const Weak<Board> seen = board;
    bool aliveAfterItsUndo = false;
    const Undo undo = undoWith(*board, [&, &owned = *board] {
        calls.push_back(owned.name);
        // What the undo's own scope holds has ended before the undo runs.
        EXPECT_FALSE(undo.isActive());
    });
    // The undo is the owner here, so this timer ends when the undo runs.
    callLater(undo, 1s, [] { ADD_FAILURE() << "a callback outlived its undo"; });
    callLater(*board, 0s, [&] {
        // Closing runs the undo within this call. The reset then drops the last handle, yet the
        // name can still be read through seen until the event is over.
        board->scope().close();
        board.reset();
        aliveAfterItsUndo = seen && seen->name.size() > 0;
    });

    runFrames();
    EXPECT_THAT(calls, ElementsAre("a name too long to be stored in place"));
    EXPECT_TRUE(aliveAfterItsUndo);
    runFor(2s);
    EXPECT_FALSE(seen);
}

} // namespace
} // namespace solvenna
