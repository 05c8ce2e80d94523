/*
 * Checks when objects, scopes and signal listeners end in relation to the event under way. The
 * tests schedule callbacks on an object, a Scope or the fixture, drop the handle or close the
 * scope, and then run frames to see which callbacks still come. Weak handles show whether an
 * object is still there without keeping it alive.
 */
#include "platform/core/Message.h"
#include "support/RuntimeTest.h"

namespace solvenna {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LifetimeTest : public test::RuntimeTest {};

struct PopUp : Object {
    Signal<> closed;
    Ref<PopUp> child;
    // Text of this length lies in a heap block of its own, so touching it after the object's end
    // would touch freed memory.
    std::string title = "a title too long to be stored in place";
};

TEST_F(LifetimeTest, AnObjectThatEndsItselfLivesUntilItsEventIsOver) {
    auto owned = make<PopUp>();
    const Weak<PopUp> seen = owned;
    bool wasGoneForTheNextEvent = false;
    // The object is captured by reference beside its handle, because the handle is empty after the
    // reset while the title is still written to.
    callLater(*owned, 0s, [&, &popUp = *owned] {
        owned.reset();
        popUp.title += "!";
        EXPECT_TRUE(seen);
    });
    // Due at the same moment as the callback above, but its owner has ended by then, so it must
    // not run.
    callLater(*owned, 0s, [] { ADD_FAILURE() << "a timer outlived its owner"; });
    // Owned by the fixture, so it still runs, and it finds the object freed between one event and
    // the next.
    callLater(this, 0s, [&] { wasGoneForTheNextEvent = !seen; });

    runFrames();
    EXPECT_TRUE(wasGoneForTheNextEvent);
}

TEST_F(LifetimeTest, AnObjectTakenUpAgainWithinTheEventSurvives) {
    auto first = make<PopUp>();
    PopUp& popUp = *first;
    // This drops the last handle, yet the object stays until the event is over, so the reference
    // can still be made into a new Ref.
    first.reset();
    Ref<PopUp> second = popUp;
    const Weak<PopUp> seen = popUp;

    runFrames();
    EXPECT_TRUE(seen);
    second.reset();
    runFrames();
    EXPECT_FALSE(seen);
}

TEST_F(LifetimeTest, ALongChainIsFreedWithoutRecursion) {
    const auto before = Object::liveCount();
    Ref<PopUp> head;
    for (int link = 0; link < 100'000; ++link) {
        const auto parent = make<PopUp>();
        // Each object holds the one made before it, so head ends as the sole handle to the whole
        // chain. Nested destructors would go 100,000 calls deep and could exhaust the stack.
        parent->child = head;
        head = parent;
    }
    head.reset();
    runFrames();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(LifetimeTest, AnEmptyHandleThrowsAnErrorThatNamesItsType) {
    callNextFrame(this, [] {
        // Reaching through an empty Ref throws inside the callback, so the loop collects the error
        // for takeErrors.
        Ref<PopUp> {
            } -> title.clear();
    });
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("PopUp")));
}

TEST_F(LifetimeTest, AClosedScopeRefusesCallbacksAndACancelledOneDoesNot) {
    Scope closed;
    Scope cancelled;
    std::vector<std::string> calls;
    callLater(cancelled, 0s, [&] { calls.emplace_back("before"); });
    closed.close();
    // Cancelling drops "before" but leaves the scope open for "after", whereas a closed scope
    // refuses what comes later.
    cancelled.cancelAll();
    callLater(closed, 0s, [&] { calls.emplace_back("closed"); });
    callLater(cancelled, 0s, [&] { calls.emplace_back("after"); });

    runFrames();
    EXPECT_THAT(calls, ElementsAre("after"));
}

TEST_F(LifetimeTest, ANestedScopeEndsWithItsParentButNotTheOtherWayRound) {
    std::vector<std::string> calls;
    {
        Scope game;
        Scope board;
        Scope wheel;
        board.nestIn(game);
        wheel.nestIn(game);
        callLater(game, 0s, [&] { calls.emplace_back("game"); });
        callLater(board, 0s, [&] { calls.emplace_back("board"); });
        callLater(wheel, 0s, [&] { calls.emplace_back("wheel"); });
        // Closing one child ends neither its parent nor its sibling.
        wheel.close();
        runFrames();
        EXPECT_THAT(calls, ElementsAre("game", "board"));

        callLater(board, 0s, [&] { calls.emplace_back("board again"); });
        // Ends the waiting "board again" and closes board too, so that it also refuses the
        // callback that follows.
        game.close();
        EXPECT_TRUE(board.isClosed());
        callLater(board, 0s, [&] { calls.emplace_back("after the game"); });
        runFrames();
        EXPECT_THAT(calls, ElementsAre("game", "board"));

        Scope late;
        late.nestIn(game);
        EXPECT_TRUE(late.isClosed()) << "nesting in a closed parent closes at once";
    }
    {
        // The child may go first, and the parent may go first.
        auto parent = std::make_unique<Scope>();
        auto child = std::make_unique<Scope>();
        child->nestIn(*parent);
        // The parent's end must not reach for a child that has already gone.
        child.reset();
        parent.reset();
        Scope outer;
        auto inner = std::make_unique<Scope>();
        inner->nestIn(outer);
        outer.close();
        EXPECT_TRUE(inner->isClosed());
        Scope first;
        Scope second;
        Scope nested;
        nested.nestIn(first);
        // A scope nested in one parent cannot be nested in another.
        EXPECT_THROW(nested.nestIn(second), Error);
    }
    runFrames();
}

TEST_F(LifetimeTest, ListenersMayChangeTheListWhileItIsWalked) {
    const auto popUp = make<PopUp>();
    std::string calls;
    Connection second;
    popUp->closed.once(this, [&] {
        calls += 'a';
        second.cancel();
        popUp->closed.connect(this, [&] { calls += 'd'; });
    });
    second = popUp->closed.connect(this, [&] { calls += 'b'; });
    popUp->closed.connect(this, [&] { calls += 'c'; });

    // The first emission gives "ac": b is cancelled before its turn, and d, added on the way,
    // waits for the next. The second gives "cd", as the once listener is spent.
    popUp->closed.emit();
    popUp->closed.emit();
    EXPECT_EQ(calls, "accd");
}

TEST_F(LifetimeTest, ASignalMayEndDuringItsOwnEmission) {
    auto signal = std::make_unique<Signal<>>();
    // The listener destroys the signal that is calling it, so emit must stop there without
    // reaching the listener behind.
    signal->connect(this, [&] { signal.reset(); });
    const Connection later = signal->connect(this, [] { ADD_FAILURE(); });
    signal->emit();
    EXPECT_FALSE(later.isActive());
}

TEST(MessageTest, MessagesOfOneNameStayApartAndKeepTheirPayloadType) {
    static constexpr Message<int> delayComplete{"COMPLETE"};
    static constexpr Message<std::string> loadComplete{"COMPLETE"};
    // An Envelope for an int message can be built neither without a payload nor with a string, so
    // a mismatch fails to compile.
    static_assert(!std::is_constructible_v<Envelope, const Message<int>&>);
    static_assert(!std::is_constructible_v<Envelope, const Message<int>&, std::string>);

    const auto receive = [](const Envelope& msg) {
        const auto* file = msg.as(loadComplete);
        return file ? *file : "none";
    };
    EXPECT_EQ(receive({loadComplete, "reels"}), "reels");
    // Sharing the name "COMPLETE" is not enough: as gives null for the other message.
    EXPECT_EQ(receive({delayComplete, 3}), "none");
}

} // namespace
} // namespace solvenna
