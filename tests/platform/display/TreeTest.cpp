/*
 * Exercises the display tree on the fixture's stage: lookup by path, moves between parents, stage
 * events, the release of a dropped branch, measuring, placement, named events and describing
 * ahead. The tests build small branches, mostly with addBox, which places a container at the
 * rectangle's corner and gives it a shape as child 0. Where handlers are involved, they write to a
 * record or a string that is then compared, so the order of the calls is checked along with their
 * number.
 */
#include "DisplayTest.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

#include <limits>

namespace solvenna::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Tree = DisplayTest;

TEST_F(Tree, FindsByPathAndNamesWhatIsMissing) {
    auto& panel = addBox(addBox(stage(), "game", {0, 0, 9, 9}), "panel", {0, 0, 9, 9});
    auto& first = addBox(panel, "item1", {});
    addBox(panel, "item1", {});
    addBox(panel, "item2", {});
    addBox(panel, "item4", {});
    auto& price = addBox(panel, "0.99", {});

    // Two boxes share this name, and the path leads to the one added first.
    EXPECT_EQ(&stage().child<Container>("game.panel.item1"), &first);
    // The name itself holds a dot, so a path cannot simply be split at every dot.
    EXPECT_EQ(stage().find("game.panel.0.99"), &price);
    EXPECT_EQ(stage().find<TextField>("game.panel"), nullptr);
    // Numbering ends at the first gap: item1 and item2 count, the second item1 adds nothing, and
    // the absent item3 cuts off item4.
    EXPECT_EQ(panel.numbered("item").size(), 2U);
    EXPECT_EQ(stage().descendants("item1").size(), 2U);
    EXPECT_EQ(errorOf([&] { std::ignore = panel.child<TextField>("txt"); }),
              "there is no text field 'txt' in 'game.panel'");
    EXPECT_THAT(errorOf([&] { std::ignore = panel.child<TextField>("item2"); }), HasSubstr("not a text field"));
    // The panel holds its own shape and five boxes, at indices 0 to 5, so 6 is the first index out
    // of range.
    EXPECT_THAT(errorOf([&] { std::ignore = panel.childAt(6); }), HasSubstr("index 6"));
}

TEST_F(Tree, AddingAPlacedObjectMovesItAndCyclesAreRefused) {
    auto& a = addBox(stage(), "a", {});
    auto& b = addBox(stage(), "b", {});
    // Adding a child to the parent it already has moves it to the end, here from index 0 to 1, and
    // does not list it twice.
    stage().addChild(a);
    EXPECT_EQ(stage().indexOf(a), 1);
    b.addChildAt(a, 0);
    EXPECT_EQ(stage().numChildren(), 1);
    EXPECT_EQ(a.parent(), &b);
    // Since a lies inside b, this would close a loop. The next two calls fail because a is the
    // stage's grandchild, not its child, and because 5 is past the end. After all three a must
    // still be under b.
    EXPECT_THROW(a.addChild(b), Error);
    EXPECT_THROW(stage().removeChild(a), Error);
    EXPECT_THROW(stage().addChildAt(a, 5), Error);
    EXPECT_EQ(a.parent(), &b);
}

TEST_F(Tree, StageEventsReachEachDescendantOnceAndSurviveARemovalInTheirHandler) {
    const auto window = make<Container>();
    auto& inner = addBox(*window, "inner", {});
    record(inner, EventKind::AddedToStage, "inner on");
    record(inner, EventKind::RemovedFromStage, "inner off");
    // The late child joins a parent already on the stage while the event is still being delivered,
    // and hears of it at once, ahead of inner. It must not be told again when inner's turn comes.
    window->on(EventKind::AddedToStage, this, [&] {
        const auto late = make<Container>();
        record(*late, EventKind::AddedToStage, "late on");
        inner.addChild(late);
    });
    // The window removes itself again in the middle of its own removal, which must neither fail
    // nor tell inner twice.
    window->on(EventKind::RemovedFromStage, this, [&] { window->removeFromParent(); });
    inner.on(EventKind::Removed, this, [] { FAIL() << "only the window was removed"; });

    stage().addChild(window);
    EXPECT_THAT(takeHeard(), ElementsAre("late on", "inner on"));
    stage().removeChild(*window);
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_THAT(takeHeard(), ElementsAre("inner off"));
}

TEST_F(Tree, ABranchLetGoOfFallsSilentAtOnceAndIsFreedWithinAFewFrames) {
    struct Kept : Object {};
    auto branch = make<Container>();
    const Weak<Container> seenBranch = branch;
    std::vector<Weak<DisplayObject>> leaves;
    bool leafTimerRan = false;
    for (int index = 0; index < 100; ++index) {
        auto& box = addBox(*branch, "box" + std::to_string(index), {0, 0, 4, 4});
        auto& shape = box.template childAt<Shape>(0);
        leaves.emplace_back(shape);
        callLater(shape, 0s, [&] { leafTimerRan = true; });
        auto& text = branch->addChild(make<TextField>());
        leaves.emplace_back(text);
        callLater(text, 0s, [&] { leafTimerRan = true; });
    }
    const std::uint32_t pixel = 0xff00ff00;
    auto image = Image::fromPixels(1, 1, {&pixel, 1});
    const Weak<Image> seenImage = image;
    // The exchange gives away the test's only strong reference, so the weak one shows when the
    // bitmap's hold on the image ends.
    branch->addChild(make<Bitmap>(std::exchange(image, nullptr)));
    // A leaf with a listener goes at once, and with it whatever the handler holds.
    auto kept = make<Kept>();
    const Weak<Kept> seenKept = kept;
    branch->addChild(make<Shape>()).onClick(this, [held = std::exchange(kept, nullptr)] {});

    // The leaves' timers were set earlier and have no delay, yet none may run, because the branch
    // is let go before they are due.
    callNextFrame(this, [&] { branch.reset(); });
    callLater(this, 0s, [&] {
        EXPECT_FALSE(seenBranch);
        EXPECT_TRUE(std::ranges::none_of(leaves, [](const auto& leaf) { return bool(leaf); }));
        EXPECT_FALSE(seenKept);
    });
    runFrames();
    EXPECT_FALSE(leafTimerRan);
    runFrames(3);
    EXPECT_FALSE(seenImage) << "the bitmap was never freed";
}

TEST_F(Tree, MeasuresComeFromAllContentInAnySpace) {
    auto& outer = stage().add<Container>();
    outer.setPosition(100, 50);
    outer.setScale(2);
    auto& box = addBox(outer, "box", {10, 10, 20, 10});
    addBox(outer, "hidden", {-10, 0, 5, 5}).setVisible(false);
    outer.add<Container>().setPosition(500, 500);

    // The union of the box, x 10 to 30 and y 10 to 20, and the hidden one, x -10 to -5 and y 0 to
    // 5. Hidden content counts, while the empty container at 500, 500 does not.
    EXPECT_EQ(outer.localBounds(), (Rect{-10, 0, 40, 20}));
    EXPECT_EQ(outer.width(), 80);
    // Position plus scale times offset gives 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70, and the size
    // doubles.
    EXPECT_EQ(box.stageBounds(), (Rect{120, 70, 40, 20}));
    EXPECT_EQ(outer.boundsIn(box), (Rect{-20, -10, 40, 20}));

    box.setFilters({GlowFilter{.blurX = 6, .blurY = 3}});
    EXPECT_EQ(box.localBounds(Extent::Filters), (Rect{-6, -3, 32, 16}));

    box.setWidth(60);
    EXPECT_EQ(box.scaleX(), 3);
    box.setRotation(450);
    EXPECT_EQ(box.rotation(), 90);
    // Width is measured along the parent's axes. After the quarter turn the box's own height of 10
    // lies across, so scaleY becomes 0.5 while scaleX stays 3, leaving it 5 wide and 60 tall.
    box.setWidth(5);
    EXPECT_TRUE(near(box.bounds(), {5, 10, 5, 60}));

    auto& flap = addBox(stage(), "flap", {0, 0, 10, 10});
    // A turn about the x axis multiplies the height by its cosine: 10 * 0.5 = 5 here, and -10 at
    // 180 degrees, which puts the flap above its origin. The scale is left alone.
    flap.setRotationX(60);
    EXPECT_TRUE(near(flap.bounds(), {0, 0, 10, 5}));
    flap.setRotationX(180);
    EXPECT_TRUE(near(flap.bounds(), {0, -10, 10, 10}));
    EXPECT_EQ(flap.scaleY(), 1);
}

TEST_F(Tree, PlacementKeepsMirrorsIgnoresNaNAndIsTakenOverFromATimeline) {
    auto& box = addBox(stage(), "box", {0, 0, 10, 10});
    // The same matrix could be read as scales 2 and -3 with a turn of 210 degrees; the mirror has
    // to stay on the x scale.
    box.setMatrix(Matrix::compose({1, 2}, -2, 3, 30));
    EXPECT_NEAR(box.scaleX(), -2, 1e-9);
    EXPECT_NEAR(box.rotation(), 30, 1e-9);
    box.setX(NAN);
    // A scale of zero flattens the matrix, so the turn of 30 degrees survives only if it is kept
    // apart from it.
    box.setScale(0);
    box.setScale(1);
    EXPECT_TRUE(near(box.bounds(), Matrix::compose({1, 2}, 1, 1, 30).apply(Rect{0, 0, 10, 10})));

    // The code above has set the position itself, so the timeline's 7, 7 is ignored. Visibility
    // was never set by code, so the timeline still decides it.
    box.placeTransform({7, 7}, 1, 1, 0);
    box.placeVisible(false);
    EXPECT_EQ(box.x(), 1);
    EXPECT_FALSE(box.visible());
}

TEST_F(Tree, NamedEventsAreCapturedDownAndBubbleUp) {
    auto& outer = addBox(stage(), "outer", {});
    auto& inner = addBox(outer, "inner", {});
    std::string order;
    outer.on("won", this, [&](const Event& event) { order += "up:" + event.targetName() + event.data + ' '; });
    outer.on(
        "won", this, [&] { order += "down "; }, EventPhase::Capture);
    inner.on("lost", this, [&] { order += "lost "; });

    inner.raise("won", "=5");
    // Without bubbling the outer box's ordinary handler stays silent, but its capture handler
    // still runs on the way down.
    inner.raise("won", "", false);
    EXPECT_EQ(order, "down up:inner=5 down ");

    order.clear();
    // Stopping at inner comes after the capture phase, so "down " is still heard and only the way
    // up is cut off.
    inner.on("won", this, [](const Event& event) { event.stopPropagation(); });
    inner.off("lost", this);
    inner.raise("won");
    inner.raise("lost");
    EXPECT_EQ(order, "down ");
}

TEST_F(Tree, DescribingAheadTakesWhatShowsAndHasChangedUntilItsTimeIsUp) {
    auto& screen = stage().add<Container>();
    auto& title = screen.add<TextField>("Welcome", TextFormat{.font = "DejaVu Sans", .size = 12});
    auto& later = screen.add<TextField>("Later", TextFormat{.font = "DejaVu Sans", .size = 12});
    later.setVisible(false);
    // The thread's processor time is past the one and never reaches the other.
    constexpr double PAST = -1;
    constexpr double NEVER = std::numeric_limits<double>::infinity();

    EXPECT_FALSE(screen.describeAhead(PAST)) << "its time was up before the first text";
    EXPECT_TRUE(screen.describeAhead(NEVER));
    EXPECT_TRUE(screen.describeAhead(PAST)) << "nothing was left to describe";
    title.setText("Hello");
    EXPECT_FALSE(screen.describeAhead(PAST)) << "a changed text is described again";
    EXPECT_TRUE(screen.describeAhead(NEVER));
    // The hidden text has never been described and has now changed as well, yet it does not count
    // as work left over.
    later.setText("Soon");
    EXPECT_TRUE(screen.describeAhead(PAST)) << "what is hidden waits until it shows";
}

} // namespace
} // namespace solvenna::test
