#include "platform/display/render/Blit.h"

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

} // namespace
} // namespace solvenna::test
