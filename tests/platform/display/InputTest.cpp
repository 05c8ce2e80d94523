/*
 * Drives the stage's pointer by hand and checks which object is hit, which events are heard and in
 * what order, and what the cursor, a button or a drag makes of it. Most tests lay out boxes,
 * record events under short names, move or press the pointer, and compare the list heard since the
 * last check. Objects added later lie above earlier ones. Some tests run frames in between, so
 * that objects no longer held are gone before the next step.
 */
#include "DisplayTest.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"

namespace solvenna::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Input = DisplayTest;

TEST_F(Input, AClickIsAPressAndAReleaseOnOneTarget) {
    auto& box = addBox(stage(), "box", {0, 0, 50, 50});
    record(box, EventKind::PointerDown, "down");
    record(box, EventKind::PointerUp, "up");
    record(box, EventKind::Click, "click");
    record(stage(), EventKind::PointerUp, "stage up");

    // The release bubbles up to the stage before the click is sent. Released at 90, 10, outside
    // the box, the pointer gives the stage an up but nobody a click.
    stage().tap({10, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("down", "up", "stage up", "click"));
    stage().pressPointer({10, 10});
    stage().releasePointer({90, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("down", "stage up"));
}

TEST_F(Input, SwitchesMasksAndHitAreasDecideTheTarget) {
    auto& below = addBox(stage(), "below", {0, 0, 200, 200});
    // The outer box is painted in a clear colour and still takes the pointer.
    auto& outer = addBox(stage(), "outer", {0, 0, 100, 100}, CLEAR);
    auto& inner = addBox(outer, "inner", {0, 0, 50, 50});
    // The points lie in the inner box, in the outer one alone, and in the one below alone.
    const auto targets = [&] {
        return stage().targetAt({10, 10}).name() + ' ' + stage().targetAt({70, 70}).name() + ' ' +
               stage().targetAt({150, 150}).name();
    };
    EXPECT_EQ(targets(), "inner outer below");
    // Disabling the pointer takes out the outer box itself but not its child; disabling input
    // shuts out both. Making it clickable lets input in again and has it answer for its child.
    outer.setPointerEnabled(false);
    EXPECT_EQ(targets(), "inner below below");
    outer.setInputEnabled(false);
    EXPECT_EQ(targets(), "below below below");
    outer.setClickable();
    EXPECT_EQ(targets(), "outer outer below");

    // A hit area replaces the box's own content and works though hidden: 10, 10 now falls through
    // and 150, 150 hits. The mask, from 0 to 100, then cuts off the second point but not 70, 70.
    auto& zone = addBox(outer, "zone", {60, 60, 100, 100});
    zone.setVisible(false);
    outer.setHitArea(zone);
    EXPECT_EQ(targets(), "below outer outer");
    outer.setMask(addBox(stage(), "mask", {0, 0, 100, 100}));
    EXPECT_EQ(targets(), "below outer below");

    // The inner box has a listener but can no longer be hit, and the outer one can be hit but has
    // no listener, so neither is tappable.
    below.onClick(this, [] {});
    inner.onClick(this, [] {});
    EXPECT_THAT(stage().tappableObjects(), ElementsAre(&below));
    // A point must lie in both the hit area and the mask, so between 60 and 100 each way.
    EXPECT_EQ(&stage().targetAt(stage().reachablePoint(outer).value()), &outer);
}

TEST_F(Input, RollOverIgnoresMovesBetweenChildren) {
    auto& outer = addBox(stage(), "outer", {0, 0, 100, 100});
    addBox(outer, "inner", {0, 0, 50, 50});
    outer.setHandCursor(true);
    record(outer, EventKind::RollOver, "roll over");
    record(outer, EventKind::RollOut, "roll out");
    record(outer, EventKind::PointerOut, "out");

    stage().movePointer({10, 10});
    EXPECT_EQ(stage().cursor(), Cursor::Hand);
    // Leaving the inner box sends an out that bubbles to the outer one, but the pointer is still
    // within the outer box, so there is no roll out.
    stage().movePointer({70, 70});
    EXPECT_THAT(takeHeard(), ElementsAre("roll over", "out"));
    // The box moves away under a pointer that stays still, so the hover has to be worked out
    // afresh.
    outer.setX(300);
    stage().refreshHover();
    EXPECT_THAT(takeHeard(), ElementsAre("out", "roll out"));
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);
}

TEST_F(Input, ACustomCursorIsDrawnAtThePointerAndTakesNoInput) {
    auto& below = addBox(stage(), "below", {0, 0, 100, 100});
    const auto colorAt = [this](int x, int y) { return Renderer::capture(stage())->pixel(x, y); };
    // The shape is centred on its origin, which is put at the pointer. It covers 15 to 25 at
    // first, and 20, 20 must be red again once it has moved on.
    stage().setCustomCursor(make<Shape>(Rect{-5, -5, 10, 10}, GREEN));
    stage().movePointer({20, 20});
    EXPECT_EQ(colorAt(20, 20), GREEN);
    stage().movePointer({70, 70});
    EXPECT_EQ(colorAt(20, 20), RED);
    EXPECT_EQ(colorAt(70, 70), GREEN);
    EXPECT_EQ(stage().cursor(), Cursor::Hidden);
    EXPECT_EQ(&stage().targetAt({70, 70}), &below);
    stage().leavePointer();
    EXPECT_EQ(colorAt(70, 70), RED);
    // An empty reference gives the ordinary cursor back.
    stage().setCustomCursor({});
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);
}

TEST_F(Input, AnObjectMayRemoveItselfInItsOwnHandler) {
    Weak<Container> popup = addBox(stage(), "popup", {0, 0, 50, 50});
    auto& button = addBox(*popup, "button", {0, 0, 50, 50});
    // The handler takes the popup off the stage in the middle of the event, which must still
    // bubble to the stage. After the frames the popup is gone, so the release has no pressed
    // target left and makes no click.
    button.onPress(button, [&] { popup->removeFromParent(); });
    record(stage(), EventKind::PointerDown, "bubbled");
    record(stage(), EventKind::Click, "click");

    stage().pressPointer({10, 10});
    runFrames();
    EXPECT_FALSE(popup);
    stage().releasePointer({10, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("bubbled"));
}

TEST_F(Input, ListenersChangedDuringAnEventOrOutlivingTheirOwnerAreNotCalled) {
    auto& box = addBox(stage(), "box", {0, 0, 50, 50});
    // The owner is a temporary that nothing keeps, so it is gone before the first dispatch.
    box.onClick(*make<Container>(), [] { FAIL() << "its owner is gone"; });
    runFrames();
    // Taking off the fixture's listeners also cancels the one recorded below, which was still to
    // be called in this event. The one added here must wait for the next dispatch.
    box.onClick(this, [&] {
        box.off(EventKind::Click, this);
        record(box, EventKind::Click, "added");
    });
    record(box, EventKind::Click, "cancelled");

    box.dispatch(EventKind::Click);
    EXPECT_THAT(takeHeard(), IsEmpty());
    box.dispatch(EventKind::Click);
    EXPECT_THAT(takeHeard(), ElementsAre("added"));
}

TEST_F(Input, AButtonFollowsThePointerUntilDisabled) {
    const auto look = [](double size) { return make<Shape>(Rect{0, 0, size, size}, RED); };
    // The four sizes tell the looks apart by width. The pointer at 40, 40 is outside the first
    // three, so the last, 50 wide, is what it hits.
    auto& button = stage().add<Button>(look(10), look(20), look(30), look(50));
    stage().movePointer({40, 40});
    EXPECT_EQ(button.width(), 20);
    stage().pressPointer({40, 40});
    EXPECT_EQ(button.width(), 30);
    // Disabled while pressed, the button goes back to its first look, and the release must not
    // bring another.
    button.setEnabled(false);
    stage().releasePointer({40, 40});
    EXPECT_EQ(button.width(), 10);
}

TEST_F(Input, ADragKeepsItsGripAndItsLimits) {
    auto& parent = stage().add<Container>();
    parent.setScale(2);
    auto& thumb = addBox(parent, "thumb", {0, 10, 20, 20});
    stage().pressPointer({10, 30});
    // The limits fix x at 0 and keep y from 0 to 100, in the parent's units. With the parent
    // scaled by 2, moving 40 down on the stage adds 20 to the thumb's 10, which gives 30; moving
    // to 700 would give 345 and stops at 100.
    thumb.startDrag(Rect{0, 0, 0, 100});
    stage().movePointer({90, 70});
    EXPECT_EQ(thumb.position(), (Point{0, 30}));
    stage().movePointer({90, 700});
    thumb.stopDrag();
    stage().movePointer({0, 0});
    EXPECT_EQ(thumb.position(), (Point{0, 100}));
}

} // namespace
} // namespace solvenna::test
