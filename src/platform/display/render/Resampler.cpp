#include "platform/display/render/Resampler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace solvenna::render {

namespace {

constexpr int FRACTION_BITS = 16;
constexpr double ONE = 1 << FRACTION_BITS;
/// Source coordinates must fit 32 bits with their fraction.
constexpr double LARGEST_STEP = 4096;
constexpr int BATCH = 4;
/// A row of the target crosses a turned source along a slant, through as many of its rows as it has pixels: too many
/// of them, and of the pages that they lie on, to stay in cache until the row below reads them again. Painted in
/// columns this wide, each column's rows read the same few rows of the source over and over.
constexpr int TURNED_COLUMN = 256;

/// Four pixels, and the same bits as eight lanes that each have room for a channel times a weight.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

/// Four pixels with each channel in a lane of its own.
struct Channels {
    Lanes blueAndRed;
    Lanes greenAndAlpha;

    static Channels of(Pixels pixels) {
        return {std::bit_cast<Lanes>(pixels) & 0xFF, std::bit_cast<Lanes>(pixels) >> 8};
    }
    [[nodiscard]] Pixels pack() const { return std::bit_cast<Pixels>(blueAndRed | greenAndAlpha << 8); }
    /// Weights run from 0 to 256.
    [[nodiscard]] Channels scaled(Lanes weight) const {
        return {blueAndRed * weight >> 8, greenAndAlpha * weight >> 8};
    }
    [[nodiscard]] Channels towards(const Channels& other, Lanes weight) const {
        const Lanes rest = 256 - weight;
        return {(blueAndRed * rest + other.blueAndRed * weight) >> 8,
                (greenAndAlpha * rest + other.greenAndAlpha * weight) >> 8};
    }
    [[nodiscard]] Channels plus(const Channels& other) const {
        const auto saturate = [](Lanes sum) { return (sum | -(sum >> 8)) & 0xFF; };
        return {saturate(blueAndRed + other.blueAndRed), saturate(greenAndAlpha + other.greenAndAlpha)};
    }
};

/// Each pixel's number in both of its lanes.
Lanes spread(Pixels numbers) {
    return std::bit_cast<Lanes>(numbers | numbers << 16);
}

/// The pixels around four sample points.
struct Corners {
    Pixels topLeft;
    Pixels topRight;
    Pixels bottomLeft;
    Pixels bottomRight;
};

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

class RowResampler {
public:
    RowResampler(const Surface& source, const Matrix& toSource, double alpha, bool additive, const ClearBlocks* clear)
        : clear_(clear && !clear->isEmpty() ? clear : nullptr),
          pixels_(source.row(0)),
          width_(source.width()),
          height_(source.height()),
          toSource_(toSource),
          stepU_(static_cast<int>(std::lround(toSource.a * ONE))),
          stepV_(static_cast<int>(std::lround(toSource.b * ONE))),
          alpha_(Lanes{} + static_cast<std::uint16_t>(std::lround(alpha * 256))),
          additive_(additive) {}

    void paint(std::uint32_t* row, int y, int left, int right) const {
        const Point start = toSource_.apply(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
        double from = left;
        double to = right;
        narrow(start.x, toSource_.a, -1, width_, from, to);
        narrow(start.y, toSource_.b, -1, height_, from, to);
        if (!(from < to))
            return;

        int x = static_cast<int>(from);
        const int end = static_cast<int>(to);
        // Stepped from the row's own start, so that a pixel comes out the same wherever the part painted begins.
        auto u = static_cast<int>(std::llround(start.x * ONE) + std::int64_t{stepU_} * x);
        auto v = static_cast<int>(std::llround(start.y * ONE) + std::int64_t{stepV_} * x);
        for (; x + BATCH <= end; x += BATCH, u += BATCH * stepU_, v += BATCH * stepV_)
            paintBatch(row + x, u, v);
        if (x < end) {
            std::array<std::uint32_t, BATCH> tail{};
            std::copy(row + x, row + end, tail.begin());
            paintBatch(tail.data(), u, v);
            std::copy_n(tail.begin(), end - x, row + x);
        }
    }

private:
    [[gnu::always_inline]] void paintBatch(std::uint32_t* target, int u, int v) const {
        const bool inside = isInside(u, v) && isInside(u + (BATCH - 1) * stepU_, v + (BATCH - 1) * stepV_);
        if (inside && clear_ && isClear(u, v))
            return;
        const Corners around = inside ? fetchInside(u, v) : fetchAtEdge(u, v);
        const auto any = std::bit_cast<std::array<std::uint64_t, 2>>(around.topLeft | around.topRight |
                                                                     around.bottomLeft | around.bottomRight);
        if ((any[0] | any[1]) == 0)
            return;

        const auto weights = [](int first, int step) {
            return spread((static_cast<std::uint32_t>(first) + Pixels{0, 1, 2, 3} * static_cast<std::uint32_t>(step)) >>
                              8 &
                          0xFF);
        };
        const Lanes across = weights(u, stepU_);
        const Channels top = Channels::of(around.topLeft).towards(Channels::of(around.topRight), across);
        const Channels bottom = Channels::of(around.bottomLeft).towards(Channels::of(around.bottomRight), across);
        const Channels color = top.towards(bottom, weights(v, stepV_)).scaled(alpha_);

        Pixels below;
        std::memcpy(&below, target, sizeof below);
        Channels backdrop = Channels::of(below);
        if (!additive_)
            backdrop = backdrop.scaled(256 - spread(std::bit_cast<Pixels>(color.greenAndAlpha) >> 16));
        below = color.plus(backdrop).pack();
        std::memcpy(target, &below, sizeof below);
    }

    /// Whether every pixel that the batch samples is clear, so that it would paint nothing.
    [[nodiscard, gnu::always_inline]] bool isClear(int u, int v) const {
        for (int i = 0; i < BATCH; ++i)
            if (!clear_->isClearAround((u + i * stepU_) >> FRACTION_BITS, (v + i * stepV_) >> FRACTION_BITS))
                return false;
        return true;
    }

    [[nodiscard]] bool isInside(int u, int v) const {
        return u >= 0 && v >= 0 && (u >> FRACTION_BITS) < width_ - 1 && (v >> FRACTION_BITS) < height_ - 1;
    }

    [[nodiscard, gnu::always_inline]] Corners fetchInside(int u, int v) const {
        if (stepU_ == 1 << FRACTION_BITS && stepV_ == 0) {
            // Moved by a fraction, or scaled only upright: the four lie side by side in two rows.
            const std::uint32_t* at =
                pixels_ + static_cast<std::ptrdiff_t>(v >> FRACTION_BITS) * width_ + (u >> FRACTION_BITS);
            const auto load = [](const std::uint32_t* from) {
                Pixels pixels;
                std::memcpy(&pixels, from, sizeof pixels);
                return pixels;
            };
            return {load(at), load(at + 1), load(at + width_), load(at + width_ + 1)};
        }
        const auto address = [&](int i) {
            return pixels_ + static_cast<std::ptrdiff_t>((v + i * stepV_) >> FRACTION_BITS) * width_ +
                   ((u + i * stepU_) >> FRACTION_BITS);
        };
        const std::array at{address(0), address(1), address(2), address(3)};
        // Neighbours are read in pairs, which are then sorted into lefts and rights.
        const auto pairs = [](const std::uint32_t* first, const std::uint32_t* second) {
            std::uint64_t one = 0;
            std::uint64_t other = 0;
            std::memcpy(&one, first, sizeof one);
            std::memcpy(&other, second, sizeof other);
            using Pairs = std::uint64_t __attribute__((vector_size(16)));
            return std::bit_cast<Pixels>(Pairs{one, other});
        };
        const Pixels top01 = pairs(at[0], at[1]);
        const Pixels top23 = pairs(at[2], at[3]);
        const Pixels bottom01 = pairs(at[0] + width_, at[1] + width_);
        const Pixels bottom23 = pairs(at[2] + width_, at[3] + width_);
        return {__builtin_shufflevector(top01, top23, 0, 2, 4, 6), __builtin_shufflevector(top01, top23, 1, 3, 5, 7),
                __builtin_shufflevector(bottom01, bottom23, 0, 2, 4, 6),
                __builtin_shufflevector(bottom01, bottom23, 1, 3, 5, 7)};
    }

    [[nodiscard]] Corners fetchAtEdge(int u, int v) const {
        const auto pixel = [this](int x, int y) {
            return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[static_cast<std::ptrdiff_t>(y) * width_ + x]
                                                                 : 0;
        };
        Corners around{};
        for (int i = 0; i < BATCH; ++i) {
            const int x = (u + i * stepU_) >> FRACTION_BITS;
            const int y = (v + i * stepV_) >> FRACTION_BITS;
            around.topLeft[i] = pixel(x, y);
            around.topRight[i] = pixel(x + 1, y);
            around.bottomLeft[i] = pixel(x, y + 1);
            around.bottomRight[i] = pixel(x + 1, y + 1);
        }
        return around;
    }

    const ClearBlocks* clear_;
    const std::uint32_t* pixels_;
    int width_;
    int height_;
    Matrix toSource_;
    int stepU_;
    int stepV_;
    Lanes alpha_;
    bool additive_;
};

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
    if (!anyClear)
        shown_.clear();
}

void resample(const Surface& source, const Matrix& matrix, double alpha, bool additive, Surface& target,
              const PixelRect& clip, const ClearBlocks* clear) {
    const Matrix toSource = matrix.inverted();
    if (!matrix.isInvertible() || toSource.stretch().x > LARGEST_STEP / BATCH)
        return;
    const RowResampler rows(source, toSource, alpha, additive, clear);
    // Each pixel comes out the same wherever the part of its row that is painted begins and ends.
    const int column = matrix.b == 0 && matrix.c == 0 ? clip.width() : TURNED_COLUMN;
    for (int left = clip.left; left < clip.right; left += column)
        for (int y = clip.top; y < clip.bottom; ++y)
            rows.paint(target.row(y), y, left, std::min(left + column, clip.right));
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
