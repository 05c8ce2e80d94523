// How a text is set and painted. One format holds for the whole of a text field.
#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <vector>

namespace solvenna {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextFormat {
    std::string font = "Open Sans";
    double size = 16; ///< the height of the em, in stage units
    Color color = Color::rgb(0xFFFFFF);
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    double leading = 0; ///< extra space between lines
    double letterSpacing = 0;
    /// When not empty it replaces `color`, and runs from the top to the bottom of each line's letters.
    std::vector<GradientStop> gradient{};
    Color outlineColor = Color::rgb(0x000000);
    double outlineWidth = 0; ///< how far the outline reaches beyond the letters

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace solvenna
