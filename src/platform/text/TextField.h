// A box of text, which the player may be allowed to edit. Its origin is the box's top left corner, and every measure is
// up to date as soon as the text or its format is set.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

namespace solvenna {

class TextLayout;

/// With anything but `None` the box follows the size of the text and keeps the named side in place.
enum class AutoSize : std::uint8_t { None, Left, Center, Right };

class TextField : public DisplayObject {
public:
    static constexpr std::string_view KIND = "text field";
    /// The space between the box and the text, on each side.
    static constexpr double GUTTER = 2;

    /// The box follows the text.
    explicit TextField(std::string text = {}, TextFormat format = {});
    TextField(std::string text, TextFormat format, double boxWidth, double boxHeight);
    ~TextField() override;

    /// UTF-8; malformed bytes are replaced.
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void appendText(std::string_view text) { setText(text_ + std::string(text)); }
    /// In characters.
    [[nodiscard]] int length() const;

    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    [[nodiscard]] double fontSize() const { return format_.size; }
    /// Never below 1.
    void setFontSize(double size);
    void setFont(std::string family);
    void setBold(bool bold);
    void setAlign(TextAlign align);
    void setLeading(double leading);
    [[nodiscard]] Color textColor() const { return format_.color; }
    /// Also ends a gradient.
    void setTextColor(Color color);

    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    [[nodiscard]] AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    /// Draws a text that is too large for its box smaller, so that it fits. The measures stay those of the full size.
    void setShrinkToFit(bool shrink);
    /// Only remembered: a character that the font lacks is always drawn from another.
    [[nodiscard]] bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool embed) { embedFonts_ = embed; }

    /// In its own space. Text that overflows it still shows, except in an input field.
    [[nodiscard]] Rect box() const;
    void setBoxSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;

    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    /// From the top of the first line to its baseline, and from there to its bottom.
    [[nodiscard]] double ascent() const;
    [[nodiscard]] double descent() const;
    [[nodiscard]] int numLines() const;
    /// The box of a character in the field's own space; none for a line break or an index out of range.
    [[nodiscard]] std::optional<Rect> characterBox(int index) const;

    /// An input field takes the focus when pressed, and sends Change for every edit by the player.
    [[nodiscard]] bool editable() const { return editable_; }
    void setEditable(bool editable);
    /// The most characters that the player can enter; 0 is no limit.
    void setMaxChars(int count) { maxChars_ = count; }
    /// Inserts at the caret, as if typed.
    void type(std::string_view text);

protected:
    [[nodiscard]] Rect contentBounds(const Matrix& matrix, Extent extent) const override;
    [[nodiscard]] bool hasArtAt(Point local) const override;
    [[nodiscard]] render::SharedDrawing describeContent() const override;
    [[nodiscard]] DisplayObject* pointerTargetAt(Point local) override;
    void react(const Event& event) override;
    [[nodiscard]] bool isInertLeaf() const override;

private:
    [[nodiscard]] const TextLayout& layout() const;
    /// The lines as they break when the text is drawn at a share of its size.
    [[nodiscard]] std::shared_ptr<const TextLayout> layoutAt(double scale) const;
    /// From the layout's space to the field's.
    [[nodiscard]] Matrix layoutMatrix(const TextLayout& lines, double scale) const;
    [[nodiscard]] double fittingScale() const;
    template <class Part>
    void restyle(Part TextFormat::*part, Part value);
    void relayout();
    void editWithKey(int keyCode);
    void replace(std::size_t from, std::size_t to, std::string_view with);
    void moveCaret(std::size_t offset);

    std::string text_;
    TextFormat format_;
    Rect box_;
    mutable std::shared_ptr<const TextLayout> layout_;
    std::size_t caret_ = 0; ///< in bytes
    int maxChars_ = 0;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool shrinkToFit_ = false;
    bool embedFonts_ = true;
    bool editable_ = false;
    bool focused_ = false;
    mutable bool described_ = false;
    bool changesWhileShown_ = false;
};

} // namespace solvenna
