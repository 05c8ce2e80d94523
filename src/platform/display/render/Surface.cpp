/*
 * Makes, inspects and hashes the pixel blocks that the renderer paints into, and sets up Cairo to
 * draw on them. Cairo and the code here write the same memory: a surface owns its Cairo image, and
 * `pixels_` points into that image's data. Views share the pixels but not the Cairo object. The
 * rectangle functions turn fractional coordinates into whole pixels, held within a range that an
 * int can add up, and cut overlapping areas into separate ones.
 */
#include "platform/display/render/Surface.h"

#include "platform/core/Error.h"
#include "platform/display/render/Signature.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace solvenna::render {

namespace {

// Limits the area, not the sides: 16384 by 4096 just passes. At four bytes a pixel that is 256
// MiB.
constexpr double MOST_PIXELS = 8192.0 * 8192;
/// Far beyond any screen, and small enough for sums of coordinates to fit an int.
constexpr double FARTHEST = 1 << 24;

// Clamping comes before the cast, since casting a double that an int cannot hold is undefined;
// not-a-number would pass through the clamp, so it becomes 0. The cast cuts off fractions, hence
// callers round first.
int toPixel(double coordinate) {
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(coordinate, -FARTHEST, FARTHEST));
}

} // namespace

void keepRastersOffTheHeap() {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LEAST_MAPPED_BYTES));
}

// Cuts the parts into horizontal slabs at every top and bottom edge. For {0, 0, 10, 10} and {5, 5,
// 15, 15} the edges are 0, 5, 10 and 15, and the result is {0, 0, 10, 5}, {0, 5, 15, 10} and {5,
// 10, 15, 15}.
std::vector<PixelRect> withoutOverlaps(std::vector<PixelRect> parts) {
    // Most of them lie within a few others, often within one the size of the screen: those go first.
    std::ranges::sort(parts, std::greater{}, &PixelRect::area);
    // Going from large to small, a part can only lie within one already kept. An equal part counts
    // as contained, so duplicates go too.
    std::vector<PixelRect> outer;
    for (const PixelRect& part : parts)
        if (!part.isEmpty() &&
            std::ranges::none_of(outer, [&](const PixelRect& other) { return other.contains(part); }))
            outer.push_back(part);
    parts = std::move(outer);
    std::vector<int> edges;
    for (const PixelRect& part : parts) {
        edges.push_back(part.top);
        edges.push_back(part.bottom);
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::ranges::sort(parts, {}, &PixelRect::top);

    // Each slab between two edges holds the same spans in all its rows; a slab whose spans are those of the one above
    // it makes the rectangles above it taller.
    std::vector<PixelRect> disjoint;
    std::vector<PixelRect> above;
    // These point into `parts`, which must not be sorted or resized from here on.
    std::vector<const PixelRect*> active;
    std::vector<std::pair<int, int>> spans;
    auto next = parts.begin();
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
        const int top = edges[edge];
        const int bottom = edges[edge + 1];
        // As every top and bottom is an edge, a part that remains active spans the whole height of
        // the slab.
        std::erase_if(active, [top](const PixelRect* part) { return part->bottom <= top; });
        for (; next != parts.end() && next->top <= top; ++next)
            active.push_back(&*next);
        spans.clear();
        for (const PixelRect* part : active)
            spans.emplace_back(part->left, part->right);
        std::ranges::sort(spans);
        std::vector<PixelRect> slab;
        // Spans that merely touch are joined as well: 0 to 5 and 5 to 9 become 0 to 9.
        for (const auto& [left, right] : spans)
            if (!slab.empty() && left <= slab.back().right)
                slab.back().right = std::max(slab.back().right, right);
            else
                slab.push_back({left, top, right, bottom});
        const bool continues = slab.size() == above.size() && !above.empty() && above.front().bottom == top &&
                               std::ranges::equal(slab, above, [](const PixelRect& one, const PixelRect& other) {
                                   return one.left == other.left && one.right == other.right;
                               });
        if (continues) {
            for (PixelRect& part : above)
                part.bottom = bottom;
            continue;
        }
        // A gap between parts gives an empty slab, which moves the rectangles above it out and
        // lets nothing below continue them.
        disjoint.insert(disjoint.end(), above.begin(), above.end());
        above = std::move(slab);
    }
    // The last slabs are still held back in `above`, waiting for a continuation.
    disjoint.insert(disjoint.end(), above.begin(), above.end());
    return disjoint;
}

PixelRect PixelRect::around(const Rect& rect) {
    const Rect whole = rect.roundedOut();
    return {toPixel(whole.left()), toPixel(whole.top()), toPixel(whole.right()), toPixel(whole.bottom())};
}

PixelRect PixelRect::nearest(const Rect& rect) {
    // Both edges round alike, 2.4 to 2 and 2.5 to 3, so rectangles that share an edge neither
    // overlap nor leave a gap.
    const auto round = [](double coordinate) { return toPixel(std::floor(coordinate + 0.5)); };
    return {round(rect.left()), round(rect.top()), round(rect.right()), round(rect.bottom())};
}

Surface::Surface(int width, int height) : width_(width), height_(height) {
    // The area is worked out in doubles, so large sides cannot overflow it.
    if (area().area() <= MOST_PIXELS)
        surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (!surface_ || cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("cannot make a surface of {} by {} pixels", width, height));
    // `row` steps by the width alone, which holds because Cairo adds no padding to rows of
    // four-byte pixels.
    pixels_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    // Otherwise Cairo takes it to be still clear after we have written pixels ourselves.
    cairo_surface_mark_dirty(surface_.get());
}

void Surface::prepareRows([[maybe_unused]] int top, [[maybe_unused]] int bottom) {
#ifdef MADV_POPULATE_WRITE
    // A system older than the request refuses it every time; the pages are then found as they are painted.
    static std::atomic<bool> refused = false;
    top = std::max(top, 0);
    bottom = std::min(bottom, height_);
    const std::size_t bytes = static_cast<std::size_t>(std::max(bottom - top, 0)) * width_ * sizeof(std::uint32_t);
    if (size() * sizeof(std::uint32_t) < LEAST_MAPPED_BYTES || bytes == 0 || refused.load(std::memory_order_relaxed))
        return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The request must start on a page boundary, so the start moves back and the length grows by
    // as much: with pages of 4096 bytes, 10000 becomes 8192 and 1808 bytes are added. Populating
    // leaves the contents of a page alone, so rows that share it keep their pixels.
    const auto first = reinterpret_cast<std::uintptr_t>(row(top));
    const auto start = first & ~(page - 1);
    if (madvise(reinterpret_cast<void*>(start), first + bytes - start, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
        refused.store(true, std::memory_order_relaxed);
#endif
}

// Cairo does not free data handed to it, so destroying a view leaves the pixels to the original.
Surface::Surface(const Surface& original, Viewing)
    : width_(original.width_),
      height_(original.height_),
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(original.pixels_),
                                                   CAIRO_FORMAT_ARGB32, width_, height_,
                                                   cairo_image_surface_get_stride(original.cairo()))),
      pixels_(original.pixels_) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("cannot view a surface of {} by {} pixels", width_, height_));
}

Surface Surface::view() const {
    return {*this, Viewing{}};
}

// Replaces pixels without blending or clipping: the part must lie within the surface, and the
// pixel must be premultiplied already.
void Surface::fill(const PixelRect& part, std::uint32_t pixel) {
    for (int y = part.top; y < part.bottom; ++y)
        std::fill_n(row(y) + part.left, part.width(), pixel);
}

PixelRect Surface::inkedArea() const {
    PixelRect inked;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* line = row(y);
        int left = 0;
        int right = width_;
        // Each row is searched inwards from both ends; a clear row ends with the two meeting and
        // adds nothing. A wholly clear surface gives an empty rectangle.
        while (left < right && line[left] >> 24 == 0)
            ++left;
        while (left < right && line[right - 1] >> 24 == 0)
            --right;
        if (left < right)
            inked = inked.united({left, y, right, y + 1});
    }
    return inked;
}

bool Surface::isOpaque(const PixelRect& part) const {
    for (int y = part.top; y < part.bottom; ++y) {
        const std::uint32_t* line = row(y);
        // Any alpha below 255 lacks some bit and so clears it here: 0xFF and 0x80 leave 0x80. An
        // empty part counts as opaque.
        std::uint32_t common = ~0U;
        for (int x = part.left; x < part.right; ++x)
            common &= line[x];
        if (common >> 24 != 0xFF)
            return false;
    }
    return true;
}

std::optional<std::uint32_t> Surface::soleColor() const {
    if (width_ == 0 || height_ == 0)
        return std::nullopt;
    const std::uint32_t first = pixels_[0];
    // A row at a time, so that art of more than one colour is mostly told by its first row.
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* line = row(y);
        std::uint32_t differs = 0;
        for (int x = 0; x < width_; ++x)
            differs |= line[x] ^ first;
        if (differs != 0)
            return std::nullopt;
    }
    return first;
}

std::uint64_t Surface::contentSignature() const {
    // The width tells apart equal bytes laid out as 2 by 8 and as 4 by 4.
    return signatureOf(width_, std::string_view(reinterpret_cast<const char*>(pixels_), pixels().size_bytes()));
}

Context::Context() {
    cairo_surface_t* unbounded = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_ = cairo_create(unbounded);
    // The context holds its own reference, so the recording surface lives until the context goes.
    cairo_surface_destroy(unbounded);
}

Context::Context(Surface& target, const PixelRect& clip, const Matrix& matrix) : Context(target) {
    // The clip is in target pixels, so it has to be set before the matrix, which would otherwise
    // transform it.
    cairo_rectangle(cairo_, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(cairo_);
    const cairo_matrix_t transform = toCairo(matrix);
    cairo_set_matrix(cairo_, &transform);
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

std::uint32_t premultiplied(Color color) {
    const std::uint32_t alpha = color.a;
    // Rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(color.r) << 16 | scaled(color.g) << 8 | scaled(color.b);
}

Color unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        // Premultiplying loses precision, so 100 at alpha 128 comes back as 199, not 200. The
        // limit catches a channel greater than its alpha, which would exceed 255, and a clear
        // pixel gives 0 rather than a division by zero.
        return static_cast<std::uint8_t>(alpha ? std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U)
                                               : 0);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace solvenna::render
