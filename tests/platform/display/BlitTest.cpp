/*
 * Paints random art with the renderer and compares the pixels with a reference painted from the
 * same backdrop. For single blits the reference is Cairo: copies by whole pixels must match it
 * exactly, and resampled art within a few steps of a channel. For the faster ways of painting,
 * such as eight pixels at a time, passing over clear blocks, leaving out what is hidden or working
 * in strips, the reference is the renderer's own plainer way, and the match must be exact. The
 * random generators have fixed seeds, so a failure comes back on the next run, but adding or
 * moving a draw changes the art that follows it in that test.
 */
#include "platform/display/render/Blit.h"
#include "platform/display/render/Overlay.h"
#include "platform/display/render/RasterCache.h"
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
    // About one pixel in five becomes clear and one in five opaque, and the rest take their alpha
    // from the top byte of the draw, so that shortcuts for clear and opaque pixels are met among
    // translucent ones.
    for (std::uint32_t& pixel : surface.pixels()) {
        const std::uint32_t pick = random();
        const std::uint32_t alpha = pick % 5 == 0 ? 0 : pick % 5 == 1 ? 255 : pick >> 24;
        // A premultiplied channel may not exceed its alpha, and the remainder by alpha + 1 keeps
        // it there: with an alpha of 64 a channel falls between 0 and 64, and with an alpha of 0
        // the remainder by 1 is 0, which leaves the pixel wholly clear.
        pixel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8)
            pixel |= random() % (alpha + 1) << shift;
    }
}

/// What Cairo paints for the same blit.
void paintByCairo(const Blit& blit, Surface& target, const PixelRect& part) {
    // Clipped to the blit's area as well as to the part, since the comparison takes in the whole
    // target and a pixel painted beyond either would count as a difference.
    const PixelRect clip = blit.area.intersected(part);
    const Surface source = blit.raster->surface.view();
    const render::Context cairo(target, clip, blit.matrix);
    // Blends other than Add and Erase are painted with OVER here, so this is a reference for
    // Normal, Add and Erase alone; Multiply and Screen need another one.
    cairo_set_operator(cairo, blit.blend == BlendMode::Add     ? CAIRO_OPERATOR_ADD
                              : blit.blend == BlendMode::Erase ? CAIRO_OPERATOR_DEST_OUT
                                                               : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cairo, source.cairo(), 0, 0);
    // The filter belongs to the source pattern and not to the context, so it is set after the
    // source; a source set later would bring a new pattern with its own filter.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, blit.alpha);
}

// Moves by whole pixels need no mixing of neighbours, so the two results are compared for equality
// and not within a tolerance. The alphas include values just below 1 and just above 0, where
// rounding or a shortcut for full or no alpha would show first.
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
    for (const BlendMode blend : {BlendMode::Normal, BlendMode::Add, BlendMode::Erase})
        for (const double alpha : {1.0, 0.99995, 0.996, 0.75, 0.5, 0.3333, 0.05, 0.004, 0.0})
            for (const Case& place : cases) {
                // The area is where the whole raster lands, before it is cut by the part or the
                // target. Placed at 10, 7 it spans columns 10 to 47 and rows 7 to 30, and the part
                // {13, 9, 30, 21} leaves columns 3 to 20 and rows 2 to 14 of the raster.
                const Blit blit{.raster = raster,
                                .matrix = Matrix::translation(place.at.x, place.at.y),
                                .area = PixelRect::around({place.at.x, place.at.y, 37, 23}),
                                .alpha = alpha,
                                .blend = blend};
                Surface ours(64, 48);
                Surface cairos(64, 48);
                // Both targets start from the same pixels, because what a blend gives depends on
                // what lies below it, and pixels left untouched must match too.
                std::ranges::copy(backdrop.pixels(), ours.pixels().begin());
                std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
                blit.paint(ours, place.part);
                paintByCairo(blit, cairos, place.part);
                // Cairo may hold back drawing until it is flushed, so its pixels are read only
                // after this.
                cairo_surface_flush(cairos.cairo());
                ASSERT_TRUE(std::ranges::equal(ours.pixels(), cairos.pixels()))
                    << "alpha " << alpha << ", blend " << static_cast<int>(blend) << ", at " << place.at.x << ", "
                    << place.at.y;
            }
}

TEST(Blits, ARasterAllOfOneColourIsLaidAsThatColourAsCairoPaintsIt) {
    // Large enough for the cache to look for its colour; one pixel apart from the rest, and it has none.
    render::RasterCache cache;
    Surface uneven(300, 250);
    uneven.fill(uneven.area(), 0xC004010B);
    // The very last pixel of the raster, so that a search for a single colour that stopped early,
    // or looked at a sample of the pixels, would wrongly find one.
    uneven.row(249)[299] = 0xC004010C;
    EXPECT_FALSE(cache.add(1, std::move(uneven))->color);
    // All of one colour, yet the cache is expected to report none for it, because a raster this
    // small is not searched.
    Surface small(40, 30);
    small.fill(small.area(), 0xC004010B);
    EXPECT_FALSE(cache.add(2, std::move(small))->color);

    std::mt19937 random(13);
    Surface backdrop(400, 300);
    scatter(backdrop, random);
    // A shade, an opaque fill, a light to add and a clear raster, laid across the target's edge and cut at odd columns.
    for (const std::uint32_t color : {0xC004010Bu, 0xFF336699u, 0x40302010u, 0u}) {
        Surface shade(300, 250);
        shade.fill(shade.area(), color);
        // Adding 10 keeps these keys apart from 1 and 2 used above, even for the clear raster,
        // whose colour of 0 gives key 10.
        const render::SharedRaster raster = cache.add(10 + color, std::move(shade));
        // Without a colour found, the blits below would be painted as ordinary copies and the test
        // would pass without trying what it is about.
        ASSERT_EQ(raster->color, color);
        for (const BlendMode blend : {BlendMode::Normal, BlendMode::Add})
            for (const double alpha : {1.0, 0.75, 0.3333, 0.004, 0.0})
                for (const PixelRect& part : {PixelRect{0, 0, 400, 300}, PixelRect{131, 7, 398, 203}}) {
                    // Unlike in the test before, the area is already cut to the target: 300 by 250
                    // pixels placed at 150, -20 would span columns 150 to 450 and rows -20 to 230,
                    // of which columns 150 to 400 and rows 0 to 230 remain.
                    const Blit blit{.raster = raster,
                                    .matrix = Matrix::translation(150, -20),
                                    .area = {150, 0, 400, 230},
                                    .alpha = alpha,
                                    .blend = blend};
                    Surface ours(400, 300);
                    Surface cairos(400, 300);
                    std::ranges::copy(backdrop.pixels(), ours.pixels().begin());
                    std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
                    blit.paint(ours, part);
                    paintByCairo(blit, cairos, part);
                    cairo_surface_flush(cairos.cairo());
                    ASSERT_TRUE(std::ranges::equal(ours.pixels(), cairos.pixels()))
                        << std::hex << color << std::dec << ", alpha " << alpha << ", additive "
                        << (blend == BlendMode::Add) << ", over " << part.left << ", " << part.top;
                }
    }
}

// Both ways are called directly, with the last argument choosing between them, since which one a
// blit would take depends on the processor. Where the wide one cannot run there is nothing to
// compare, and the test is skipped.
TEST(Blits, OverlaysEightPixelsAtATimeLayWhatFourAtATimeDo) {
    if (!render::canOverlayWide())
        GTEST_SKIP() << "this processor lacks the lanes";
    std::mt19937 random(17);
    Surface source(45, 23);
    scatter(source, random);
    Surface backdrop(64, 40);
    scatter(backdrop, random);
    // Rows shorter than a batch of either, and rows that end part of the way through one.
    const std::vector<PixelRect> parts{{0, 0, 64, 40}, {7, 3, 10, 30}, {9, 5, 16, 19}, {12, 2, 31, 22}, {3, 8, 50, 9}};
    for (const bool additive : {false, true})
        for (const double alpha : {1.0, 0.75, 0.2})
            for (const PixelRect& part : parts) {
                // The parts are 64, 3, 7, 19 and 47 columns wide. Three columns fill no batch at
                // all, seven fill one of four but none of eight, and 19 make two of eight with
                // three columns left over, so the handling of leftovers is compared as well as the
                // batches.
                Surface byFours(64, 40);
                Surface byEights(64, 40);
                std::ranges::copy(backdrop.pixels(), byFours.pixels().begin());
                std::ranges::copy(backdrop.pixels(), byEights.pixels().begin());
                render::overlay(source, 4, 9, alpha, additive, byFours, part, false);
                render::overlay(source, 4, 9, alpha, additive, byEights, part, true);
                EXPECT_TRUE(std::ranges::equal(byFours.pixels(), byEights.pixels()))
                    << "alpha " << alpha << ", additive " << additive << ", part from " << part.left << " to "
                    << part.right;
            }
}

/// The largest difference of a channel between two surfaces of the same size.
int largestDifference(const Surface& one, const Surface& other) {
    // Takes the four bytes of a pixel one by one, alpha included. They become signed before the
    // subtraction, as unsigned values would wrap: 3 less 5 has to give a difference of 2. The
    // second surface is indexed by the size of the first, so it must not be smaller. Empty
    // surfaces differ by 0.
    int largest = 0;
    for (std::size_t i = 0; i < one.pixels().size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>(one.pixels()[i] >> shift & 0xFF) -
                                                 static_cast<int>(other.pixels()[i] >> shift & 0xFF)));
    return largest;
}

TEST(Blits, ArtMovedByAFractionOrScaledUprightIsResampledAsCairoWouldWithinRounding) {
    std::mt19937 random(11);
    auto raster = std::make_shared<Raster>(Raster{.surface = Surface(41, 29)});
    scatter(raster->surface, random);
    Surface backdrop(80, 60);
    scatter(backdrop, random);
    // Cairo weighs neighbours in steps of 1/128, and the resampler in steps of 1/256.
    constexpr int TOLERANCE = 3;
    // Two matrices move the art by fractions without scaling it, the second of them over the left
    // and bottom edges: 29 rows from 40.1 end at 69.1, below the target's 60. The other two
    // stretch or shrink it along one or both axes, with different factors.
    for (const Matrix& matrix : {Matrix{1, 0, 0, 1, 10.25, 7.5}, Matrix{1, 0, 0, 1, -6.7, 40.1},
                                 Matrix{1, 0, 0, 1.6, 20.5, 3.3}, Matrix{1.5, 0, 0, 0.8, 5.2, 9.9}})
        for (const double alpha : {1.0, 0.45}) {
            const Blit blit{.raster = raster,
                            .matrix = matrix,
                            .area = PixelRect::around(matrix.apply(Rect{0, 0, 41, 29})),
                            .alpha = alpha};
            // Makes sure that the blit is resampled. A plain copy would be painted by other code
            // and leave the resampler untried.
            ASSERT_FALSE(blit.isPlainCopy());
            Surface ours(80, 60);
            Surface cairos(80, 60);
            std::ranges::copy(backdrop.pixels(), ours.pixels().begin());
            std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
            blit.paint(ours, ours.area());
            paintByCairo(blit, cairos, cairos.area());
            cairo_surface_flush(cairos.cairo());
            EXPECT_LE(largestDifference(ours, cairos), TOLERANCE)
                << "moved by " << matrix.tx << ", " << matrix.ty << ", scaled by " << matrix.a << ", " << matrix.d
                << ", alpha " << alpha;
        }
}

// Here the raster's opaque rectangle is given by hand and not found by a cache, so both fills have
// to have full alpha for it to be true. The black patch lands on columns 10 to 15 and rows 7 to
// 12, inside the part, so that a copy shifted by a pixel would show.
TEST(Blits, AnOpaqueCopyReplacesWhatItHides) {
    std::mt19937 random(3);
    auto raster = std::make_shared<Raster>(Raster{.surface = Surface(20, 10), .opaque = {0, 0, 20, 10}});
    raster->surface.fill(raster->surface.area(), 0xFF336699);
    raster->surface.fill({4, 2, 9, 7}, 0xFF000000);
    Surface backdrop(30, 20);
    scatter(backdrop, random);
    const Blit blit{.raster = raster, .matrix = Matrix::translation(6, 5), .area = {6, 5, 26, 15}};
    const PixelRect part{8, 6, 21, 13};
    // The raster covers columns 6 to 26 and rows 5 to 15, and the part lies within that, so
    // nothing of the backdrop may show through there.
    ASSERT_TRUE(blit.hides(part));
    Surface cairos(30, 20);
    std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
    // Cairo's copy is taken and painted first, because the blit is then painted straight onto the
    // backdrop, which is lost as a starting point.
    paintByCairo(blit, cairos, part);
    cairo_surface_flush(cairos.cairo());
    blit.paint(backdrop, part);
    EXPECT_TRUE(std::ranges::equal(backdrop.pixels(), cairos.pixels()));
}

/// Clears the pixels of a surface outside a fan of rays from its middle, and outside the circle that they reach.
void clearBetweenRays(Surface& surface, int rays) {
    const double middleX = surface.width() / 2.0;
    const double middleY = surface.height() / 2.0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            // atan2 gives angles from -π to π, and fmod keeps the sign of what it divides. Two
            // whole turns added make the angle positive without moving the rays.
            const double angle = std::atan2(y - middleY, x - middleX) + 4 * M_PI;
            // A ray and the gap after it share one period, half of it each. With 3 rays the period
            // is 120 degrees, of which the first 60 are kept and the next 60 cleared; with 9 rays
            // it is 40 degrees, of which 20 are kept.
            const bool onRay = std::fmod(angle, 2 * M_PI / rays) < M_PI / rays;
            if (!onRay || std::hypot(x - middleX, y - middleY) > std::min(middleX, middleY))
                surface.row(y)[x] = 0;
        }
}

// Scales and turns about the raster's top left corner, which lands on x, y. As y grows downwards,
// a positive angle turns clockwise: by 90 degrees at scale 1 the matrix begins 0, 1, -1, 0, which
// takes the point 1, 0 to 0, 1. The raster's other corners can land far from x, y, so the callers
// choose both to keep the art on the target.
Matrix turnedBy(double degrees, double scale, double x, double y) {
    const double radians = degrees * M_PI / 180;
    return {scale * std::cos(radians),
            scale * std::sin(radians),
            -scale * std::sin(radians),
            scale * std::cos(radians),
            x,
            y};
}

TEST(Blits, TurnedArtIsResampledAsCairoWouldWithinRounding) {
    std::mt19937 random(17);
    auto raster = std::make_shared<Raster>(Raster{.surface = Surface(97, 83)});
    scatter(raster->surface, random);
    // Wider than the columns in which turned art is painted.
    Surface backdrop(640, 360);
    scatter(backdrop, random);
    // As upright, and Cairo also steps a turned pixel's place along its row in steps of 1/65536 of a pixel, which
    // between neighbours as far apart as random pixels are moves a channel by one more.
    constexpr int TOLERANCE = 4;
    for (const Matrix& matrix : {turnedBy(30, 3, 330, 10), turnedBy(135, 3.4, 420, 200), turnedBy(-80, 2.9, 120, 340),
                                 turnedBy(200, 3.7, 560, 330), turnedBy(7, 0.8, 300, 150)})
        for (const auto& [alpha, additive] : {std::pair{1.0, false}, {0.6, false}, {0.8, true}}) {
            // The mapped corners of turned art reach beyond the target, so the area is cut to it.
            // The message below names a matrix by its b, the scale times the sine: 1.5 for 30
            // degrees at scale 3.
            const Blit blit{.raster = raster,
                            .matrix = matrix,
                            .area = PixelRect::around(matrix.apply(Rect{0, 0, 97, 83})).intersected(backdrop.area()),
                            .alpha = alpha,
                            .blend = additive ? BlendMode::Add : BlendMode::Normal};
            Surface ours(640, 360);
            Surface cairos(640, 360);
            std::ranges::copy(backdrop.pixels(), ours.pixels().begin());
            std::ranges::copy(backdrop.pixels(), cairos.pixels().begin());
            blit.paint(ours, ours.area());
            paintByCairo(blit, cairos, cairos.area());
            cairo_surface_flush(cairos.cairo());
            EXPECT_LE(largestDifference(ours, cairos), TOLERANCE)
                << "turned by " << matrix.b << ", alpha " << alpha << ", additive " << additive;
        }
}

// One plain painting, whole and without clear blocks, is the reference for three others: whole
// with clear blocks, in pieces with them, and in pieces with them four pixels at a time. As the
// same resampler paints them all, not even a difference of one step is allowed.
TEST(Blits, TurnedArtIsResampledAlikeWholeOrInPiecesPassingOverWhatIsClearAndFourOrEightAtATime) {
    std::mt19937 random(5);
    // Large enough for whole blocks to lie between its rays, and with lone pixels at the edges of the blocks.
    Surface rays(97, 83);
    scatter(rays, random);
    clearBetweenRays(rays, 3);
    // Set after the gaps are cleared, since both pixels lie in gaps and would be wiped. A pixel
    // also shows in the places between it and its neighbours, so passing over a block next to it
    // that looks clear by itself could lose part of it.
    rays.row(40)[23] = 0x80402010;
    rays.row(15)[80] = 0xFF000000;
    // A solid disc, as a wheel is, whose blocks are not looked up but whose clear corners are passed over, with lone
    // pixels just beyond its circle, one in the corner of a block.
    Surface disc(90, 90);
    scatter(disc, random);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            if (std::hypot(x + 0.5 - 45, y + 0.5 - 45) > 38)
                disc.row(y)[x] = 0;
    // These lie about 40.5, 40.5 and 42.6 from the middle, beyond the 38 kept by the loop, so they
    // have to come after it. Cutting the art off at the disc's own edge would lose them.
    disc.row(4)[45] = 0x80402010;
    disc.row(70)[76] = 0xFF102030;
    disc.row(47)[87] = 0x40404040;
    // Built from the surfaces' pixels, so this comes after the last change to them.
    const render::ClearBlocks raysClear(rays);
    const render::ClearBlocks discClear(disc);
    // Checks that the two sources take the two different ways: blocks looked up for the rays, and
    // for the disc only its reach from the middle.
    ASSERT_FALSE(raysClear.isEmpty());
    ASSERT_TRUE(raysClear.isWorthLookingUp());
    ASSERT_FALSE(discClear.isEmpty());
    ASSERT_FALSE(discClear.isWorthLookingUp());
    // A corner of the raster lies 63.6 from its middle, so a reach below 59.6 leaves clear corners
    // to pass over.
    ASSERT_LT(discClear.reach(), std::hypot(45, 45) - 4);
    // Wider than the columns in which turned art is painted.
    Surface backdrop(600, 130);
    scatter(backdrop, random);
    // The pieces below cover this whole exactly once. A gap would leave backdrop showing, and an
    // overlap would blend translucent pixels twice, and either would differ from the whole.
    const PixelRect whole = backdrop.area();
    // Cut at odd columns and rows, so that the pieces start batches and columns where the whole does not.
    const std::vector<PixelRect> pieces{
        {0, 0, 37, 130}, {37, 0, 301, 61}, {301, 0, 600, 61}, {37, 61, 103, 130}, {103, 61, 600, 130}};
    for (const auto& [source, clear] :
         {std::pair<const Surface&, const render::ClearBlocks&>{rays, raysClear}, {disc, discClear}})
        for (const Matrix& matrix :
             {turnedBy(30, 1, 60, 5), turnedBy(135, 1.1, 110, 100), turnedBy(-80, 0.7, 20, 90),
              turnedBy(200, 1.6, 140, 120), turnedBy(-8, 5.8, 20, -60), turnedBy(95, 6.4, 580, -150),
              turnedBy(45, 1, 300, -10), Matrix{1.3, 0, 0, 0.9, 7.5, 11.25}, Matrix{6.1, 0, 0, 1.4, 3.5, 2.25}})
            for (const auto& [alpha, additive] : {std::pair{1.0, false}, {0.6, false}, {0.8, true}}) {
                // Starts from a fresh backdrop on each call and returns a copy of the pixels, as
                // the target ends with the call. Without blocks nothing is passed over for being
                // clear.
                const auto painted = [&](const std::vector<PixelRect>& parts, const render::ClearBlocks* blocks) {
                    Surface target(600, 130);
                    std::ranges::copy(backdrop.pixels(), target.pixels().begin());
                    for (const PixelRect& part : parts)
                        render::resample(source, matrix, alpha, additive, target, part, blocks);
                    return std::vector(target.pixels().begin(), target.pixels().end());
                };
                const std::vector<std::uint32_t> expected = painted({whole}, nullptr);
                EXPECT_TRUE(painted({whole}, &clear) == expected)
                    << "over clear blocks of " << source.width() << ", turned by " << matrix.b << ", alpha " << alpha
                    << ", additive " << additive;
                EXPECT_TRUE(painted(pieces, &clear) == expected)
                    << "in pieces, turned by " << matrix.b << ", alpha " << alpha << ", additive " << additive;
                // Where the processor paints eight pixels at a time, four at a time paint the same.
                render::resampleEightAtATime(false);
                // This must stay an EXPECT: an ASSERT that failed would leave the test before the
                // next line, and the setting outlives the test, so later ones would go on painting
                // four at a time.
                EXPECT_TRUE(painted(pieces, &clear) == expected)
                    << "four at a time, turned by " << matrix.b << ", alpha " << alpha << ", additive " << additive;
                render::resampleEightAtATime(true);
            }
}

/// A panel with round corners and a soft shadow below, of random opaque colours within.
Surface panel(int width, int height, int radius, std::mt19937& random) {
    // The body takes all rows but the last six, and the shadow starts six rows down, so it shows
    // below the body and around its lower corners. Width must be at least twice the radius plus 1
    // and height twice the radius plus 7, or the bounds given to clamp would be reversed.
    Surface surface(width, height);
    surface.fill(surface.area(), 0);
    surface.fill({0, 6, width, height}, 0x60000000);
    for (int y = 0; y < height - 6; ++y)
        for (int x = 0; x < width; ++x) {
            // The nearest point of the rectangle inside the round corners; a pixel within the
            // radius of it belongs to the body. With a radius of 18, pixel 0, 0 is 25.5 from the
            // point 18, 18 and stays out, while pixel 0, 18 is exactly 18 from it and stays in.
            const int cornerX = std::clamp(x, radius, width - 1 - radius);
            const int cornerY = std::clamp(y, radius, height - 7 - radius);
            if (std::hypot(x - cornerX, y - cornerY) <= radius)
                surface.row(y)[x] = 0xFF000000 | (random() & 0xFFFFFF);
        }
    return surface;
}

// The reference paints every blit in full from the bottom up, while paintBlits may leave out what
// an opaque raster covers. Leaving out too much, such as what lies under a round corner, a shadow
// or a fading window, would change the screen.
TEST(Blits, WhatAnOpaquePanelHidesIsLeftUnpaintedAndTheScreenIsTheSame) {
    std::mt19937 random(9);
    render::RasterCache cache;
    Surface backdrop(320, 240);
    backdrop.fill(backdrop.area(), 0xFF203040);
    const render::SharedRaster ground = cache.add(1, std::move(backdrop));
    Surface burst(340, 340);
    scatter(burst, random);
    clearBetweenRays(burst, 9);
    const render::SharedRaster rays = cache.add(2, std::move(burst));
    Surface shade(320, 240);
    shade.fill(shade.area(), 0xC0050110);
    const render::SharedRaster dim = cache.add(3, std::move(shade));
    const render::SharedRaster window = cache.add(4, panel(220, 190, 18, random));
    const render::SharedRaster other = cache.add(5, panel(200, 230, 30, random));
    // Opaque up to a translucent frame, so that a part found too large shows.
    Surface frame(220, 190);
    frame.fill(frame.area(), 0x80402010);
    for (int y = 3; y < 187; ++y)
        for (int x = 3; x < 217; ++x)
            frame.row(y)[x] = 0xFF000000 | (random() & 0xFFFFFF);
    const render::SharedRaster framed = cache.add(7, std::move(frame));
    // The frame is 3 pixels wide on each side, which leaves exactly this rectangle. One pixel more
    // would take in translucent ones.
    ASSERT_EQ(framed->opaque, (PixelRect{3, 3, 217, 187}));
    Surface spark(20, 20);
    scatter(spark, random);
    const render::SharedRaster light = cache.add(6, std::move(spark));
    // The panels' middles are found opaque, and their corners and shadows are not.
    for (const render::SharedRaster& each : {window, other}) {
        const PixelRect opaque = each->opaque;
        // The cache may settle for less than the largest opaque rectangle, but one of less than
        // half the raster would hide too little for the cases below to mean much.
        ASSERT_GT(opaque.area(), 0.5 * each->surface.area().area());
        EXPECT_FALSE(opaque.contains(each->surface.area()));
        EXPECT_TRUE(each->surface.isOpaque(opaque));
    }

    const double c = std::cos(0.4);
    const double s = std::sin(0.4);
    // The area is the whole screen although the turned art does not fill it, so the art's own
    // edges lie inside the area.
    const Blit turned{.raster = rays, .matrix = {c, s, -s, c, 150, -60}, .area = {0, 0, 320, 240}};
    const auto at = [](const render::SharedRaster& raster, int x, int y, double alpha = 1) {
        return Blit{.raster = raster,
                    .matrix = Matrix::translation(x, y),
                    .area = PixelRect{x, y, x + raster->surface.width(), y + raster->surface.height()},
                    .alpha = alpha};
    };
    // Scaled and moved by fractions, so the edges of the opaque part fall between pixels: at 1.13
    // from 31.3, columns 3 to 217 land on 34.69 to 276.51. Pixels at those edges mix in the
    // translucent frame and do not hide what is below, so the hidden part has to be rounded
    // inwards.
    const auto sprung = [&](double scaleX, double scaleY, double x, double y) {
        const Matrix matrix{scaleX, 0, 0, scaleY, x, y};
        return Blit{.raster = framed,
                    .matrix = matrix,
                    .area = PixelRect::around(matrix.apply(Rect{0, 0, 220, 190})).intersected({0, 0, 320, 240})};
    };
    struct Case {
        const char* what;
        std::vector<Blit> blits;
    };
    const std::vector<Case> cases{
        {"a window over a sunburst and a dim",
         {at(ground, 0, 0), turned, at(dim, 0, 0), at(window, 45, 35), at(light, 100, 60)}},
        {"two panels over each other, and a sunburst between them",
         {at(ground, 0, 0), at(other, 20, -10), turned, at(window, 60, 50), at(light, 30, 40, 0.5)}},
        {"a window fading in, which hides nothing", {at(ground, 0, 0), turned, at(window, 45, 35, 0.7)}},
        {"a window springing open, resampled larger",
         {at(ground, 0, 0), turned, at(dim, 0, 0), sprung(1.13, 1.07, 31.3, 22.6), at(light, 100, 60)}},
        {"a window springing open, resampled smaller", {at(ground, 0, 0), turned, sprung(0.71, 0.83, 70.5, 41.2)}},
        {"a window overshooting as it springs open", {at(ground, 0, 0), turned, sprung(1.6, 1.45, -60.8, -50.3)}},
        {"no backdrop", {turned, at(window, -20, 110), at(light, 0, 130)}},
    };
    for (const Case& each : cases)
        for (const PixelRect& part : {PixelRect{0, 0, 320, 240}, PixelRect{51, 13, 257, 201}}) {
            // The grey outside the part differs from the colour given to paintBlits, so a pixel
            // painted beyond the part, or a part left without its ground colour, shows in the
            // comparison.
            Surface expected(320, 240);
            expected.fill(expected.area(), 0xFF777777);
            Surface ours(320, 240);
            ours.fill(ours.area(), 0xFF777777);
            expected.fill(part, 0xFF102030);
            // The order matters, as each blit blends with what the ones before it left.
            for (const Blit& blit : each.blits)
                blit.paint(expected, part);
            render::paintBlits(ours, part, each.blits, 0xFF102030);
            EXPECT_TRUE(std::ranges::equal(ours.pixels(), expected.pixels()))
                << each.what << ", part from " << part.left << ", " << part.top;
        }
}

TEST(Blits, AWideChangeIsPaintedStripByStripAsItWouldBeWhole) {
    // Wide enough that the screen is painted in strips of a few rows, with art that crosses from one strip to the
    // next: a window hiding what lies under it, a turned sunburst, a dim, and blends that Cairo paints.
    std::mt19937 random(13);
    constexpr int WIDTH = 2400;
    constexpr int HEIGHT = 90;
    Surface backdrop(WIDTH, HEIGHT);
    // Random pixels and not an opaque fill, so the ground colour shows through and a strip that
    // missed it would be found.
    scatter(backdrop, random);
    Surface burst(120, 120);
    scatter(burst, random);
    clearBetweenRays(burst, 9);
    Surface shade(WIDTH, HEIGHT);
    shade.fill(shade.area(), 0xC0050110);
    Surface sparks(300, 70);
    scatter(sparks, random);
    render::RasterCache cache;
    const render::SharedRaster ground = cache.add(1, std::move(backdrop));
    const render::SharedRaster rays = cache.add(2, std::move(burst));
    const render::SharedRaster dim = cache.add(3, std::move(shade));
    const render::SharedRaster window = cache.add(4, panel(900, 80, 12, random));
    const render::SharedRaster light = cache.add(5, std::move(sparks));
    // Without an opaque part the window would hide nothing, and strips would not be tried together
    // with hiding.
    ASSERT_FALSE(window->opaque.isEmpty());
    const auto at = [](const render::SharedRaster& raster, int x, int y, double alpha = 1,
                       BlendMode blend = BlendMode::Normal) {
        return Blit{.raster = raster,
                    .matrix = Matrix::translation(x, y),
                    .area = PixelRect{x, y, x + raster->surface.width(), y + raster->surface.height()},
                    .alpha = alpha,
                    .blend = blend};
    };
    const double c = std::cos(0.7);
    const double s = std::sin(0.7);
    // Listed from the bottom up. The lights at 1000 and 1150 overlap each other and the window, so
    // strips that painted them in another order would differ. The sunburst reaches from about
    // column 1423 to 1592, within its area, and is cut by the top and bottom of the screen.
    const std::vector<Blit> blits{at(ground, 0, 0),
                                  {.raster = rays, .matrix = {c, s, -s, c, 1500.3, -40.6}, .area = {1400, 0, 1700, 90}},
                                  at(dim, 0, 0, 0.6),
                                  at(window, 300, 7),
                                  at(light, 1000, 11, 0.8, BlendMode::Add),
                                  at(light, 1150, 3, 1, BlendMode::Multiply),
                                  at(light, 2050, 17, 0.5, BlendMode::Screen)};
    // The second part starts at row 5 and column 13, so its strips need not begin where those of
    // the whole screen do.
    for (const PixelRect& part : {PixelRect{0, 0, WIDTH, HEIGHT}, PixelRect{13, 5, 2391, 83}}) {
        Surface expected(WIDTH, HEIGHT);
        expected.fill(expected.area(), 0xFF777777);
        Surface ours(WIDTH, HEIGHT);
        ours.fill(ours.area(), 0xFF777777);
        expected.fill(part, 0xFF102030);
        for (const Blit& blit : blits)
            blit.paint(expected, part);
        render::paintBlits(ours, part, blits, 0xFF102030);
        EXPECT_TRUE(std::ranges::equal(ours.pixels(), expected.pixels()))
            << "part from " << part.left << ", " << part.top;
    }
}

// Paints the art once over the whole of its mapped area and once cut to resampledReach, and
// expects the same screen. A reach too small would cut off pixels that show; one larger than
// needed is caught for the cases marked narrower.
TEST(Blits, RoundArtTurnedChangesNothingBeyondItsReach) {
    // A disc of random pixels in a square raster, and a raster with a single pixel in its corner; both odd-sized, and
    // turned, scaled and moved by fractions, one with its corner pixel hanging over the target's edge.
    std::mt19937 random(5);
    constexpr int SIDE = 61;
    auto disc = std::make_shared<Raster>(Raster{.surface = Surface(SIDE, SIDE)});
    scatter(disc->surface, random);
    // Clears what lies beyond 24 of the middle, measured from the pixels' centres. The index y *
    // SIDE + x counts on rows that follow one another without gaps.
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            if (std::hypot(x + 0.5 - SIDE / 2.0, y + 0.5 - SIDE / 2.0) > 24)
                disc->surface.pixels()[static_cast<std::size_t>(y * SIDE + x)] = 0;
    // The top right pixel, nearly as far from the middle as a pixel can be. It needs a reach as
    // wide as the turned raster, so this case is not marked narrower.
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
        // Moves the raster's middle to the origin first, so that it is scaled and turned about its
        // middle, which then lands on the given place. Scaling comes before turning, so uneven
        // factors make an ellipse of the disc that turns with it.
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
            // The same blit is painted again with a smaller area; its matrix and raster stay as
            // they were, so just the cut can make a difference.
            blit.area = whole.intersected(reach);
            blit.paint(within, within.area());
            ASSERT_TRUE(std::ranges::equal(everywhere.pixels(), within.pixels()))
                << "turned by " << turned.degrees << ", scaled by " << turned.scaleX << ", " << turned.scaleY;
        }
        // Guards against a reach that is right but saves nothing. Turned by 45 degrees the square
        // spans about 86 pixels each way, some 7400 in all, while the disc, 48 across, needs a
        // square of some 2300 and a margin, well under 0.8 of that.
        if (turned.narrower) {
            EXPECT_LT(whole.intersected(reach).area(), 0.8 * whole.area()) << "turned by " << turned.degrees;
        }
    }
    // A surface that shows nothing has nothing to reach, whatever the matrix, so the rectangle has
    // to be empty and not a point or a margin around the middle.
    EXPECT_TRUE(
        render::resampledReach(disc->surface, Matrix::rotation(30), render::farthestShown(Surface(8, 8))).isEmpty());
}

} // namespace
} // namespace solvenna::test
