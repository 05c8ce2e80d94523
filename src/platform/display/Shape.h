// Vector art: shared data from a movie, or figures that code draws.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/ShapeData.h"

namespace solvenna {

class Shape : public DisplayObject {
public:
    static constexpr std::string_view KIND = "shape";

    Shape() = default;
    explicit Shape(SharedShapeData data) : data_(std::move(data)) {}
    /// A filled rectangle, as for a shade or a mask: `add<Shape>(area, Color::rgb(0x000000, 0.8))`.
    Shape(const Rect& rect, const Paint& paint) { fillRect(rect, paint); }

    /// Each call paints over what is there.
    Shape& draw(Figure figure);
    Shape& fill(Path path, const Paint& paint);
    Shape& stroke(Path path, const Paint& paint, double width);
    Shape& fillRect(const Rect& rect, const Paint& paint = {}) { return fill(Path::rect(rect), paint); }
    Shape& fillCircle(Point center, double radius, const Paint& paint = {}) {
        return fill(Path::ellipse(center, radius, radius), paint);
    }
    Shape& clear();

    /// Null while it is empty.
    [[nodiscard]] const SharedShapeData& data() const;
    void setData(SharedShapeData data);

protected:
    [[nodiscard]] Rect contentBounds(const Matrix& matrix, Extent extent) const override;
    [[nodiscard]] bool hasArtAt(Point local) const override;
    [[nodiscard]] render::SharedDrawing describeContent() const override;
    [[nodiscard]] bool isInertLeaf() const override;

private:
    mutable SharedShapeData data_;
    /// Drawn since `data_` was made, so that many calls make the data once.
    mutable std::vector<Figure> added_;
};

} // namespace solvenna
