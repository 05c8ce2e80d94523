// A block of premultiplied 0xAARRGGBB pixels, and a Cairo context that draws into one.
#pragma once

#include "platform/display/Geometry.h"

#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace solvenna::render {

/// Whole pixels; the right and bottom edges lie outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels that a rectangle touches.
    [[nodiscard]] static PixelRect around(const Rect& rect);
    /// The pixels whose middles it holds.
    [[nodiscard]] static PixelRect nearest(const Rect& rect);

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] bool isEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] double area() const { return toRect().area(); }
    [[nodiscard]] Rect toRect() const { return Rect::fromEdges(left, top, right, bottom); }
    [[nodiscard]] bool contains(const PixelRect& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    [[nodiscard]] PixelRect intersected(const PixelRect& r) const {
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
    }
    [[nodiscard]] PixelRect united(const PixelRect& r) const {
        if (isEmpty() || r.isEmpty())
            return isEmpty() ? r : *this;
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right), std::max(bottom, r.bottom)};
    }
    [[nodiscard]] PixelRect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The pixels that the parts cover, as rectangles that do not overlap: few, where the parts lie within one another.
[[nodiscard]] std::vector<PixelRect> withoutOverlaps(std::vector<PixelRect> parts);

/// The pixels of a surface of at least this many bytes lie in pages of their own, fresh from the system, once
/// `keepRastersOffTheHeap` has had the allocator map them so. It lies low enough for the art of a button or a symbol,
/// 128 pixels square: a game's many of them, freed among the small blocks of what stays, would leave the heap in holes
/// that a trim cannot hand back. Blocks this large are made a few times a second, so mapping them costs nothing that
/// shows.
inline constexpr std::size_t LEAST_MAPPED_BYTES = 64 * 1024;

/// Rasters are large, many threads make them and another frees them, in no order. Taken from the heap they leave holes
/// that the process keeps, and by default the allocator moves its threshold up to the largest block freed, so that
/// after a while every raster comes from the heap. A fixed threshold maps each one apart and returns it when it goes.
/// It holds for the whole process, and the first `Renderer` made sets it.
void keepRastersOffTheHeap();

class Surface {
public:
    /// Transparent. Throws when it would be unreasonably large.
    Surface(int width, int height);

    /// Another Cairo surface over the same pixels, which must outlive it. Cairo counts the users of a surface's pixel
    /// image without a lock, so whatever may paint beside another thread paints from and into views of its own.
    [[nodiscard]] Surface view() const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] PixelRect area() const { return {0, 0, width_, height_}; }
    [[nodiscard]] std::span<std::uint32_t> pixels() { return {pixels_, size()}; }
    [[nodiscard]] std::span<const std::uint32_t> pixels() const { return {pixels_, size()}; }
    [[nodiscard]] std::uint32_t* row(int y) { return pixels_ + static_cast<std::ptrdiff_t>(y) * width_; }
    [[nodiscard]] const std::uint32_t* row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * width_; }
    [[nodiscard]] cairo_surface_t* cairo() const { return surface_.get(); }

    void fill(const PixelRect& part, std::uint32_t pixel);
    /// Has the system give these rows' pixels pages of their own before they are painted, as the thread that is to
    /// paint them. A new surface's pages are not there until touched, and art laid over a clear one reads each page
    /// before writing it: the read maps the system's shared page of zeros, and the write then swaps it for one of the
    /// surface's own, which has every core that runs one of our threads drop the old mapping while the threads that
    /// paint the other rows queue for the same lock. Pages asked for beforehand cost their allocation alone. Only the
    /// pixels of a surface of `LEAST_MAPPED_BYTES` or more are asked for; nothing is where the system has no way to
    /// be asked, or has refused once.
    void prepareRows(int top, int bottom);
    /// Around every pixel whose alpha is not 0.
    [[nodiscard]] PixelRect inkedArea() const;
    [[nodiscard]] bool isOpaque(const PixelRect& part) const;
    /// The pixel that every one of its pixels is, if they are all alike, as those of a shade laid over the screen are.
    [[nodiscard]] std::optional<std::uint32_t> soleColor() const;
    [[nodiscard]] std::uint64_t contentSignature() const;

private:
    struct Viewing {};
    Surface(const Surface& original, Viewing);

    struct Destroy {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };

    [[nodiscard]] std::size_t size() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, Destroy> surface_;
    std::uint32_t* pixels_ = nullptr;
};

class Context {
public:
    /// For working with paths: it has no pixels, and no edges at which Cairo would drop glyphs.
    Context();
    explicit Context(Surface& target) : cairo_(cairo_create(target.cairo())) {}
    /// Draws only within `clip`, through `matrix`.
    Context(Surface& target, const PixelRect& clip, const Matrix& matrix);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() { cairo_destroy(cairo_); }

    operator cairo_t*() const { return cairo_; } // NOLINT(google-explicit-constructor)

private:
    cairo_t* cairo_;
};

[[nodiscard]] cairo_matrix_t toCairo(const Matrix& matrix);
[[nodiscard]] std::uint32_t premultiplied(Color color);
[[nodiscard]] Color unpremultiplied(std::uint32_t pixel);

} // namespace solvenna::render
