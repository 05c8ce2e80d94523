#include "platform/display/render/Blit.h"
#include "platform/display/render/Resampler.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace solvenna::test {
namespace {

using render::Blit;
using render::PixelRect;
using render::Raster;
using render::Surface;

/// Random premultiplied pixels, with runs of clear and of opaque ones.
void scatter(Surface& surface, std::mt19937& random) {
    for (std::uint32_t& pixel : surface.pixels()) {
        const std::uint32_t pick = random();
        const std::uint32_t alpha = pick % 5 == 0 ? 0 : pick % 5 == 1 ? 255 : pick >> 24;
        pixel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8)
            pixel |= random() % (alpha + 1) << shift;
    }
}

/// What Cairo paints for the same blit.
void paintByCairo(const Blit& blit, Surface& target, const PixelRect& part) {
    const PixelRect clip = blit.area.intersected(part);
    const Surface source = blit.raster->surface.view();
    const render::Context cairo(target, clip, blit.matrix);
    cairo_set_operator(cairo, blit.blend == BlendMode::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cairo, source.cairo(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, blit.alpha);
}

TEST(Blits, CopiesByWholePixelsPaintWhatCairoPaintsAtEveryAlpha) {
    std::mt19937 random(7);
    auto raster = std::make_shared<Raster>(Raster{.surface = Surface(37, 23)});
    scatter(raster->surface, random);
    Surface backdrop(64, 48);
    scatter(backdrop, random);

    struct Case {
        Point at;
        PixelRect part;
    };
    // Parts that cut the raster at odd columns, and a raster that hangs over the target's edges.
    const std::vector<Case> cases{
        {{5, 3}, {0, 0, 64, 48}}, {{10, 7}, {13, 9, 30, 21}}, {{-9, -4}, {0, 0, 64, 48}}, {{40, 35}, {41, 30, 63, 47}}};
    for (const BlendMode blend : {BlendMode::Normal, BlendMode::Add})
        for (const double alpha : {1.0, 0.99995, 0.996, 0.75, 0.5, 0.3333, 0.05, 0.004, 0.0})
            for (const Case& place : cases) {
                const Blit blit{.raster = raster,
                                .matrix = Matrix::translation(place.at.x, place.at.y),
                                .area = PixelRect::around({place.at.x, place.at.y, 37, 23}),
                                .alpha = alpha,
                                .blend = blend};
                Surface ours(64, 48);
                Surface cairos(64, 48);
                std::ranges::copy(backdrop.pixels(), ours.pixels().begin());
                std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
                blit.paint(ours, place.part);
                paintByCairo(blit, cairos, place.part);
                cairo_surface_flush(cairos.cairo());
                ASSERT_TRUE(std::ranges::equal(ours.pixels(), cairos.pixels()))
                    << "alpha " << alpha << ", additive " << (blend == BlendMode::Add) << ", at " << place.at.x << ", "
                    << place.at.y;
            }
}

TEST(Blits, ArtMovedByAFractionOrScaledUprightIsResampledAsCairoWouldWithinRounding) {
    std::mt19937 random(11);
    auto raster = std::make_shared<Raster>(Raster{.surface = Surface(41, 29)});
    scatter(raster->surface, random);
    Surface backdrop(80, 60);
    scatter(backdrop, random);
    // Cairo weighs neighbours in steps of 1/128, and the resampler in steps of 1/256.
    constexpr int TOLERANCE = 3;
    for (const Matrix& matrix : {Matrix{1, 0, 0, 1, 10.25, 7.5}, Matrix{1, 0, 0, 1, -6.7, 40.1},
                                 Matrix{1, 0, 0, 1.6, 20.5, 3.3}, Matrix{1.5, 0, 0, 0.8, 5.2, 9.9}})
        for (const double alpha : {1.0, 0.45}) {
            const Blit blit{.raster = raster,
                            .matrix = matrix,
                            .area = PixelRect::around(matrix.apply(Rect{0, 0, 41, 29})),
                            .alpha = alpha};
            ASSERT_FALSE(blit.isPlainCopy());
            Surface ours(80, 60);
            Surface cairos(80, 60);
            std::ranges::copy(backdrop.pixels(), ours.pixels().begin());
            std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
            blit.paint(ours, ours.area());
            paintByCairo(blit, cairos, cairos.area());
            cairo_surface_flush(cairos.cairo());
            int largest = 0;
            for (std::size_t i = 0; i < ours.pixels().size(); ++i)
                for (int shift = 0; shift < 32; shift += 8)
                    largest = std::max(largest, std::abs(static_cast<int>(ours.pixels()[i] >> shift & 0xFF) -
                                                         static_cast<int>(cairos.pixels()[i] >> shift & 0xFF)));
            EXPECT_LE(largest, TOLERANCE) << "moved by " << matrix.tx << ", " << matrix.ty << ", scaled by " << matrix.a
                                          << ", " << matrix.d << ", alpha " << alpha;
        }
}

TEST(Blits, AnOpaqueCopyReplacesWhatItHides) {
    std::mt19937 random(3);
    auto raster = std::make_shared<Raster>(Raster{.surface = Surface(20, 10), .opaque = {0, 0, 20, 10}});
    raster->surface.fill(raster->surface.area(), 0xFF336699);
    raster->surface.fill({4, 2, 9, 7}, 0xFF000000);
    Surface backdrop(30, 20);
    scatter(backdrop, random);
    const Blit blit{.raster = raster, .matrix = Matrix::translation(6, 5), .area = {6, 5, 26, 15}};
    const PixelRect part{8, 6, 21, 13};
    ASSERT_TRUE(blit.hides(part));
    Surface cairos(30, 20);
    std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
    paintByCairo(blit, cairos, part);
    cairo_surface_flush(cairos.cairo());
    blit.paint(backdrop, part);
    EXPECT_TRUE(std::ranges::equal(backdrop.pixels(), cairos.pixels()));
}

TEST(Blits, RoundArtTurnedChangesNothingBeyondItsReach) {
    // A disc of random pixels in a square raster, and a raster with a single pixel in its corner; both odd-sized, and
    // turned, scaled and moved by fractions, one with its corner pixel hanging over the target's edge.
    std::mt19937 random(5);
    constexpr int SIDE = 61;
    auto disc = std::make_shared<Raster>(Raster{.surface = Surface(SIDE, SIDE)});
    scatter(disc->surface, random);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            if (std::hypot(x + 0.5 - SIDE / 2.0, y + 0.5 - SIDE / 2.0) > 24)
                disc->surface.pixels()[static_cast<std::size_t>(y * SIDE + x)] = 0;
    auto corner = std::make_shared<Raster>(Raster{.surface = Surface(SIDE, SIDE - 6)});
    corner->surface.fill({SIDE - 1, 0, SIDE, 1}, 0xFF204080);
    Surface backdrop(160, 140);
    scatter(backdrop, random);

    struct Case {
        std::shared_ptr<Raster> raster;
        double degrees;
        double scaleX;
        double scaleY;
        Point at;
        /// It reaches well short of the turned raster's corners.
        bool narrower = false;
    };
    const std::vector<Case> cases{{disc, 45, 1, 1, {80.3, 70.6}, true}, {disc, 30, 1.7, 1.7, {75.5, 68.2}, true},
                                  {disc, 200, 0.6, 1.4, {81, 69}},      {disc, -75, 2.2, 0.9, {79.9, 71.1}},
                                  {corner, 45, 1, 1, {80, 70}},         {corner, 120, 1.3, 1.3, {30.7, 20.2}}};
    for (const Case& turned : cases) {
        const Surface& source = turned.raster->surface;
        const Matrix matrix = Matrix::translation(-source.width() / 2.0, -source.height() / 2.0)
                                  .then(Matrix::scaling(turned.scaleX, turned.scaleY))
                                  .then(Matrix::rotation(turned.degrees))
                                  .then(Matrix::translation(turned.at.x, turned.at.y));
        const PixelRect whole = PixelRect::around(matrix.apply(source.area().toRect())).intersected(backdrop.area());
        const PixelRect reach = render::resampledReach(source, matrix, render::farthestShown(source));
        for (const double alpha : {1.0, 0.6}) {
            Surface everywhere(160, 140);
            Surface within(160, 140);
            std::ranges::copy(backdrop.pixels(), everywhere.pixels().begin());
            std::ranges::copy(backdrop.pixels(), within.pixels().begin());
            Blit blit{.raster = turned.raster, .matrix = matrix, .area = whole, .alpha = alpha};
            blit.paint(everywhere, everywhere.area());
            blit.area = whole.intersected(reach);
            blit.paint(within, within.area());
            ASSERT_TRUE(std::ranges::equal(everywhere.pixels(), within.pixels()))
                << "turned by " << turned.degrees << ", scaled by " << turned.scaleX << ", " << turned.scaleY;
        }
        if (turned.narrower) {
            EXPECT_LT(whole.intersected(reach).area(), 0.8 * whole.area()) << "turned by " << turned.degrees;
        }
    }
    EXPECT_TRUE(
        render::resampledReach(disc->surface, Matrix::rotation(30), render::farthestShown(Surface(8, 8))).isEmpty());
}

} // namespace
} // namespace solvenna::test
