#include "platform/display/render/BlurredChannel.h"
#include "platform/display/render/Effects.h"

#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace solvenna::test {
namespace {

using render::BlurredChannel;

/// Noise with a few transparent and a few opaque pixels, so that every channel has edges to blur.
render::Surface noise(int width, int height) {
    render::Surface surface(width, height);
    std::mt19937 random(7);
    for (std::uint32_t& pixel : surface.pixels()) {
        const std::uint32_t alpha = std::uniform_int_distribution<std::uint32_t>(0, 3)(random) == 0 ? 0 : 255;
        const auto channel = [&] { return std::uniform_int_distribution<std::uint32_t>(0, alpha)(random); };
        pixel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
    return surface;
}

TEST(BlurredChannel, SkippingAStepThatCopiesLeavesEveryValueAsItWas) {
    struct Case {
        const char* name;
        int shift;
        Point deviation;
        Point offset;
    };
    const std::vector<Case> cases{
        {"down only", 0, {0, 7}, {}},
        {"down only, wide enough for a coarser grid", 8, {0, 30}, {}},
        {"across only", 16, {5, 0}, {}},
        {"across only, wide", 16, {40, 0}, {}},
        {"both", 0, {1, 6}, {}},
        {"both, wide", 8, {25, 25}, {}},
        {"alpha, down only", 24, {0, 12}, {}},
        {"alpha, narrow both", 24, {0.5, 0.5}, {}},
        {"no blur", 16, {0, 0}, {}},
        {"whole offset inside the margin", 24, {2, 9}, {-3, 4}},
        {"whole offset past the edge", 24, {0, 9}, {5, 0}},
        {"offset past the top and bottom", 0, {0, 9}, {0, -200}},
        {"part-pixel offset", 24, {0, 9}, {0.5, 1.25}},
    };
    const render::Surface surface = noise(37, 61);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlurredChannel fast(surface, c.shift, c.deviation, BlurredChannel::Skips::Identity);
        BlurredChannel full(surface, c.shift, c.deviation, BlurredChannel::Skips::None);
        std::vector<float> skipped(static_cast<std::size_t>(surface.width()), -1);
        std::vector<float> computed(skipped.size(), -2);
        bool equal = true;
        for (int y = 0; y < surface.height() && equal; ++y) {
            fast.readRow(y, c.offset, skipped);
            full.readRow(y, c.offset, computed);
            equal = skipped == computed;
            EXPECT_EQ(skipped, computed) << "row " << y;
        }
    }
}

/// A copy of the rows from `top` to before `bottom`.
render::Surface rowsOf(const render::Surface& surface, int top, int bottom) {
    render::Surface rows(surface.width(), bottom - top);
    for (int y = top; y < bottom; ++y)
        std::copy_n(surface.row(y), surface.width(), rows.row(y - top));
    return rows;
}

/// All the rows of a blur of the surface's alpha, shifted so that its margins show.
std::vector<std::vector<float>> blurredAlpha(const render::Surface& surface, Point deviation) {
    BlurredChannel channel(surface, 24, deviation);
    std::vector<std::vector<float>> rows;
    for (int y = 0; y < surface.height(); ++y) {
        rows.emplace_back(static_cast<std::size_t>(surface.width()));
        channel.readRow(y, {1.5, 2.5}, rows.back());
    }
    return rows;
}

TEST(BlurredChannel, ABlurLeavesNothingBehindForTheNext) {
    // A large opaque blur first, then a small one on the same thread, against the small one on a thread of its own.
    const render::Surface small = noise(9, 14);
    std::vector<std::vector<float>> alone;
    std::thread([&] { alone = blurredAlpha(small, {2, 3}); }).join();

    render::Surface large(120, 90);
    large.fill(large.area(), 0xFFFFFFFF);
    for (const Point before : {Point{4, 0}, Point{0, 5}, Point{4, 5}}) {
        blurredAlpha(large, before);
        EXPECT_EQ(blurredAlpha(small, {2, 3}), alone) << before.x << ", " << before.y;
    }
}

TEST(Effects, TheRowsKeptOfASurfaceComeOutAsTheyDoWhenAllOfItIsWorkedOut) {
    // A band of a layer keeps its own rows, and its surface holds as many more on each side as the effect reaches: the
    // rest of the blur is left out. Blurs down alone and both ways, on a fine and on a coarse grid, glows and a
    // bevel shifted along a slant, and a colour change.
    struct Case {
        const char* name;
        Filter filter;
    };
    const std::vector<Case> cases{
        {"blur down", BlurFilter{.blurX = 0, .blurY = 12}},
        {"blur both, coarse", BlurFilter{.blurX = 9, .blurY = 30, .quality = 3}},
        {"glow", GlowFilter{.blurX = 5, .blurY = 7}},
        {"drop shadow", DropShadowFilter{.distance = 6, .angle = 70}},
        {"bevel", BevelFilter{.distance = 5, .angle = 120}},
        {"colour change", ColorAdjustFilter{.hue = 40}},
    };
    const Matrix toPixels = Matrix::scaling(1.5, 1.5);
    const render::Surface source = noise(43, 420);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const render::Effect effect = render::toEffect(c.filter);
        render::Surface whole = rowsOf(source, 0, source.height());
        effect.apply(whole, toPixels);
        const render::BlurredChannel::Rows rows = effect.rows(toPixels);
        for (const int top : {rows.reach + 3, 2 * rows.reach + 5, 61}) {
            // Only the rows that the kept ones reach are there, from a whole cell of the grid on, as in a band.
            int from = std::max(0, top - rows.reach);
            from -= from % rows.step;
            render::Surface band = rowsOf(source, from, std::min(top + 9 + rows.reach, source.height()));
            effect.apply(band, toPixels, {top - from, top - from + 9});
            for (int y = top; y < top + 9; ++y)
                ASSERT_TRUE(std::equal(band.row(y - from), band.row(y - from) + band.width(), whole.row(y)))
                    << "row " << y << " of a band from " << from;
        }
    }
}

} // namespace
} // namespace solvenna::test
