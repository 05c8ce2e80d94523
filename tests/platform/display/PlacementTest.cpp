/*
 * Checks that art put into a container on behalf of an owner leaves when that owner closes. Each
 * test builds containers on the stage, ties art to a Scope or to a container acting as owner,
 * closes it and then looks at parents, child counts and the order of removals. Closing undoes the
 * owner's entries last first, and a placement that ended earlier is passed over.
 */
#include "platform/display/Placement.h"
#include "DisplayTest.h"
#include "platform/core/Undo.h"

namespace solvenna::test {
namespace {

using ::testing::ElementsAre;
using Placing = DisplayTest;

TEST_F(Placing, ArtLeavesTheOthersContainerWhenItsOwnerEndsTheLastPlacedFirst) {
    auto& layer = stage().add<Container>();
    auto& own = addBox(layer, "own", {});
    Scope owner;
    auto& below = placeAt(owner, layer, make<Container>(), 0);
    auto& clip = placeNew<Container>(owner, layer);
    record(below, EventKind::Removed, "below");
    record(clip, EventKind::Removed, "clip");
    // Inserting below at 0 pushes own to 1, so clip, added at the end, lands at 2.
    EXPECT_EQ(layer.indexOf(below), 0);
    EXPECT_EQ(layer.indexOf(clip), 2);

    owner.close();
    EXPECT_THAT(takeHeard(), ElementsAre("clip", "below"));
    EXPECT_EQ(layer.numChildren(), 1);
    EXPECT_EQ(own.parent(), &layer);
    EXPECT_EQ(layer.parent(), &stage());

    // An owner that has ended places nothing.
    auto& late = placeNew<Container>(owner, layer);
    EXPECT_EQ(late.parent(), nullptr);
}

TEST_F(Placing, PlacementsAndOtherUndosOfOneOwnerEndInOneOrderTheLastFirst) {
    auto& layer = stage().add<Container>();
    std::vector<std::string> ended;
    // Each callback copies its text but refers to the shared list, so removals and the plain undo
    // are logged in one sequence.
    const auto note = [&ended](std::string what) { return [&ended, what] { ended.push_back(what); }; };
    Scope owner;
    placeNew<Container>(owner, layer).on(EventKind::Removed, this, note("first placed"));
    undoWith(owner, note("undo"));
    placeNew<Container>(owner, layer).on(EventKind::Removed, this, note("last placed"));

    owner.close();
    EXPECT_THAT(ended, ElementsAre("last placed", "undo", "first placed"));
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST_F(Placing, APlacementEndsWhenItsArtLeavesByAnyCall) {
    auto& layer = stage().add<Container>();
    auto& elsewhere = stage().add<Container>();
    Scope owner;
    auto& moved = placeNew<Container>(owner, layer);
    auto& down = placeNew<Container>(owner, layer);
    auto& back = placeNew<Container>(owner, layer);
    auto& inner = moved.add<Container>();
    inner.removeFromParent(); // a child's leaving is not the art's
    // Moving to another parent counts as leaving layer, so this placement is over and close must
    // not pull the art out of elsewhere.
    elsewhere.addChild(moved);
    down.removeFromParent();
    back.removeFromParent();
    // A plain addChild does not revive the ended placement: back stays in layer after close,
    // though it is the same container as before.
    layer.addChild(back);
    // This is a fresh placement under the same owner, so down, unlike back, is removed by close.
    place(owner, elsewhere, down);

    owner.close();
    EXPECT_EQ(moved.parent(), &elsewhere);
    EXPECT_EQ(back.parent(), &layer);
    EXPECT_EQ(down.parent(), nullptr);
}

TEST_F(Placing, ArtThatIsThereAlreadyLeavesWithTheOwnerThatTakesChargeOfIt) {
    auto& layer = stage().add<Container>();
    auto& elsewhere = stage().add<Container>();
    auto& held = addBox(layer, "held", {});
    auto& moved = layer.add<Container>();
    const auto loose = make<Container>();
    Scope owner;
    leaveWith(owner, held);
    leaveWith(owner, moved);
    leaveWith(owner, *loose);
    auto& placed = placeNew<Container>(owner, layer);
    record(held, EventKind::Removed, "held");
    record(placed, EventKind::Removed, "placed");
    elsewhere.addChild(moved);
    // Art that had no place when the owner took charge of it is not held.
    elsewhere.addChild(*loose);

    owner.close();
    // The owner took charge of held before placed was added, so placed goes first.
    EXPECT_THAT(takeHeard(), ElementsAre("placed", "held"));
    EXPECT_EQ(layer.numChildren(), 0);
    EXPECT_EQ(moved.parent(), &elsewhere);
    EXPECT_EQ(loose->parent(), &elsewhere);

    // An owner that has ended takes charge of nothing.
    auto& late = layer.add<Container>();
    leaveWith(owner, late);
    EXPECT_EQ(late.parent(), &layer);
}

TEST_F(Placing, APartsArtEndsWithTheOwnerItNestsIn) {
    auto& hud = addBox(stage(), "hud", {});
    Scope game;
    {
        const auto part = make<Container>();
        // The placement below belongs to the part, so this nesting is how closing game reaches it.
        part->scope().nestIn(game);
        placeNew<Container>(*part, hud);
        // The box's own shape and the placed container make two; only the shape remains after
        // close.
        EXPECT_EQ(hud.numChildren(), 2);
    }
    game.close();
    EXPECT_EQ(hud.numChildren(), 1);

    // A container that has gone before the owner is no matter.
    Scope owner;
    {
        const auto gone = make<Container>();
        placeNew<Container>(owner, *gone);
    }
    // Must come before close, so that the owner ends a placement whose container is no longer held
    // by any handle.
    Object::freeUnowned();
    owner.close();
}

} // namespace
} // namespace solvenna::test
