/*
 * Draws, filters, snapshots and encodes small images, then reads single pixels and opaque bounds
 * back. Most tests start from the same red square on a clear ground, whose edges at 20 and 40 make
 * the expected positions easy to work out. Filters change an image in place, so each check that
 * needs a fresh start takes a new square. Tolerances stand where rounding or lossy encoding makes
 * exact colours impossible.
 */
#include "DisplayTest.h"
#include "platform/display/Snapshot.h"

namespace solvenna::test {
namespace {

using ::testing::HasSubstr;

class Images : public DisplayTest {
protected:
    /// A red square from 20 to 40 in an image of 60.
    static Ref<Image> square() {
        auto image = make<Image>(60, 60);
        image->fillRect({20, 20, 20, 20}, RED);
        return image;
    }

    static Ref<Image> squareWith(const Filter& filter) {
        auto image = square();
        image->applyFilter(filter);
        return image;
    }
};

TEST_F(Images, DrawingKeepsTheLookOfThatMomentAndIgnoresTheSourcesPlacement) {
    auto& box = addBox(stage(), "box", {500, 500, 10, 10});
    box.setVisible(false);
    box.setAlpha(0.1);
    const auto image = make<Image>(40, 40);
    // The box's position, alpha and hidden state play no part. Its 10 by 10 shape becomes 20 by 10
    // at 30, 5, and the image's edge at 40 cuts it to 10 wide.
    image->draw(box, Matrix::scaling(2, 1).translated(30, 5));
    // Emptying the box before any pixel is read shows that the image does not look back at its
    // source.
    box.removeAllChildren();
    EXPECT_EQ(image->opaqueBounds(), (Rect{30, 5, 10, 10}));
    EXPECT_EQ(image->pixel(35, 10), RED);

    const auto copy = image->clone();
    // Erasing goes by coverage, not by the black: columns 30 to 34 go and 35 to 39 stay. The copy
    // taken before must not share the change.
    image->draw(*make<Shape>(Rect{0, 0, 35, 40}, BLACK), {}, BlendMode::Erase);
    EXPECT_EQ(image->opaqueBounds(), (Rect{35, 5, 5, 10}));
    EXPECT_EQ(copy->opaqueBounds(), (Rect{30, 5, 10, 10}));
}

TEST_F(Images, EndlessDrawingAndFilteringStaysCorrect) {
    // Each column gets its own blue, x % 200, so that a lost or misplaced fill shows: column 299
    // holds 99. The thirty filters then add 1 to red each, which makes 30.
    const auto image = make<Image>(300, 1);
    for (int x = 0; x < 300; ++x)
        image->fillRect({static_cast<double>(x), 0, 1, 1}, Color::rgb(static_cast<std::uint32_t>(x % 200)));
    for (int i = 0; i < 30; ++i)
        image->applyFilter(ColorMatrixFilter::from({.redOffset = 1}));
    EXPECT_EQ(image->pixel(150, 0), (Color{30, 0, 150}));
    EXPECT_EQ(image->pixel(299, 0), (Color{30, 0, 99}));
}

TEST_F(Images, ColorFilters) {
    // Both ways of taking the colour out must agree on the grey of pure red.
    EXPECT_TRUE(near(squareWith(ColorMatrixFilter::grayscale())->pixel(30, 30), {57, 57, 57}));
    EXPECT_TRUE(near(squareWith(ColorAdjustFilter{.saturation = 0})->pixel(30, 30), {57, 57, 57}));
    EXPECT_TRUE(near(squareWith(ColorAdjustFilter{.brightness = 1.5})->pixel(30, 30), {255, 50, 50}));
    EXPECT_TRUE(near(squareWith(ColorAdjustFilter{.contrast = 0})->pixel(30, 30), {128, 128, 128}));
    EXPECT_GT(squareWith(ColorAdjustFilter{.hue = 120})->pixel(30, 30).g, 100);
    // A clear pixel stays clear however much it is brightened.
    EXPECT_EQ(squareWith(ColorAdjustFilter{.brightness = 2})->pixel(5, 5), CLEAR);
}

TEST_F(Images, EdgeFilters) {
    for (const double blur : {6.0, 18.0}) {
        // Pixels 18, 30 and 30, 41 both have their centres 1.5 outside an edge, one to the left
        // and one below, so their glow should be about equally strong. Pixel 16, 30 is further out
        // and fainter.
        const auto glow = squareWith(GlowFilter{.color = BLUE, .blurX = blur, .blurY = blur});
        EXPECT_EQ(glow->pixel(30, 30), RED);
        EXPECT_EQ(glow->pixel(18, 30).toRgb(), BLUE.toRgb());
        EXPECT_GT(glow->pixel(18, 30).a, glow->pixel(16, 30).a);
        EXPECT_NEAR(glow->pixel(18, 30).a, glow->pixel(30, 41).a, 10);
    }
    // An inner glow with knockout leaves the glow without the square: strong at the edge, gone at
    // the centre, and nothing outside.
    const auto inner = squareWith(GlowFilter{.color = BLUE, .inner = true, .knockout = true});
    EXPECT_EQ(inner->opaqueBounds(), (Rect{20, 20, 20, 20}));
    EXPECT_GT(inner->pixel(20, 30).a, 150);
    EXPECT_EQ(inner->pixel(30, 30), CLEAR);

    // Angles turn from the x axis towards y, which points down, so 90 degrees moves the shadow
    // from 20 to 30. Without blur it keeps its size, and the square itself is left out.
    const DropShadowFilter hard{.distance = 10, .angle = 90, .blurX = 0, .blurY = 0, .hideObject = true};
    EXPECT_EQ(squareWith(hard)->opaqueBounds(), (Rect{20, 30, 20, 20}));

    // The light comes from the top left: that corner turns pale, the opposite one dark, and the
    // middle is out of reach.
    const auto bevel = squareWith(BevelFilter{});
    EXPECT_GT(bevel->pixel(20, 20).g, 200);
    EXPECT_LT(bevel->pixel(39, 39).r, 50);
    EXPECT_EQ(bevel->pixel(30, 30), RED);

    // A blur across alone leaves the row above the square untouched. The first column inside the
    // edge keeps a little over half its alpha.
    const auto streak = squareWith(BlurFilter{.blurX = 12, .blurY = 0});
    EXPECT_TRUE(near(streak->pixel(20, 30), RED.withAlpha(0.55), 8));
    EXPECT_EQ(streak->pixel(30, 19), CLEAR);

    // Stops are met by the strength of the blur, which falls with distance: blue at 0.45 lies next
    // to the edge and green at 0.2 further out.
    const GradientGlowFilter rings{
        .stops = {{0, CLEAR}, {0.2, GREEN}, {0.45, BLUE}}, .distance = 0, .type = FilterType::Outer};
    EXPECT_GT(squareWith(rings)->pixel(19, 30).b, 100);
    EXPECT_GT(squareWith(rings)->pixel(18, 30).g, 100);
}

TEST_F(Images, ASnapshotCoversItsSourceAndChangesOnlyWithIt) {
    // The source is hidden, yet the snapshot still takes its bounds and its look. Pixels count
    // from the snapshot's own corner, not from 100, 50.
    auto& box = addBox(stage(), "box", {100, 50, 10, 10});
    box.setVisible(false);
    auto& snapshot = stage().add<Snapshot>(box);
    EXPECT_EQ(snapshot.bounds(), box.bounds());
    EXPECT_EQ(snapshot.image()->pixel(5, 5), RED);

    // Neither a refresh that finds nothing new nor a change inside the hidden box may count as a
    // change of the stage; the refresh that picks up the green one must.
    const auto revision = stage().revision();
    snapshot.refresh();
    box.add<Shape>(Rect{0, 0, 10, 10}, GREEN);
    EXPECT_EQ(stage().revision(), revision);
    snapshot.refresh();
    EXPECT_NE(stage().revision(), revision);
    EXPECT_EQ(snapshot.image()->pixel(5, 5), GREEN);
}

TEST_F(Images, PicturesSurviveEncodingAndBadOnesNameTheirFault) {
    const auto image = square();
    image->fillRect({0, 0, 8, 8}, BLUE.withAlpha(0.5));
    const std::string png = image->encodePng();
    const std::string jpeg = image->encodeJpeg(95);
    // PNG keeps the half-transparent blue. JPEG has no alpha, so the clear ground comes back
    // white, and its loss needs a wider tolerance.
    EXPECT_TRUE(near(Image::decode(png)->pixel(4, 4), BLUE.withAlpha(0.5)));
    EXPECT_TRUE(near(Image::decode(jpeg)->pixel(30, 30), RED, 12));
    EXPECT_TRUE(near(Image::decode(jpeg)->pixel(55, 55), WHITE));

    std::string huge = png;
    // Byte 17 is the second highest of the big-endian width in the PNG header, so the width grows
    // from 60 to 65536 + 60 = 65596.
    huge[17] = 1;
    // The header, and then a background colour that the bytes end inside.
    const std::string cutInAChunk = png.substr(0, 33) + std::string("\0\0\0\6bKGD\0\xFF\0\xFF", 12);
    // Twelve bytes of either kind fail differently: the GIF by its signature, the PNG, whose
    // signature is whole, by its length.
    const std::pair<std::string, const char*> cases[] = {
        {"", "neither PNG nor JPEG"},
        {"GIF89a......", "neither PNG nor JPEG"},
        {png.substr(0, 12), "cut short"},
        {png.substr(0, png.size() / 2), "cannot be decoded"},
        {cutInAChunk, "cannot be decoded"},
        {jpeg.substr(0, jpeg.size() - 40), "cut short"},
        {huge, "too large"},
    };
    for (const auto& [bytes, cause] : cases)
        EXPECT_THAT(errorOf([&] { std::ignore = Image::decode(bytes); }), HasSubstr(cause));
}

} // namespace
} // namespace solvenna::test
