// The fonts that texts can use. A character that a font lacks is drawn from another that has it.
#pragma once

#include "platform/text/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::fonts {

/// The family names, sorted.
[[nodiscard]] std::vector<std::string> families();
[[nodiscard]] bool exists(std::string_view family);
/// Whether the family itself has a glyph for every character of the text.
[[nodiscard]] bool hasGlyphs(std::string_view family, std::string_view text);
/// The same for the first character alone; true for an empty text.
[[nodiscard]] bool hasFirstGlyph(std::string_view family, std::string_view text);

/// Loads, in a coming frame with room for it, the font that a text which may show soon is laid out in: the first text
/// of a font and size costs about a millisecond, and every later one a few microseconds. Nothing without a runtime.
void loadAhead(std::string_view text, const TextFormat& format);
/// Loads it at once, unless it was loaded already: for a text that the next frame may show, when the frame that asks
/// has room for it and the next has none. A load of it asked for ahead then finds it loaded.
void loadNow(std::string_view text, const TextFormat& format);
/// How many fonts were loaded so, either way.
[[nodiscard]] std::size_t loadedAhead();

} // namespace solvenna::fonts
