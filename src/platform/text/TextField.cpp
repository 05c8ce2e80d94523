/*
 * Shows a text in a box and lets the user edit it. Changes to the text, the format or the box's
 * size go through relayout(), which drops the cached layout, and layout() builds it again when
 * something next measures the text. For drawing, fittingScale() picks a scale, layoutAt() lays out
 * the lines for it and layoutMatrix() places them in the box. Key presses and typed text end in
 * replace() or moveCaret(), and the caret is a byte offset into the UTF-8 text that must lie on a
 * character's boundary.
 */
#include "platform/text/TextField.h"

#include "platform/text/TextLayout.h"

#include <cmath>

namespace solvenna {

namespace {

constexpr double CARET_WIDTH = 1.5;
/// Wrapped text that is too tall is tried at sizes this far apart.
constexpr double SHRINK_STEP = 0.92;
constexpr double SMALLEST_SHRINK = 0.3;

std::string validUtf8(std::string_view text) {
    // The stored text has to be valid and free of NUL bytes, since the character functions below
    // walk it as a C string without checking it.
    if (text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr))
        return std::string(text);
    const std::unique_ptr<char, decltype(&g_free)> mended(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
    return mended.get();
}

int countCharacters(const std::string& text) {
    return static_cast<int>(g_utf8_strlen(text.c_str(), -1));
}

/// The byte offset that lies `steps` characters after, or before, another.
std::size_t advance(const std::string& text, std::size_t offset, int steps) {
    // GLib does not check the range, so callers make sure that the steps stay within the text.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text.c_str() + offset, steps) - text.c_str());
}

/// How much of the spare width lies to the left.
double leftShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

double leftShare(AutoSize side) {
    return side == AutoSize::Center ? 0.5 : side == AutoSize::Right ? 1 : 0;
}

} // namespace

// The caret starts at the end of the mended text, which may differ in length from the argument, so
// text_ must be declared before caret_.
TextField::TextField(std::string text, TextFormat format)
    : text_(validUtf8(text)), format_(std::move(format)), caret_(text_.size()), autoSize_(AutoSize::Left) {}

TextField::TextField(std::string text, TextFormat format, double boxWidth, double boxHeight)
    : text_(validUtf8(text)), format_(std::move(format)), box_{0, 0, boxWidth, boxHeight}, caret_(text_.size()) {}

TextField::~TextField() = default;

bool TextField::isInertLeaf() const {
    // The exact type is compared, so an object of a derived class does not count as inert here.
    return typeid(*this) == typeid(TextField) && !focused_ && holdsNothingOfOthers();
}

void TextField::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = validUtf8(text);
    caret_ = text_.size();
    // Changes made before the first drawing do not count, so a text that is merely set up keeps
    // its ordinary drawing.
    changesWhileShown_ |= described_;
    relayout();
}

int TextField::length() const {
    return countCharacters(text_);
}

void TextField::setFormat(TextFormat format) {
    if (format == format_)
        return;
    format_ = std::move(format);
    relayout();
}

template <class Part>
void TextField::restyle(Part TextFormat::*part, Part value) {
    // An equal value returns early and keeps the cached layout, so setters may be called
    // repeatedly at little cost.
    if (format_.*part == value)
        return;
    format_.*part = std::move(value);
    relayout();
}

void TextField::setFontSize(double size) {
    // Written this way round, the comparison also turns NaN into 1.
    restyle(&TextFormat::size, size >= 1 ? size : 1);
}

void TextField::setFont(std::string family) {
    restyle(&TextFormat::font, std::move(family));
}

void TextField::setBold(bool bold) {
    restyle(&TextFormat::bold, bold);
}

void TextField::setAlign(TextAlign align) {
    restyle(&TextFormat::align, align);
}

void TextField::setLeading(double leading) {
    restyle(&TextFormat::leading, leading);
}

void TextField::setTextColor(Color color) {
    restyle(&TextFormat::color, color);
    restyle(&TextFormat::gradient, {});
}

void TextField::setWordWrap(bool wrap) {
    if (std::exchange(wordWrap_, wrap) != wrap)
        relayout();
}

void TextField::setAutoSize(AutoSize autoSize) {
    if (autoSize == autoSize_)
        return;
    if (autoSize == AutoSize::None)
        box_ = box();
    autoSize_ = autoSize;
    invalidate();
}

void TextField::setShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
    invalidate();
}

void TextField::relayout() {
    layout_.reset();
    invalidate();
}

std::shared_ptr<const TextLayout> TextField::layoutAt(double scale) const {
    const bool wraps = wordWrap_ && box_.width > 2 * GUTTER;
    // The lines are drawn scaled, so they wrap at a width divided by the scale: an inner width of
    // 200 at scale 0.5 wraps at 400. A box no wider than its gutters does not wrap at all.
    return TextLayout::of(text_, format_, wraps ? std::optional((box_.width - 2 * GUTTER) / scale) : std::nullopt);
}

const TextLayout& TextField::layout() const {
    if (!layout_)
        layout_ = layoutAt(1);
    return *layout_;
}

Rect TextField::box() const {
    if (autoSize_ == AutoSize::None)
        return box_;
    const double width = wordWrap_ && box_.width > 2 * GUTTER ? box_.width : layout().width() + 2 * GUTTER;
    // The spare width decides which edge stays put. With a box 100 wide and 60 needed, Center
    // moves the left edge by 20 and Right by 40; a text wider than the box makes the spare width
    // negative and grows to the left.
    return {box_.x + (box_.width - width) * leftShare(autoSize_), box_.y, width, layout().height() + 2 * GUTTER};
}

void TextField::setBoxSize(double width, double height) {
    // The sum is not finite if either size is NaN or infinite, and such a call changes nothing.
    if (!std::isfinite(width + height) || (width == box_.width && height == box_.height))
        return;
    box_.width = std::max(width, 0.0);
    box_.height = std::max(height, 0.0);
    relayout();
}

void TextField::setWidth(double width) {
    // The box is measured before the field's own scale, so 200 at a scale of 2 stores 100. A scale
    // of 0 gives infinity or NaN, which setBoxSize() ignores.
    setBoxSize(width / std::abs(scaleX()), box_.height);
}

void TextField::setHeight(double height) {
    setBoxSize(box_.width, height / std::abs(scaleY()));
}

double TextField::textWidth() const {
    return text_.empty() ? 0 : layout().width();
}

double TextField::textHeight() const {
    return text_.empty() ? 0 : layout().height();
}

double TextField::ascent() const {
    return layout().ascent();
}

double TextField::descent() const {
    return layout().descent();
}

int TextField::numLines() const {
    return layout().numLines();
}

std::optional<Rect> TextField::characterBox(int index) const {
    if (index < 0 || index >= length())
        return std::nullopt;
    // The index counts characters while the layout wants bytes: in "éa", index 1 is offset 2.
    const std::size_t offset = advance(text_, 0, index);
    if (text_[offset] == '\n' || text_[offset] == '\r')
        return std::nullopt;
    return layoutMatrix(layout(), 1).apply(layout().boxAt(offset));
}

Matrix TextField::layoutMatrix(const TextLayout& lines, double scale) const {
    const Rect inner = box().inflated(-GUTTER, -GUTTER);
    Point origin{inner.x + (inner.width - lines.width() * scale) * leftShare(format_.align), inner.y};
    if (format_.verticalAlign == VerticalAlign::Middle)
        origin.y = inner.center().y - lines.opticalMiddle() * scale;
    else if (format_.verticalAlign == VerticalAlign::Bottom)
        origin.y = inner.bottom() - lines.height() * scale;
    else if (lines.numLines() == 1)
        origin.y += lines.opticalMiddle() * (1 - scale);

    // A focused line too long for the box ignores its alignment and scrolls to show the caret:
    // with 100 to fill and the caret at 130, it moves left by 31.5. The scale is left out, as
    // focus needs an editable field and fittingScale() gives those 1.
    if (focused_ && lines.width() > inner.width) {
        const double caretX = lines.boxAt(caret_).x;
        origin.x = inner.x - std::max(0.0, caretX + CARET_WIDTH - inner.width);
    }
    return Matrix::compose(origin, scale, scale, 0);
}

double TextField::fittingScale() const {
    if (!shrinkToFit_ || editable_ || autoSize_ != AutoSize::None)
        return 1;
    const Rect inner = box_.inflated(-GUTTER, -GUTTER);
    // An unwrapped text starts at the scale that fits its width, such as 0.75 for 200 in 150,
    // which may already be below the smallest shrink.
    double scale = layout().width() > inner.width && !wordWrap_ ? std::max(inner.width / layout().width(), 0.0) : 1;
    // Every try lays the text out again, because a smaller scale leaves room for longer lines. If
    // no try fits, the loop ends at the first scale not above the limit, about 0.29 when it starts
    // from 1.
    for (; scale > SMALLEST_SHRINK; scale *= SHRINK_STEP) {
        const auto lines = layoutAt(scale);
        if (lines->numLines() == 1 || lines->height() * scale <= box_.height)
            break;
    }
    return scale;
}

render::SharedDrawing TextField::describeContent() const {
    const double scale = fittingScale();
    // A box without inner width can give a scale of 0, which must not become a divisor in
    // layoutAt(); the matrix still gets the 0.
    const auto lines = layoutAt(scale > 0 ? scale : 1);
    const Matrix matrix = layoutMatrix(*lines, scale);
    described_ = true;
    // A text that changes once it shows, such as a counter, is likely to change again: its letters are art to keep.
    const auto& letters = changesWhileShown_ ? lines->letterByLetter() : lines->drawing();
    std::vector<render::Placed> parts{render::place(letters, matrix)};
    if (focused_) {
        Rect caret = lines->boxAt(caret_);
        caret.width = CARET_WIDTH;
        auto bar = std::make_shared<const ShapeData>(std::vector<Figure>{{Path::rect(caret), format_.color}});
        parts.push_back(render::place(render::Drawing::of(std::move(bar)), matrix));
    }
    render::SharedDrawing drawing = render::Drawing::of(std::move(parts));
    // An editable text may scroll beyond its box, so it is cut off there.
    return editable_ ? render::Drawing::clipped(std::move(drawing), box()) : drawing;
}

Rect TextField::contentBounds(const Matrix& matrix, Extent /*extent*/) const {
    return matrix.apply(box());
}

bool TextField::hasArtAt(Point local) const {
    return box().contains(local);
}

DisplayObject* TextField::pointerTargetAt(Point local) {
    return pointerEnabled() && isHitAt(local) ? this : nullptr;
}

void TextField::setEditable(bool editable) {
    editable_ = editable;
    focused_ &= editable;
    invalidate();
}

void TextField::react(const Event& event) {
    if (!editable_)
        return;
    switch (event.kind) {
    case EventKind::FocusIn:
    case EventKind::FocusOut:
        focused_ = event.kind == EventKind::FocusIn;
        invalidate();
        break;
    case EventKind::PointerDown:
        // The point goes from the stage to the field and then back through the matrix that placed
        // the lines, including any scrolling, before the nearest offset is looked up.
        moveCaret(layout().offsetNear(layoutMatrix(layout(), 1).inverted().apply(globalToLocal(event.stagePosition))));
        break;
    case EventKind::KeyDown: editWithKey(event.keyCode); break;
    default: break;
    }
}

void TextField::editWithKey(int keyCode) {
    // Both neighbours stop at the text's ends, so Backspace at the start and Delete at the end
    // pass replace() an empty range, which it ignores without a Change event.
    const std::size_t before = caret_ > 0 ? advance(text_, caret_, -1) : 0;
    const std::size_t after = caret_ < text_.size() ? advance(text_, caret_, 1) : caret_;
    switch (keyCode) {
    case keys::BACKSPACE: replace(before, caret_, {}); break;
    case keys::DELETE: replace(caret_, after, {}); break;
    case keys::LEFT: moveCaret(before); break;
    case keys::RIGHT: moveCaret(after); break;
    case keys::HOME: moveCaret(0); break;
    case keys::END: moveCaret(text_.size()); break;
    default: break;
    }
}

void TextField::type(std::string_view text) {
    std::string typed = validUtf8(text);
    // Control characters such as line breaks are dropped. Removing single bytes cannot split a
    // character, as the bytes of longer UTF-8 characters are all 0x80 or above.
    std::erase_if(typed, [](char byte) { return static_cast<unsigned char>(byte) < ' '; });
    // A limit of 0 or less means none. With a limit of 10 and 8 characters present, the first 2
    // typed are kept.
    if (const int room = std::max(maxChars_ - length(), 0); maxChars_ > 0 && countCharacters(typed) > room)
        typed.resize(advance(typed, 0, room));
    replace(caret_, caret_, typed);
}

void TextField::replace(std::size_t from, std::size_t to, std::string_view with) {
    if (from == to && with.empty())
        return;
    text_.replace(from, to - from, with);
    caret_ = from + with.size();
    relayout();
    // The event comes last, so that its listeners find the new text and caret in place.
    dispatch(EventKind::Change);
}

void TextField::moveCaret(std::size_t offset) {
    caret_ = offset;
    // The layout stays valid, since the caret affects just the drawing and the scrolling.
    invalidate();
}

} // namespace solvenna
