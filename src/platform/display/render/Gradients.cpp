#include "platform/display/render/Gradients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace solvenna::render {

namespace {

/// Below this many pixels the extra surface costs more than Cairo's gradient.
constexpr double LEAST_PIXELS = 64.0 * 64;
/// Colours along the gradient. Neighbours differ by less than a level of a channel for any range of colours.
constexpr int SHADES = 1024;

using Shades = std::array<std::uint32_t, SHADES>;

/// As Cairo does it: the channels and the alpha run straight between the stops, and are multiplied together after.
std::uint32_t shadeAt(const std::vector<GradientStop>& stops, double offset) {
    const auto after = std::ranges::find_if(stops, [offset](const GradientStop& stop) { return stop.offset > offset; });
    const GradientStop& to = after == stops.end() ? stops.back() : *after;
    const GradientStop& from = after == stops.begin() ? stops.front() : *(after - 1);
    const double span = to.offset - from.offset;
    const double share = span > 0 ? std::clamp((offset - from.offset) / span, 0.0, 1.0) : 0;
    const auto mix = [share](std::uint8_t a, std::uint8_t b) { return (a + (b - a) * share) / 255; };
    const double alpha = mix(from.color.a, to.color.a);
    const auto channel = [alpha](double value) { return static_cast<std::uint32_t>(std::lround(value * alpha * 255)); };
    return channel(1) << 24 | channel(mix(from.color.r, to.color.r)) << 16 |
           channel(mix(from.color.g, to.color.g)) << 8 | channel(mix(from.color.b, to.color.b));
}

Shades shadesOf(std::vector<GradientStop> stops) {
    std::ranges::stable_sort(stops, {}, &GradientStop::offset);
    Shades shades{};
    for (int i = 0; i < SHADES; ++i)
        shades[i] = shadeAt(stops, static_cast<double>(i) / (SHADES - 1));
    return shades;
}

/// The shades of the gradients that a thread filled lately. Working out a table takes about as long as shading 10,000
/// pixels, and art fills the same few gradients again and again: every symbol of a kind, every panel of a theme.
class RecentShades {
public:
    const Shades& of(const std::vector<GradientStop>& stops) {
        const auto found = std::ranges::find(recent_, stops, &Entry::stops);
        if (found != recent_.end()) {
            found->lastUse = ++uses_;
            return *found->shades;
        }
        if (recent_.size() < KEPT) {
            recent_.push_back({stops, std::make_unique<Shades>(shadesOf(stops)), ++uses_});
            return *recent_.back().shades;
        }
        Entry& oldest = *std::ranges::min_element(recent_, {}, &Entry::lastUse);
        oldest = {stops, std::make_unique<Shades>(shadesOf(stops)), ++uses_};
        return *oldest.shades;
    }

private:
    static constexpr std::size_t KEPT = 32;

    struct Entry {
        std::vector<GradientStop> stops;
        std::unique_ptr<Shades> shades;
        std::uint64_t lastUse = 0;
    };

    std::vector<Entry> recent_;
    std::uint64_t uses_ = 0;
};

const Shades& shadesFor(const std::vector<GradientStop>& stops) {
    thread_local RecentShades recent;
    return recent.of(stops);
}

/// The device pixels that the fill may touch.
struct DeviceArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

DeviceArea deviceAreaOf(cairo_t* cairo, cairo_surface_t* target) {
    double fillLeft = 0;
    double fillTop = 0;
    double fillRight = 0;
    double fillBottom = 0;
    double clipLeft = 0;
    double clipTop = 0;
    double clipRight = 0;
    double clipBottom = 0;
    // In device space: the path is kept there already. Its points are enough, and far cheaper than its outline.
    cairo_path_extents(cairo, &fillLeft, &fillTop, &fillRight, &fillBottom);
    cairo_clip_extents(cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const double left = std::max({std::floor(fillLeft), std::floor(clipLeft), 0.0});
    const double top = std::max({std::floor(fillTop), std::floor(clipTop), 0.0});
    const double right =
        std::min({std::ceil(fillRight), std::ceil(clipRight), double(cairo_image_surface_get_width(target))});
    const double bottom =
        std::min({std::ceil(fillBottom), std::ceil(clipBottom), double(cairo_image_surface_get_height(target))});
    if (!(right > left && bottom > top))
        return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

/// Where each device pixel's middle falls along the gradient, from 0 to 1 and beyond.
class GradientSpace {
public:
    GradientSpace(const Matrix& toUnit, bool radial) : toUnit_(toUnit), radial_(radial) {}

    void paintRow(std::uint32_t* row, double deviceY, int deviceLeft, int width, const Shades& shades) const {
        const Point start = toUnit_.apply(Point{deviceLeft + 0.5, deviceY + 0.5});
        const auto u = static_cast<float>(start.x);
        const auto v = static_cast<float>(start.y);
        const auto stepU = static_cast<float>(toUnit_.a);
        const auto stepV = static_cast<float>(toUnit_.b);
        constexpr float LAST = SHADES - 1;
        if (radial_) {
            for (int x = 0; x < width; ++x) {
                const float px = u + stepU * static_cast<float>(x);
                const float py = v + stepV * static_cast<float>(x);
                row[x] = shades[indexOf(std::sqrt(px * px + py * py) * LAST)];
            }
        } else if (stepU == 0) {
            // Running straight up or down the screen, as most do, the gradient has one shade for the whole row.
            std::fill_n(row, width, shades[indexOf(u * LAST)]);
        } else {
            for (int x = 0; x < width; ++x)
                row[x] = shades[indexOf((u + stepU * static_cast<float>(x)) * LAST)];
        }
    }

private:
    static int indexOf(float position) {
        constexpr float LAST = SHADES - 1;
        return static_cast<int>(std::min(std::max(position, 0.0F), LAST) + 0.5F);
    }

    Matrix toUnit_;
    bool radial_;
};

/// The shades that a thread keeps for its fills. A larger fill is shaded a strip of rows at a time: memory of its own
/// would be mapped afresh for each fill, its pages faulted in and then taken from every thread again as it goes.
constexpr std::size_t KEPT_PIXELS = std::size_t{256} * 1024;

std::uint32_t* shadingMemory() {
    thread_local const std::unique_ptr<std::uint32_t[]> kept =
        std::make_unique_for_overwrite<std::uint32_t[]>(KEPT_PIXELS);
    return kept.get();
}

struct PathDestroy {
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

} // namespace

bool fillWithGradient(cairo_t* cairo, const Paint& paint) {
    cairo_surface_t* target = cairo_get_group_target(cairo);
    if (paint.kind == Paint::Kind::Solid || paint.stops.empty() ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE || !paint.matrix.isInvertible())
        return false;
    cairo_matrix_t user{};
    cairo_get_matrix(cairo, &user);
    const Matrix toDevice{user.xx, user.yx, user.xy, user.yy, user.x0, user.y0};
    if (!toDevice.isInvertible())
        return false;

    cairo_identity_matrix(cairo);
    const DeviceArea area = deviceAreaOf(cairo, target);
    // Judged by the whole fill rather than what the clip leaves of it, so that a raster made in bands shades each of
    // them as the whole raster would be shaded.
    double fillLeft = 0;
    double fillTop = 0;
    double fillRight = 0;
    double fillBottom = 0;
    cairo_path_extents(cairo, &fillLeft, &fillTop, &fillRight, &fillBottom);
    if (area.width <= 0 || area.height <= 0 || (fillRight - fillLeft) * (fillBottom - fillTop) < LEAST_PIXELS) {
        cairo_set_matrix(cairo, &user);
        return false;
    }

    const Shades& shades = shadesFor(paint.stops);
    const GradientSpace space(toDevice.inverted().then(paint.matrix.inverted()), paint.kind == Paint::Kind::Radial);
    std::uint32_t* const memory = shadingMemory();
    const int rowsAtOnce = static_cast<int>(KEPT_PIXELS / static_cast<std::size_t>(area.width));
    // Each strip is clipped to its own rows, which takes the path, so the path is put back after.
    const std::unique_ptr<cairo_path_t, PathDestroy> path(rowsAtOnce < area.height ? cairo_copy_path(cairo) : nullptr);
    for (int top = 0; top < area.height; top += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, area.height - top);
        for (int y = 0; y < rows; ++y)
            space.paintRow(memory + static_cast<std::ptrdiff_t>(y) * area.width, area.top + top + y, area.left,
                           area.width, shades);
        const std::unique_ptr<cairo_surface_t, SurfaceDestroy> shaded(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(memory), CAIRO_FORMAT_ARGB32, area.width, rows, area.width * 4));
        if (path) {
            cairo_save(cairo);
            cairo_new_path(cairo);
            cairo_rectangle(cairo, area.left, area.top + top, area.width, rows);
            cairo_clip(cairo);
            cairo_append_path(cairo, path.get());
        }
        cairo_set_source_surface(cairo, shaded.get(), area.left, area.top + top);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
        cairo_fill_preserve(cairo);
        // The memory is used again, so nothing may keep the surface.
        cairo_set_source_rgba(cairo, 0, 0, 0, 0);
        if (path)
            cairo_restore(cairo);
    }
    if (path) {
        cairo_new_path(cairo);
        cairo_append_path(cairo, path.get());
    }
    cairo_set_matrix(cairo, &user);
    return true;
}

} // namespace solvenna::render
