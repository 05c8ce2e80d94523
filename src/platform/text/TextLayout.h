// A text broken into lines and measured, with its top left corner at the origin. It never changes, and equal texts
// share one.
#pragma once

#include "platform/display/render/Drawing.h"
#include "platform/text/FontLibrary.h"

namespace solvenna {

class TextLayout {
public:
    /// The text must be valid UTF-8. Without a width, lines break only where the text says so.
    [[nodiscard]] static std::shared_ptr<const TextLayout> of(std::string_view text, const TextFormat& format,
                                                              std::optional<double> wrapWidth);

    TextLayout(std::string_view text, TextFormat format, std::optional<double> wrapWidth);

    [[nodiscard]] double width() const { return extent_.width; }
    [[nodiscard]] double height() const { return extent_.height; }
    [[nodiscard]] double ascent() const;
    [[nodiscard]] double descent() const;
    [[nodiscard]] int numLines() const;
    /// The height at which the eye sees the middle: halfway from the top of the first capitals to the last baseline.
    [[nodiscard]] double opticalMiddle() const;

    /// The box of the character at a byte offset; at the end of the text, an empty one where the next would go.
    [[nodiscard]] Rect boxAt(std::size_t offset) const;
    /// The byte offset of the gap between characters that is nearest to a point.
    [[nodiscard]] std::size_t offsetNear(Point point) const;

    /// The letters as outlines and the emoji as pictures.
    [[nodiscard]] const render::SharedDrawing& drawing() const;
    /// The same, each letter placed apart from one drawing that every text of its font and look shares, so that a text
    /// whose value changes often is a few copies of art made once. Letters stand to a quarter of a pixel, and an
    /// outline is one for each letter: a picture of it differs from `drawing()`'s only at the edges.
    [[nodiscard]] const render::SharedDrawing& letterByLetter() const;

private:
    [[nodiscard]] render::SharedDrawing draw() const;
    /// Null when some letter cannot be drawn so, or its outline would show where two overlap.
    [[nodiscard]] render::SharedDrawing drawLetters() const;

    TextFormat format_;
    fonts::Owned<PangoLayout> layout_;
    /// Where the text lies in Pango's space.
    Rect extent_;
    mutable std::optional<render::SharedDrawing> drawing_;
    mutable std::optional<render::SharedDrawing> letters_;
};

} // namespace solvenna
