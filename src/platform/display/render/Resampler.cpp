#include "platform/display/render/Resampler.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Where the processor may have vectors twice as wide as those that every one of its kind has, a batch of eight pixels
// is resampled at a time when it has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WITH_EIGHT_AT_A_TIME 1
#else
#define WITH_EIGHT_AT_A_TIME 0
#endif

namespace solvenna::render {

namespace {

constexpr int FRACTION_BITS = 16;
constexpr double ONE = 1 << FRACTION_BITS;
/// Source coordinates must fit 32 bits with their fraction.
constexpr double LARGEST_STEP = 4096;
/// A row of the target crosses a turned source along a slant, through as many of its rows as it has pixels: too many
/// of them, and of the pages that they lie on, to stay in cache until the row below reads them again. Painted in
/// columns this wide, each column's rows read the same few rows of the source over and over. Each row of a column is
/// also a run of the screen's memory begun afresh, away from the one above it, which costs more than what the cache
/// keeps when the columns are narrower.
constexpr int TURNED_COLUMN = 512;

/// Narrows `from`..`to` to the x for which start + step * x lies in low..high.
void narrow(double start, double step, double low, double high, double& from, double& to) {
    if (step == 0) {
        to = start >= low && start <= high ? to : from;
        return;
    }
    const double atLow = (low - start) / step;
    const double atHigh = (high - start) / step;
    from = std::max(from, std::min(atLow, atHigh));
    to = std::min(to, std::max(atLow, atHigh) + 1);
}

/// Narrows `from`..`to` to the x for which start + step * x lies within `radius` of `middle`, and a pixel more each
/// way.
void narrowToCircle(Point start, Point step, Point middle, double radius, double& from, double& to) {
    const Point offset = start - middle;
    const double a = step.x * step.x + step.y * step.y;
    const double b = 2 * (offset.x * step.x + offset.y * step.y);
    const double c = offset.x * offset.x + offset.y * offset.y - radius * radius;
    const double discriminant = b * b - 4 * a * c;
    if (a <= 0 || discriminant < 0) {
        to = from;
        return;
    }
    const double root = std::sqrt(discriminant);
    from = std::max(from, (-b - root) / (2 * a) - 1);
    to = std::min(to, (-b + root) / (2 * a) + 2);
}

/// Clear blocks are looked up for each batch only where at least one in this many within their reach is clear: a batch
/// over art that is solid would look up its blocks for nothing.
constexpr int LEAST_CLEAR_SHARE_LOOKED_UP = 16;

} // namespace

namespace {
namespace fourAtATime {
constexpr int BATCH = 4;
#define LEFTS 0, 2, 4, 6
#define RIGHTS 1, 3, 5, 7
#define IN_WIDE_LANES 0
#include "platform/display/render/ResampledRows.inc"
#undef LEFTS
#undef RIGHTS
#undef IN_WIDE_LANES
} // namespace fourAtATime
} // namespace

#if WITH_EIGHT_AT_A_TIME
#pragma GCC push_options
#pragma GCC target("avx2")
namespace {
namespace eightAtATime {
constexpr int BATCH = 8;
#define LEFTS 0, 2, 4, 6, 8, 10, 12, 14
#define RIGHTS 1, 3, 5, 7, 9, 11, 13, 15
#define IN_WIDE_LANES 1
#include "platform/display/render/ResampledRows.inc"
#undef LEFTS
#undef RIGHTS
#undef IN_WIDE_LANES
} // namespace eightAtATime
} // namespace
#pragma GCC pop_options
#endif

namespace {

std::atomic<bool> eightAllowed = true;

} // namespace

ClearBlocks::ClearBlocks(const Surface& surface) {
    constexpr int SIDE = 1 << SIDE_BITS;
    const int columns = (surface.width() + SIDE - 1) >> SIDE_BITS;
    const int rows = (surface.height() + SIDE - 1) >> SIDE_BITS;
    // Whether each block holds anything, with a clear row and column beyond the last.
    std::vector<std::uint8_t> holds(static_cast<std::size_t>(columns + 1) * (rows + 1), 0);
    const auto at = [&](int row, int column) -> std::uint8_t& {
        return holds[static_cast<std::size_t>(row) * (columns + 1) + column];
    };
    for (int y = 0; y < surface.height(); ++y) {
        const std::uint32_t* line = surface.row(y);
        for (int column = 0; column < columns; ++column) {
            std::uint32_t seen = 0;
            for (int x = column * SIDE; x < std::min(column * SIDE + SIDE, surface.width()); ++x)
                seen |= line[x];
            at(y >> SIDE_BITS, column) |= seen != 0 ? 1 : 0;
        }
    }
    // A sample reads the pixels right of it and below it too, which may lie in the next blocks.
    shown_.assign(static_cast<std::size_t>(columns) * rows, 0);
    columns_ = static_cast<std::size_t>(columns);
    bool anyClear = false;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const bool shown =
                (at(row, column) | at(row, column + 1) | at(row + 1, column) | at(row + 1, column + 1)) != 0;
            shown_[static_cast<std::size_t>(row) * columns + column] = shown ? 1 : 0;
            anyClear = anyClear || !shown;
        }
    if (!anyClear) {
        shown_.clear();
        return;
    }
    // A sample that reads a pixel lies within a diagonal of its middle.
    const double middleX = surface.width() / 2.0 - 0.5;
    const double middleY = surface.height() / 2.0 - 0.5;
    const auto farthest = [](int first, int last, double middle) {
        return std::max(std::abs(first - middle), std::abs(last - middle));
    };
    const auto squared = [](double x, double y) { return x * x + y * y; };
    double farthestSquared = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (at(row, column) != 0)
                farthestSquared = std::max(
                    farthestSquared,
                    squared(farthest(column * SIDE, std::min(column * SIDE + SIDE, surface.width()) - 1, middleX),
                            farthest(row * SIDE, std::min(row * SIDE + SIDE, surface.height()) - 1, middleY)));
    reach_ = std::sqrt(farthestSquared);
    // Judged well within the reach, which the corners of the blocks at the edge of round art lie a good deal beyond.
    const double inner = std::max(reach_ - 2 * SIDE, 0.0);
    int within = 0;
    int clearWithin = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (squared((column + 0.5) * SIDE - middleX, (row + 0.5) * SIDE - middleY) <= inner * inner) {
                ++within;
                clearWithin += shown_[static_cast<std::size_t>(row) * columns + column] == 0 ? 1 : 0;
            }
    worthLookingUp_ = within == 0 || clearWithin * LEAST_CLEAR_SHARE_LOOKED_UP >= within;
}

void resample(const Surface& source, const Matrix& matrix, double alpha, bool additive, Surface& target,
              const PixelRect& clip, const ClearBlocks* clear) {
    const Matrix toSource = matrix.inverted();
    const double stretch = toSource.stretch().x;
    if (!matrix.isInvertible() || stretch > LARGEST_STEP / fourAtATime::BATCH)
        return;
    // Each pixel comes out the same wherever the part of its row that is painted begins and ends, and however many
    // pixels are painted at a time.
    const int column = matrix.b == 0 && matrix.c == 0 ? clip.width() : TURNED_COLUMN;
#if WITH_EIGHT_AT_A_TIME
    static const bool eightAtOnce = __builtin_cpu_supports("avx2");
    if (eightAtOnce && eightAllowed && stretch <= LARGEST_STEP / eightAtATime::BATCH) {
        eightAtATime::paintRows(source, toSource, alpha, additive, clear, target, clip, column);
        return;
    }
#endif
    fourAtATime::paintRows(source, toSource, alpha, additive, clear, target, clip, column);
}

void resampleEightAtATime(bool allowed) {
    eightAllowed = allowed;
}

double farthestShown(const Surface& source) {
    const Point middle{source.width() / 2.0, source.height() / 2.0};
    double farthest = -1;
    const auto reach = [&](int x, int y) {
        farthest = std::max(farthest, std::hypot(x + 0.5 - middle.x, y + 0.5 - middle.y));
    };
    // The farthest pixel of a row lies at one of its ends, so that each row is read only up to its first and last.
    for (int y = 0; y < source.height(); ++y) {
        const std::uint32_t* line = source.row(y);
        int left = 0;
        while (left < source.width() && line[left] == 0)
            ++left;
        if (left == source.width())
            continue;
        int right = source.width() - 1;
        while (line[right] == 0)
            --right;
        reach(left, y);
        reach(right, y);
    }
    return farthest;
}

PixelRect resampledReach(const Surface& source, const Matrix& matrix, double farthest) {
    if (farthest < 0)
        return {};
    // A sample takes the four pixels around it, whose middles lie within a diagonal of it, less than two pixels with
    // what the fixed point of its steps gathers over a row; and a length in the source grows by at most the matrix's
    // larger singular value.
    const double squares = matrix.a * matrix.a + matrix.b * matrix.b + matrix.c * matrix.c + matrix.d * matrix.d;
    const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
    const double stretch =
        std::sqrt((squares + std::sqrt(std::max(squares * squares - 4 * determinant * determinant, 0.0))) / 2);
    // A target pixel is changed when its middle comes that close; its square lies half a pixel further at most.
    const double radius = (farthest + 2) * stretch + 1;
    const Point middle = matrix.apply(Point{source.width() / 2.0, source.height() / 2.0});
    return PixelRect::around(
        Rect::fromEdges(middle.x - radius, middle.y - radius, middle.x + radius, middle.y + radius));
}

} // namespace solvenna::render
