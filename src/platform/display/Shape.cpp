/*
 * Gathers figures that code draws and joins them into one immutable ShapeData when `data()` is
 * next asked for. Bounds, hit tests and the description go through `data()`, so they take in
 * figures still pending, and each change to the art invalidates the shape.
 */
#include "platform/display/Shape.h"

#include "platform/display/render/Drawing.h"

namespace solvenna {

Shape& Shape::draw(Figure figure) {
    added_.push_back(std::move(figure));
    invalidate();
    return *this;
}

Shape& Shape::fill(Path path, const Paint& paint) {
    return draw({.path = std::move(path), .fill = paint});
}

Shape& Shape::stroke(Path path, const Paint& paint, double width) {
    return draw({.path = std::move(path), .stroke = Stroke{paint, width}});
}

Shape& Shape::clear() {
    setData(nullptr);
    return *this;
}

const SharedShapeData& Shape::data() const {
    if (!added_.empty()) {
        // Earlier figures go in front, so that new ones paint over them. They are copied, since
        // other shapes may share the old data.
        if (data_)
            added_.insert(added_.begin(), data_->figures().begin(), data_->figures().end());
        data_ = std::make_shared<const ShapeData>(std::exchange(added_, {}));
    }
    return data_;
}

void Shape::setData(SharedShapeData data) {
    data_ = std::move(data);
    // Pending figures would otherwise be joined onto the new data.
    added_.clear();
    invalidate();
}

Rect Shape::contentBounds(const Matrix& matrix, Extent extent) const {
    if (!data())
        return matrix.apply(Rect{});
    return matrix.apply(extent == Extent::Fills ? data_->boundsWithoutStrokes() : data_->bounds());
}

bool Shape::hasArtAt(Point local) const {
    return data() && data_->contains(local);
}

render::SharedDrawing Shape::describeContent() const {
    return render::Drawing::of(data());
}

bool Shape::isInertLeaf() const {
    // The exact type is compared, so a subclass does not count as inert here.
    return typeid(*this) == typeid(Shape) && holdsNothingOfOthers();
}

} // namespace solvenna
