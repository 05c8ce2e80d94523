// The art of a shape: filled and stroked outlines. It never changes, so any number of shapes share one.
#pragma once

#include "platform/display/Path.h"

#include <memory>
#include <optional>
#include <vector>

namespace solvenna {

/// A colour or a gradient. A Color converts to it.
struct Paint {
    enum class Kind : std::uint8_t { Solid, Linear, Radial };

    Paint(Color solid = {}) : color(solid) {} // NOLINT(google-explicit-constructor)

    [[nodiscard]] static Paint linear(Point from, Point to, std::vector<GradientStop> stops);
    [[nodiscard]] static Paint radial(Point center, double radiusX, double radiusY, std::vector<GradientStop> stops);

    [[nodiscard]] Paint transformed(const Matrix& by) const;
    [[nodiscard]] Paint faded(double alpha) const;

    Kind kind = Kind::Solid;
    Color color;
    std::vector<GradientStop> stops;
    /// Places a gradient in the shape. Before it, a linear one runs from (0, 0) to (1, 0) and a radial one fills the
    /// unit circle.
    Matrix matrix;
};

/// Joins and ends are round.
struct Stroke {
    Paint paint{};
    double width = 1;
};

struct Figure {
    Path path{};
    std::optional<Paint> fill{};
    std::optional<Stroke> stroke{};
    bool evenOdd = false; ///< inner outlines are holes, whichever way they run
};

class ShapeData {
public:
    /// The figures are painted in order.
    explicit ShapeData(std::vector<Figure> figures);

    [[nodiscard]] const std::vector<Figure>& figures() const { return figures_; }
    [[nodiscard]] const Rect& bounds() const { return bounds_; }
    [[nodiscard]] const Rect& boundsWithoutStrokes() const { return boundsWithoutStrokes_; }
    /// Fills and strokes count however transparent they are.
    [[nodiscard]] bool contains(Point point) const;
    /// Equal for equal art, so that it is rasterised once.
    [[nodiscard]] std::uint64_t signature() const { return signature_; }

private:
    std::vector<Figure> figures_;
    Rect bounds_;
    Rect boundsWithoutStrokes_;
    std::uint64_t signature_ = 0;
};

using SharedShapeData = std::shared_ptr<const ShapeData>;

} // namespace solvenna
