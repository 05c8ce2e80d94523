#include "platform/display/render/PaintCost.h"

#include "platform/display/render/ArtCosts.h"
#include "platform/display/render/BandPool.h"
#include "platform/display/render/Effects.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/RasterCache.h"

#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace solvenna::test {
namespace {

using render::PaintCost;
using render::Placed;

constexpr Color GOLD = Color::rgb(0xFFCC00);
constexpr Color WHITE = Color::rgb(0xFFFFFF);
constexpr Rect TILE{0, 0, 100, 100};
/// Device pixels to a unit, as on a large screen.
constexpr double SCALE = 3;
const Matrix TO_PIXELS = Matrix::scaling(SCALE, SCALE);
const Rect RASTER = TO_PIXELS.apply(TILE);

Placed placed(std::vector<Figure> figures) {
    return render::place(render::Drawing::of(std::make_shared<const ShapeData>(std::move(figures))));
}

Placed plainTile() {
    return placed({{Path::rect(TILE), GOLD}});
}

/// An emblem over the tile: a ring of petals, each a curve out and back, in a gradient and outlined.
Placed emblem(int petals) {
    Path path;
    const Point middle = TILE.center();
    path.moveTo(middle);
    for (int petal = 0; petal < petals; ++petal) {
        const double angle = 2 * std::numbers::pi * petal / petals;
        const Point out{middle.x + 50 * std::cos(angle), middle.y + 50 * std::sin(angle)};
        const Point side{middle.x + 30 * std::cos(angle + 0.3), middle.y + 30 * std::sin(angle + 0.3)};
        path.cubicTo(side, out, out).cubicTo(out, side, middle);
    }
    path.close();
    const Paint gold = Paint::linear({0, 0}, {100, 0}, {{0, GOLD}, {1, WHITE}});
    return placed({{.path = path, .fill = gold, .stroke = Stroke{WHITE, 2}}});
}

PaintCost costOf(const Placed& art, const Rect& clip = RASTER) {
    PaintCost cost;
    cost.addRaster(clip.area());
    cost.addPlaced(art, TO_PIXELS, clip);
    return cost;
}

TEST(PaintCosts, AreCountedFromWhatTheArtPaintsThroughItsMatrix) {
    const PaintCost plain = costOf(plainTile());
    EXPECT_EQ(plain.rasters, 1);
    EXPECT_EQ(plain.segments, 4);
    EXPECT_DOUBLE_EQ(plain.solidPixels, RASTER.area());
    EXPECT_DOUBLE_EQ(plain.total(), PaintCost::ofPlainRaster(RASTER.area()));

    // What lies outside the raster is not painted; the outline is traced whole all the same.
    const Rect half{0, 0, RASTER.width / 2, RASTER.height};
    const PaintCost clipped = costOf(plainTile(), half);
    EXPECT_DOUBLE_EQ(clipped.solidPixels, half.area());
    EXPECT_EQ(clipped.segments, 4);

    // A curve is traced as more lines the larger it shows.
    const PaintCost small = costOf(emblem(12), RASTER);
    PaintCost large;
    large.addPlaced(emblem(12), Matrix::scaling(2 * SCALE, 2 * SCALE), TO_PIXELS.scaled(2, 2).apply(TILE));
    EXPECT_GT(large.segments, small.segments);
    EXPECT_LT(large.segments, 2 * small.segments);

    // A layer's filters change each of its pixels, a blur each channel of them.
    Placed blurred = plainTile();
    blurred.setLook({BlurFilter{.blurX = 8, .blurY = 8}}, {});
    blurred.seal();
    const PaintCost soft = costOf(blurred, RASTER.inflated(24, 24));
    EXPECT_EQ(soft.rasters, 2) << "the layer is painted apart";
    EXPECT_DOUBLE_EQ(soft.blurPixels, 4 * RASTER.inflated(24, 24).area());
}

TEST(PaintCosts, IntricateArtCountsForFarMoreThanPlainArtOfItsSize) {
    const double plain = costOf(plainTile()).total();
    Placed glowing = emblem(60);
    glowing.setLook({GlowFilter{.color = GOLD, .blurX = 6, .blurY = 6}}, {});
    glowing.seal();
    struct Case {
        const char* art;
        Placed placed;
        double atLeast;
        double atMost;
    };
    const std::vector<Case> cases{
        {"a gradient", placed({{Path::rect(TILE), Paint::linear({0, 0}, {100, 0}, {{0, GOLD}, {1, WHITE}})}}), 1.2, 2},
        {"an emblem of few petals", emblem(6), 1.3, 3},
        {"an emblem of many petals", emblem(60), 3, 10},
        {"an emblem of many petals that glows", glowing, 4, 15},
    };
    double before = plain;
    for (const Case& each : cases) {
        const double cost = costOf(each.placed).total();
        EXPECT_GE(cost, each.atLeast * plain) << each.art;
        EXPECT_LE(cost, each.atMost * plain) << each.art;
        EXPECT_GT(cost, before) << each.art << " costs more than the art before it";
        before = cost;
    }
}

TEST(PaintCosts, ArtFoundDearerThanItsCountIsExpectedSoWhenMadeAgainAndOthersOfItsKindToo) {
    using Kind = render::ArtCosts::Kind;
    render::ArtCosts art;
    constexpr double MS_PER_COST = 1e-5;
    constexpr std::uint64_t ORDINARY = 1;
    constexpr std::uint64_t MASKED = 2;
    constexpr std::uint64_t QUICK = 3;
    constexpr std::uint64_t ANOTHER_MASKED = 4;
    constexpr std::uint64_t NEVER_MADE = 99;
    for (int made = 0; made < 50; ++made)
        art.made(ORDINARY + static_cast<std::uint64_t>(made % 5) * 10, Kind::Plain, 1e5,
                 1e5 * MS_PER_COST * (made % 2 ? 1.1 : 0.9));
    art.made(MASKED, Kind::Layer, 1e5, 8e5 * MS_PER_COST);
    art.made(QUICK, Kind::FilteredLayer, 1e3, 8e3 * MS_PER_COST);
    EXPECT_NEAR(art.factorOf(ORDINARY, Kind::Plain), 1, 0.05) << "art that costs about what it counts";
    EXPECT_NEAR(art.factorOf(MASKED, Kind::Layer), 8, 1);
    EXPECT_EQ(art.factorOf(QUICK, Kind::FilteredLayer), 1) << "a time too short to tell the art from the clock";
    EXPECT_NEAR(art.factorOf(NEVER_MADE, Kind::Plain), 1, 0.05);
    const double ofItsKind = art.factorOf(ANOTHER_MASKED, Kind::Layer);
    EXPECT_GT(ofItsKind, 1.5) << "a layer never made is expected to cost what another layer did, in part";
    EXPECT_LT(ofItsKind, 8);
    // Once found as its count says, it is expected as others of its kind are.
    art.made(MASKED, Kind::Layer, 1e5, 1e5 * MS_PER_COST);
    EXPECT_EQ(art.factorOf(MASKED, Kind::Layer), art.factorOf(ANOTHER_MASKED, Kind::Layer));
    EXPECT_LT(art.factorOf(MASKED, Kind::Layer), ofItsKind);
}

TEST(RasterBudgets, LearnWhatArtMadeSideBySideTakesOnlyFromBatchesThatItsTimeGoverns) {
    // A tile small enough for one thread, made alone in each of a few frames. Where what art takes on one thread is
    // known, and is slow, the margin for it governs the batch: that the tile takes far less says nothing of the rate
    // of art shared among the threads, which must stay as it was. Where nothing is known, the shared rate governs,
    // and a rate far too high comes down.
    struct Case {
        const char* what;
        double msPerCostOnAThread;
        double rate;
        bool learns;
    };
    const std::vector<Case> cases{
        {"made on one thread with a margin", 1e-3, 2e-6, false},
        {"shared among the threads", 0, 1e-4, true},
    };
    render::BandPool bands(3);
    for (const Case& each : cases) {
        render::ArtCosts art;
        if (each.msPerCostOnAThread > 0)
            art.made(1, render::ArtCosts::Kind::Plain, 1e5, 1e5 * each.msPerCostOnAThread);
        double rate = each.rate;
        for (int frame = 0; frame < 3; ++frame) {
            render::RasterCache cache;
            render::Painter painter(cache, {0, 0, 120, 80}, 1, false, &bands);
            painter.limitRasters({.milliseconds = 1e9, .msPerCost = &rate, .art = &art});
            EXPECT_EQ(painter.compose(plainTile()).size(), 1U) << each.what;
            EXPECT_TRUE(painter.unmade().empty()) << each.what;
        }
        if (each.learns)
            EXPECT_LT(rate, each.rate / 2) << each.what;
        else
            EXPECT_EQ(rate, each.rate) << each.what;
    }
}

TEST(RasterBudgets, JudgeARasterPaintedInBandsByWhatSuchRastersTookAndLearnThatFromThemAlone) {
    // The tile alone, small enough for one thread, and the same six times as wide and high, which is painted in bands.
    // The shared rate would let either into the frame. The rate of rasters in bands, once found high, holds the large
    // one back and not the small one; before any was timed, so does a high rate of art on one thread. A raster made
    // in bands teaches only its own rate.
    constexpr double CHEAP = 1e-8;
    constexpr double DEAR = 1e-4;
    struct Case {
        const char* what;
        double scale;
        double inBands;
        double onAThread;
        bool made;
        /// Which of the rates it teaches.
        bool shared;
        bool ownInBands;
    };
    const std::vector<Case> cases{
        {"in bands, none timed before", 6, 0, 0, true, false, true},
        {"in bands, none timed before, art slow on one thread", 6, 0, DEAR, false, false, false},
        {"in bands, found dear before", 6, DEAR, 0, false, false, false},
        {"small, whatever rasters in bands took", 1, DEAR, 0, true, true, false},
    };
    render::BandPool bands(3);
    for (const Case& each : cases) {
        render::ArtCosts art;
        if (each.onAThread > 0)
            art.made(1, render::ArtCosts::Kind::Plain, 1e5, 1e5 * each.onAThread);
        double rate = CHEAP;
        double inBands = each.inBands;
        Placed tile = plainTile();
        tile.matrix = Matrix::scaling(each.scale, each.scale);
        render::RasterCache cache;
        render::Painter painter(cache, {0, 0, 800, 800}, 1, false, &bands);
        painter.limitRasters({.milliseconds = 100, .msPerCost = &rate, .msPerCostInBands = &inBands, .art = &art});
        EXPECT_EQ(painter.compose(tile).size(), 1U) << each.what;
        EXPECT_EQ(painter.unmade().empty(), each.made) << each.what;
        EXPECT_EQ(rate != CHEAP, each.shared) << each.what;
        EXPECT_EQ(inBands != each.inBands, each.ownInBands) << each.what;
    }
}

TEST(RasterBudgets, LittleArtIsMadeWhateverTheBudgetOnlyWhereTheRatesSayThatItIsQuick) {
    // A frame with no time left makes a little art all the same, so that a small change shows in its own frame; but
    // a count can be far under what art takes, as for a glow or a mask over every pixel, and where the rates that
    // frames found say that it is slow, it waits as any art does. What a frame is told it has left once it knows what
    // the screen shows stands in place of the budget that it began with.
    constexpr double CHEAP = 1e-8;
    constexpr double DEAR = 1e-4;
    using Left = render::Painter::TimeLeft;
    struct Case {
        const char* what;
        double rate;
        double budget;
        std::optional<Left> left;
        bool made;
    };
    const std::vector<Case> cases{
        {"quick, with no time", CHEAP, 0, {}, true},
        {"slow, with no time", DEAR, 0, {}, false},
        {"slow, with time for it", DEAR, 100, {}, true},
        {"slow, with time at first and none once the screen is known", DEAR, 100, Left{0, 0}, false},
        {"slow, with no time at first and enough once the screen is known", DEAR, 0, Left{100, 0}, true},
        {"slow, with no time for art but enough for a little", DEAR, 0, Left{0, 100}, true},
    };
    render::BandPool bands(3);
    for (const Case& each : cases) {
        double rate = each.rate;
        std::size_t blitsSeen = 0;
        render::Painter::RasterBudget budget{.milliseconds = each.budget,
                                             .costMadeAnyway = PaintCost::ofPlainRaster(512 * 512),
                                             .msMadeAnyway = 1,
                                             .msPerCost = &rate};
        if (each.left)
            budget.timeLeft = [&](const std::vector<render::Blit>& shown) {
                blitsSeen = shown.size();
                return *each.left;
            };
        render::RasterCache cache;
        render::Painter painter(cache, {0, 0, 120, 80}, 1, false, &bands);
        painter.limitRasters(budget);
        EXPECT_EQ(painter.compose(plainTile()).size(), 1U) << each.what;
        EXPECT_EQ(painter.unmade().empty(), each.made) << each.what;
        EXPECT_EQ(blitsSeen, each.left ? 1U : 0U) << each.what << ": told what the screen shows";
    }
}

TEST(RasterBudgets, CountArtThatWaitsForItsTurnOnceAndForgetTheCountOnceItIsMade) {
    // A slow tile with no time for it waits, and its count is kept for the next frame, which takes the count from
    // there: told that it counts for nothing, that frame makes it as a little art. Once made, it is forgotten, and the
    // tile scaled is other art, counted afresh; art being made elsewhere is not counted at all.
    constexpr double DEAR = 1e-4;
    render::BandPool bands(3);
    render::RasterCache cache;
    double rate = DEAR;
    std::unordered_map<std::uint64_t, double> counted;
    std::unordered_set<std::uint64_t> elsewhere;
    const auto frame = [&](const Placed& art) {
        render::Painter painter(cache, {0, 0, 800, 800}, 1, false, &bands);
        painter.limitRasters({.costMadeAnyway = PaintCost::ofPlainRaster(512 * 512),
                              .msMadeAnyway = 1,
                              .msPerCost = &rate,
                              .madeElsewhere = &elsewhere,
                              .counted = &counted});
        EXPECT_EQ(painter.compose(art).size(), 1U);
        return painter.unmade();
    };
    const Placed tile = plainTile();
    EXPECT_EQ(frame(tile).size(), 1U);
    ASSERT_EQ(counted.size(), 1U);
    const auto [key, count] = *counted.begin();
    EXPECT_GT(count, 0);
    counted[key] = 0;
    EXPECT_TRUE(frame(tile).empty()) << "made by the count kept";
    EXPECT_TRUE(counted.empty());

    Placed moved = tile;
    moved.matrix = Matrix::scaling(1.5, 1.5);
    EXPECT_EQ(frame(moved).size(), 1U);
    ASSERT_EQ(counted.size(), 1U);
    EXPECT_NE(counted.begin()->first, key);
    EXPECT_GT(counted.begin()->second, 0);
    elsewhere.insert(counted.begin()->first);
    EXPECT_EQ(frame(moved).size(), 1U);
    EXPECT_TRUE(counted.empty()) << "what is made elsewhere is neither counted nor kept";
}

} // namespace
} // namespace solvenna::test
