#include "platform/display/render/BlurredChannel.h"

#include <cmath>

namespace solvenna::render {

namespace {

/// A grid whose cells are no more than this share of the deviation loses nothing that shows.
constexpr double CELLS_PER_DEVIATION = 1.6;
constexpr double LARGEST_DEVIATION = 1000;

/// Half of a Gaussian bell, from its middle outwards.
std::vector<float> bell(double deviation, int radius) {
    std::vector<float> weights{1};
    double sum = 1;
    for (int i = 1; i <= radius; ++i) {
        weights.push_back(static_cast<float>(std::exp(-i * i / (2 * deviation * deviation))));
        sum += 2 * weights.back();
    }
    for (float& weight : weights)
        weight /= static_cast<float>(sum);
    return weights;
}

/// Cells of the padded copy that a painting thread keeps for its next blur: those of a reel's strip, say.
constexpr std::size_t LARGEST_KEPT_CELLS = std::size_t{1} << 18;

/// Blurs the cells from `begin` to before `end` along the direction in which neighbours lie `stride` apart, reading
/// those around them as they were. The margins keep rows from bleeding into each other.
void convolve(std::vector<float>& cells, std::ptrdiff_t stride, const std::vector<float>& weights, std::ptrdiff_t begin,
              std::ptrdiff_t end) {
    // Along an axis without a blur the bell is a single weight of 1.
    if (weights.size() == 1 || begin >= end)
        return;
    constexpr std::ptrdiff_t BLOCK = 2048;
    const std::ptrdiff_t count = end - begin;
    const std::ptrdiff_t padding = stride * std::ssize(weights);
    // The cells that the blurred ones read, with what lies beyond the grid clear. Kept from one blur to the next, as a
    // fresh one of this size costs the page faults of a new mapping each time.
    thread_local std::vector<float> padded;
    padded.resize(static_cast<std::size_t>(count + 2 * padding));
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(begin - padding, 0);
    const std::ptrdiff_t to = std::min<std::ptrdiff_t>(end + padding, std::ssize(cells));
    std::fill(padded.begin(), padded.begin() + (from - (begin - padding)), 0.0F);
    std::copy(cells.begin() + from, cells.begin() + to, padded.begin() + (from - (begin - padding)));
    std::fill(padded.begin() + (to - (begin - padding)), padded.end(), 0.0F);

    for (std::ptrdiff_t start = 0; start < count; start += BLOCK) {
        const std::ptrdiff_t length = std::min(BLOCK, count - start);
        const float* in = padded.data() + padding + start;
        float* out = cells.data() + begin + start;
        for (std::ptrdiff_t i = 0; i < length; ++i)
            out[i] *= weights.front();
        for (std::ptrdiff_t tap = 1; tap < std::ssize(weights); ++tap) {
            const float weight = weights[static_cast<std::size_t>(tap)];
            for (std::ptrdiff_t i = 0; i < length; ++i)
                out[i] += weight * (in[i - tap * stride] + in[i + tap * stride]);
        }
    }
    // Only a small one is kept, or each thread that paints would hold one as large as the largest blur it made.
    if (padded.capacity() > LARGEST_KEPT_CELLS)
        padded = {};
}

} // namespace

BlurredChannel::Axis::Axis(int pixels, double pixelDeviation) {
    pixelDeviation = std::min(LARGEST_DEVIATION, pixelDeviation);
    step = std::max(1, static_cast<int>(pixelDeviation / CELLS_PER_DEVIATION));
    deviation = pixelDeviation / step;
    margin = static_cast<int>(std::lround(3 * deviation));
    cells = (pixels + step - 1) / step + 2 * margin;
}

BlurredChannel::Rows BlurredChannel::rows(double deviation) {
    const Axis axis(0, deviation);
    // The cells that the bell spans, the two rows that a value lies between, and the cell that a pixel falls in.
    return {(axis.margin + 2) * axis.step, axis.step};
}

BlurredChannel::BlurredChannel(const Surface& surface, int shift, Point deviation, Skips skips, Reading reading)
    : across_(surface.width(), deviation.x),
      down_(surface.height(), deviation.y),
      skips_(skips),
      cells_(static_cast<std::size_t>(across_.cells) * static_cast<std::size_t>(down_.cells)),
      line_(static_cast<std::size_t>(across_.cells) + 2) {
    gather(surface, shift);
    const int top = std::max(reading.top, 0);
    const int bottom = std::min(reading.bottom, surface.height());
    if (top >= bottom)
        return;
    // Down, only the rows of cells that the values are read between, and a row more each way, whatever the rounding of
    // their places; across, those and the rows that they read.
    const double offset = std::abs(reading.offset);
    const auto rows = static_cast<long long>(down_.cells);
    const bool anywhere = offset > surface.height();
    const long long first = anywhere ? 0 : std::clamp(rowAbove(top, -offset) - 1, 0LL, rows);
    const long long last = anywhere ? rows : std::clamp(rowAbove(bottom - 1, offset) + 3, first, rows);
    const std::vector<float> down = bell(down_.deviation, down_.margin);
    const auto reach = static_cast<long long>(down.size());
    const std::ptrdiff_t stride = across_.cells;
    convolve(cells_, 1, bell(across_.deviation, across_.margin), std::max(first - reach, 0LL) * stride,
             std::min(last + reach, rows) * stride);
    convolve(cells_, stride, down, first * stride, last * stride);
}

BlurredChannel::BlurredChannel(const Surface& surface, int shift, Point deviation, Skips skips)
    : BlurredChannel(surface, shift, deviation, skips, Reading{}) {}

long long BlurredChannel::rowAbove(int y, double offset) const {
    const int inCell = y % down_.step;
    const double start = down_.cellAt(inCell + offset);
    return static_cast<long long>(std::floor(start)) + (y - inCell) / down_.step;
}

void BlurredChannel::gather(const Surface& surface, int shift) {
    const float share = 1.0F / 255 / static_cast<float>(across_.step * down_.step);
    const int width = surface.width();
    std::vector<int> columnSums(static_cast<std::size_t>(width + across_.step));
    int* sums = columnSums.data();
    for (int top = 0; top < surface.height(); top += down_.step) {
        std::fill(columnSums.begin(), columnSums.end(), 0);
        for (int y = top; y < std::min(top + down_.step, surface.height()); ++y) {
            const std::uint32_t* row = surface.row(y);
            for (int x = 0; x < width; ++x)
                sums[x] += static_cast<int>(row[x] >> shift & 0xFF);
        }
        float* cell = cells_.data() + static_cast<std::ptrdiff_t>(top / down_.step + down_.margin) * across_.cells +
                      across_.margin;
        const int count = across_.cells - 2 * across_.margin;
        for (int within = 0; within < across_.step; ++within)
            for (int i = 0; i < count; ++i)
                cell[i] += static_cast<float>(sums[i * across_.step + within]) * share;
    }
}

void BlurredChannel::readRow(int y, Point offset, std::vector<float>& values) {
    // First between two rows of cells, into a line with an empty cell at each end; then along that line. The rows and
    // their weights are found from the row's place within its cell, so that they are the same wherever the surface
    // starts on the grid.
    const int inCell = y % down_.step;
    const double start = down_.cellAt(inCell + offset.y);
    const double share = start - std::floor(start);
    const long long above = rowAbove(y, offset.y);
    const int width = static_cast<int>(values.size());
    const int step = across_.step;
    float* out = values.data();

    // Where the columns fall on whole cells, all inside the grid, the step along the line would copy it: the rows of
    // cells go straight into the values, added up as they would be on the line.
    const double firstColumn = across_.cellAt(offset.x);
    if (skips_ == Skips::Identity && step == 1 && firstColumn == std::floor(firstColumn) && firstColumn >= 0 &&
        firstColumn + width <= across_.cells) {
        const auto skip = static_cast<std::ptrdiff_t>(firstColumn);
        std::fill(values.begin(), values.end(), 0.0F);
        for (const long long source : {above, above + 1}) {
            const auto weight = static_cast<float>(source == above ? 1 - share : share);
            if (source < 0 || source >= down_.cells)
                continue;
            const float* cells = cells_.data() + static_cast<std::ptrdiff_t>(source) * across_.cells + skip;
            for (int i = 0; i < width; ++i)
                out[i] += weight * cells[i];
        }
        return;
    }

    float* line = line_.data();
    std::fill(line_.begin(), line_.end(), 0.0F);
    for (const long long source : {above, above + 1}) {
        if (source < 0 || source >= down_.cells)
            continue;
        const auto weight = static_cast<float>(source == above ? 1 - share : share);
        const float* cells = cells_.data() + static_cast<std::ptrdiff_t>(source) * across_.cells;
        for (int i = 0; i < across_.cells; ++i)
            line[i + 1] += weight * cells[i];
    }

    // Pixels that lie a whole cell apart share their weights.
    std::fill(values.begin(), values.end(), 0.0F);
    for (int within = 0; within < std::min(step, width); ++within) {
        const double column = std::clamp<double>(across_.cellAt(within + offset.x) + 1, -width, across_.cells + 1);
        const int first = static_cast<int>(std::floor(column));
        const auto weight = static_cast<float>(column - first);
        const int end = std::min((width - within + step - 1) / step, across_.cells + 1 - first);
        for (int i = std::max(0, -first); i < end; ++i)
            out[within + i * step] = line[first + i] + weight * (line[first + i + 1] - line[first + i]);
    }
}

} // namespace solvenna::render
