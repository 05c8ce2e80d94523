#include "platform/display/render/Vectors.h"

#include "platform/display/ShapeData.h"
#include "platform/display/render/Surface.h"

#include <gtest/gtest.h>

namespace solvenna::test {
namespace {

using render::Context;
using render::Drawing;
using render::PixelRect;
using render::Surface;

constexpr Color RED{230, 20, 40, 255};
constexpr Color WHITE{255, 255, 255, 255};
constexpr Color BLUE{20, 40, 230, 255};
constexpr Color CLEAR{0, 0, 0, 0};

/// A raster cut into bands of rows is painted a band at a time, each clipped to its own rows, and must come out as the
/// raster painted whole, however few rows a band has: slanting edges, gradients and strokes included.
TEST(Vectors, ArtPaintedInBandsIsArtPaintedWhole) {
    constexpr int WIDTH = 701;
    constexpr int HEIGHT = 43;
    const auto shape = std::make_shared<const ShapeData>(std::vector<Figure>{
        {.path = Path::rect({-13.7, 0, 740, 43}),
         .fill = Paint::linear({0, 0}, {137, 31}, {{0, RED}, {0.4, WHITE}, {1, BLUE}})},
        {.path = Path::ellipse({300.3, 21.6}, 190, 18),
         .fill = Paint::radial({310.1, 19.7}, 171, 23, {{0, WHITE}, {0.6, RED}, {1, CLEAR}})},
        {.path = Path::ellipse({520.5, 20}, 150, 15),
         .stroke = Stroke{Paint::linear({400, 0}, {650, 12}, {{0, BLUE}, {1, WHITE}}), 3.5}},
    });
    const render::SharedDrawing drawing = Drawing::of(shape);
    // Through a turn and a scale that makes the gradients step by uneven amounts from pixel to pixel.
    const Matrix matrix = Matrix::rotation(0.8).scaled(1.07, 0.97).translated(0.37, 0.61);

    Surface whole(WIDTH, HEIGHT);
    paintArt(Context(whole, whole.area(), matrix), *drawing);

    const auto inRows = [=](int rows) {
        std::vector<PixelRect> bands;
        for (int top = 0; top < HEIGHT; top += rows)
            bands.push_back(PixelRect{0, top, WIDTH, std::min(top + rows, HEIGHT)});
        return bands;
    };
    const std::vector<std::pair<const char*, std::vector<PixelRect>>> cuts{
        {"in bands of 32 rows", inRows(32)},
        {"in bands of 8 rows", inRows(8)},
        {"in bands of 5 rows", inRows(5)},
        {"row by row", inRows(1)},
        {"unevenly", {{0, 0, WIDTH, 10}, {0, 10, WIDTH, 11}, {0, 11, WIDTH, HEIGHT}}},
    };
    for (const auto& [named, bands] : cuts) {
        Surface cut(WIDTH, HEIGHT);
        for (const PixelRect& band : bands)
            paintArt(Context(cut, band, matrix), *drawing);
        EXPECT_TRUE(std::ranges::equal(cut.pixels(), whole.pixels())) << named;
    }
}

} // namespace
} // namespace solvenna::test
