/*
 * Checks the plain values under the display tree with worked numbers: matrices, colours, SVG paths
 * and filled shapes. It needs no stage or runtime, so the tests stand alone. Good input is
 * compared with bounds or colours found by hand, and bad input must be refused, by an empty result
 * for a colour and by an Error for a path.
 */
#include "Near.h"
#include "platform/core/Error.h"
#include "platform/display/Path.h"
#include "platform/display/ShapeData.h"

namespace solvenna::test {
namespace {

TEST(Matrix, StepsApplyInTheOrderWrittenAndInvert) {
    // The point 1, 1 moves to 11, 1, is scaled to 22, 3 and turns to -3, 22; another order of
    // steps would end elsewhere.
    const Matrix matrix = Matrix::translation(10, 0).scaled(2, 3).rotated(90);
    EXPECT_EQ(matrix.apply(Point{1, 1}), (Point{-3, 22}));
    EXPECT_NEAR((matrix.inverted().apply(Point{-3, 22}) - Point{1, 1}).length(), 0, 1e-12);
    EXPECT_FALSE(Matrix::scaling(0, 1).isInvertible());
}

TEST(Color, ParsesTheFourLengthsAndNothingElse) {
    // Short forms double each digit: 8 becomes 0x88, which is 136.
    EXPECT_EQ(Color::parse("#f80"), (Color{255, 136, 0}));
    EXPECT_EQ(Color::parse("#f808"), (Color{255, 136, 0, 136}));
    EXPECT_EQ(Color::parse("#102030"), Color::rgb(0x102030));
    EXPECT_EQ(Color::parse("#10203040"), (Color{16, 32, 48, 64}));
    // The last one is as long as #rrggbb, so the length alone does not give it away.
    for (const char* bad : {"", "fff", "#ff", "#12345", "#ggg", "#-1-1-1"})
        EXPECT_FALSE(Color::parse(bad)) << bad;
}

TEST(Path, ReadsEveryCommandAndMeasuresTightly) {
    // Bounds follow the curve and not its control points: the first cubic has controls at 40 but
    // peaks at 0.75 * 40 = 30. In `0020 0` two flags run into the number 20, and radii of 1 grow
    // to 10 to span the ends. A radius of zero makes a straight line.
    const std::pair<const char*, Rect> cases[] = {
        {"M10 10 20 10 20 30z", {10, 10, 10, 20}},      {"m10,10h5v-5.5e0l-1-1Z", {10, 3.5, 5, 6.5}},
        {"M0 0C0 40 40 40 40 0", {0, 0, 40, 30}},       {"M0 0c0 40 40 40 40 0s40-40 40 0", {0, -30, 80, 60}},
        {"M0 0Q10 20 20 0T40 0", {0, -10, 40, 20}},     {"M0 0A10 10 0 0 1 20 0", {0, -10, 20, 10}},
        {"M0 0a1 1 0 0020 0", {0, 0, 20, 10}},          {"M10 0A10 10 0 0 1 0 10", {0, 0, 10, 10}},
        {"M10 0A10 10 0 1 0 0 10", {-10, -10, 20, 20}}, {"M10 0A10 10 0 1 1 0 10", {0, 0, 20, 20}},
        {"M0 0A0 5 0 0 1 20 4", {0, 0, 20, 4}},
    };
    for (const auto& [svg, bounds] : cases)
        EXPECT_TRUE(near(Path::parse(svg).bounds(), bounds)) << svg;
}

TEST(Path, RefusesMalformedSyntax) {
    for (const char* bad :
         {"L1 1", "5 5", "M0", "M0 0X1", "M0 0Z 1 1", "M0 0L1e99 0", "M0 0A1 1 0 2 0 1 1", "M0 0L nan 0"})
        EXPECT_THROW(std::ignore = Path::parse(bad), Error) << bad;
}

TEST(ShapeData, ContainsFillsAndStrokesButNotHoles) {
    // Even-odd filling leaves the inner square, from 10 to 20, as a hole. The fill is transparent
    // and counts all the same, and the stroke of 4 reaches 2 beyond the edge, so -1, 15 is inside.
    const Path ring = Path::rect({0, 0, 30, 30}).append(Path::rect({10, 10, 10, 10}));
    const ShapeData shape({{.path = ring, .fill = Color{0, 0, 0, 0}, .stroke = Stroke{.width = 4}, .evenOdd = true}});
    EXPECT_TRUE(shape.contains({5, 5}));
    EXPECT_TRUE(shape.contains({-1, 15}));
    EXPECT_FALSE(shape.contains({15, 15}));
    EXPECT_EQ(shape.bounds(), (Rect{-2, -2, 34, 34}));
    EXPECT_EQ(shape.boundsWithoutStrokes(), (Rect{0, 0, 30, 30}));
}

} // namespace
} // namespace solvenna::test
