/*
 * Hides a text field and shows a snapshot of it in the same spot. The field remains the source of
 * text and format: `setText` changes it, squeezes it if asked to, and then passes the filters to
 * the snapshot. Measuring works through the same field and snapshot, so `squeeze` changes both for
 * a moment and has to put them back. `dispose` ends the arrangement and returns the field.
 */
#include "platform/text/BitmapTextField.h"

#include "platform/core/NumberText.h"
#include "platform/core/Undo.h"
#include "platform/display/Snapshot.h"

#include <cmath>

namespace solvenna {

namespace {

constexpr double SMALLEST_FONT_SIZE = 1;

/// Reaches as high and as low as any amount does.
constexpr std::string_view TEST_TEXT = "Ay,$1";

// Takes the largest blur on each axis over all the glows, rounded up to whole units.
Point glowMargins(const TextField& field) {
    Point margins;
    for (const Filter& filter : field.filters())
        if (const auto* glow = std::get_if<GlowFilter>(&filter))
            margins = {std::max(margins.x, std::ceil(glow->blurX)), std::max(margins.y, std::ceil(glow->blurY))};
    return margins;
}

} // namespace

// Only ever lowers the size. After a long text, a short one therefore stays small until
// `resetTextFormat`.
bool squeezeText(TextField& field) {
    const double limit = std::trunc(field.width() - 2 * TextField::GUTTER);
    const double fullSize = field.fontSize();
    // Text that is still too wide at the smallest size is left so, which guarantees that the loop
    // ends.
    while (field.textWidth() > limit && field.fontSize() > SMALLEST_FONT_SIZE)
        field.setFontSize(field.fontSize() - 1);
    return field.fontSize() < fullSize;
}

Ref<BitmapTextField> BitmapTextField::initBitmapText(Container& container, std::string_view name, bool isAutoSize) {
    auto* field = container.find<TextField>(name);
    return field ? make<BitmapTextField>(*field, isAutoSize) : nullptr;
}

BitmapTextField::BitmapTextField(TextField& field, bool autoSize)
    : isAutoSize(autoSize), field_(field), initialFormat_(field.format()), visible_(field.visible()) {
    // The format and visibility were recorded by the initialisers above, before hiding and
    // squeezing change them.
    field.setVisible(false);
    if (isAutoSize)
        squeezeText(field);
    createSnapshot();
}

void BitmapTextField::createSnapshot() {
    const Point margins = glowMargins(*field_);
    const Rect box = field_->box();
    // The margins are added in the field's own coordinates, so the matrix scales the glow along
    // with the text.
    const Rect withGlow{box.x - margins.x, box.y - margins.y, box.width + 2 * margins.x, box.height + 2 * margins.y};
    const Rect area = field_->matrix().apply(withGlow);

    snapshot_ =
        make<Snapshot>(*field_, toInt(area.width), toInt(area.height), field_->matrix().translated(-area.x, -area.y));
    snapshot_->setPosition(area.topLeft());
    snapshot_->setVisible(visible_);
    restingY_ = area.y;
    if (Container* parent = field_->parent())
        parent->addChildAt(snapshot_, parent->indexOf(*field_) + 1);
}

void BitmapTextField::setText(std::string text) {
    if (disposed_)
        return;
    field_->setText(text);
    if (isAutoSize)
        squeeze();
    // Filters given to `applyFilters` reach the snapshot only here, so they show after the next
    // `setText` or `update`.
    snapshot_->setImageFilters(filters_);
}

/// Keeps a text that had to shrink on the middle line of the full-size one.
void BitmapTextField::squeeze() {
    // A copy, because measuring overwrites the field's text.
    const std::string text = field_->text();
    const double sizeBefore = field_->fontSize();
    snapshot_->setY(restingY_);
    if (!squeezeText(*field_))
        return;

    const double squeezedSize = field_->fontSize();
    // The sample is measured at the size from before this squeeze, then the squeezed size returns
    // for the real text.
    field_->setFontSize(sizeBefore);
    const double testHeight = inkHeight(TEST_TEXT);
    field_->setFontSize(squeezedSize);
    // With a sample 20 high and a text 12 high, the snapshot moves down by 4. Measuring `text`
    // last also puts it back into the field.
    snapshot_->setY(restingY_ + (testHeight - inkHeight(text)) / 2);
}

// Leaves `text` in the field and in the snapshot; the caller must restore what was there.
double BitmapTextField::inkHeight(std::string_view text) {
    field_->setText(text);
    snapshot_->refresh();
    return snapshot_->image()->opaqueBounds().height;
}

void BitmapTextField::resetTextFormat() {
    field_->setFormat(initialFormat_);
    // In auto-size mode this squeezes again, now starting from the full size.
    update();
}

void BitmapTextField::setVisible(bool visible) {
    visible_ = visible;
    snapshot_->setVisible(visible);
}

void BitmapTextField::dispose() {
    // Makes a second call harmless, as when the owner ends after an explicit `dispose`.
    if (std::exchange(disposed_, true))
        return;
    snapshot_->removeFromParent();
    field_->setVisible(visible_);
    if (isAutoSize)
        field_->setFormat(initialFormat_);
}

void BitmapTextField::disposeWith(Owner owner) {
    // An owner that has ended takes no undo: the text goes back at once.
    if (!undoWith(owner, [text = Ref<BitmapTextField>(this)] { text->dispose(); }).isActive())
        dispose();
}

} // namespace solvenna
