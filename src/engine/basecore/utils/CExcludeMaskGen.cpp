#include "engine/basecore/utils/CExcludeMaskGen.h"

#include <set>

namespace solvenna::engine {

namespace {

/// Unlike Rect::contains, all four edges count.
bool touches(const Rect& rect, Point point) {
    return point.x >= rect.left() && point.x <= rect.right() && point.y >= rect.top() && point.y <= rect.bottom();
}

/// The lines that cut the area into cells, each of which lies wholly in a hole or wholly outside all of them.
struct Cuts {
    std::vector<double> xs;
    std::vector<double> ys;
};

Cuts cutsOf(const Rect& area, std::vector<Rect> rects) {
    rects.push_back(area);
    std::set<double> xs;
    std::set<double> ys;
    for (const Rect& rect : rects) {
        for (const Point corner : {rect.topLeft(), rect.bottomRight()}) {
            if (touches(area, corner)) {
                xs.insert(corner.x);
                ys.insert(corner.y);
            }
        }
    }
    return {{xs.begin(), xs.end()}, {ys.begin(), ys.end()}};
}

} // namespace

Ref<Shape> CExcludeMaskGen::GenExcludeMask(const Rect& area, const std::vector<Rect>& holes, std::uint32_t color) {
    const auto [xs, ys] = cutsOf(area, holes);
    Path cells;
    for (std::size_t row = 1; row < ys.size(); ++row) {
        for (std::size_t column = 1; column < xs.size(); ++column) {
            const Rect cell = Rect::fromEdges(xs[column - 1], ys[row - 1], xs[column], ys[row]);
            if (std::none_of(holes.begin(), holes.end(),
                             [&](const Rect& hole) { return touches(hole, cell.center()); }))
                cells.append(Path::rect(cell));
        }
    }
    auto mask = make<Shape>();
    mask->fill(std::move(cells), Color::rgb(color));
    return mask;
}

} // namespace solvenna::engine
