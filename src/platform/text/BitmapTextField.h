// Shows a text field of the art through a snapshot that lies directly above it, the field itself being hidden. Extra
// filters can be applied to the snapshot, and in auto-size mode a long text is squeezed to fit.
#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace solvenna {

class Snapshot;

/// Lowers the font size a point at a time until the text fits the field's width; true if it had to.
bool squeezeText(TextField& field);

class BitmapTextField final : public Object {
public:
    /// Empty when the container has no text field at that path.
    static Ref<BitmapTextField> initBitmapText(Container& container, std::string_view name, bool isAutoSize = false);

    explicit BitmapTextField(TextField& field, bool autoSize = false);

    const std::string& text() const { return field_->text(); }
    void setText(std::string text);
    /// Catches up after the field was changed directly.
    void update() { setText(text()); }
    /// Undoes the squeezing.
    void resetTextFormat();
    /// From the next drawing on.
    void applyFilters(FilterList filters) { filters_ = std::move(filters); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    TextField& textField() const { return *field_; }
    Snapshot& bitmapText() const { return *snapshot_; }

    /// Takes the snapshot away and gives the field back as it was. Later texts are ignored.
    void dispose();
    /// Keeps it, and disposes of it when `owner` ends, if that has not been done before.
    void disposeWith(Owner owner);

    bool isAutoSize;

private:
    void createSnapshot();
    void squeeze();
    double inkHeight(std::string_view text);

    Ref<TextField> field_;
    Ref<Snapshot> snapshot_;
    TextFormat initialFormat_;
    FilterList filters_;
    double restingY_ = 0;
    bool visible_;
    bool disposed_ = false;
};

} // namespace solvenna
