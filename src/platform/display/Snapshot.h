// A bitmap of another object, which is usually hidden behind it. Refreshing it every frame is cheap: it is drawn again
// only when its source has changed and something shows it.
#pragma once

#include "platform/display/Bitmap.h"

namespace solvenna {

class Snapshot : public Bitmap {
public:
    /// An image of that size, into which `matrix` maps the source's own space. The snapshot keeps its source alive, so
    /// it must not be put inside it.
    Snapshot(DisplayObject& source, int width, int height, const Matrix& matrix);
    /// An image of the source's present bounds, placed so that in the source's parent it covers the source.
    explicit Snapshot(DisplayObject& source);

    [[nodiscard]] DisplayObject& source() const { return *source_; }
    /// Catches up with the source.
    void refresh();
    /// Filters that are applied to the image at this and every later refresh.
    void setImageFilters(FilterList filters);

private:
    Ref<DisplayObject> source_;
    Matrix sourceMatrix_;
    FilterList imageFilters_;
};

} // namespace solvenna
