// The fonts that texts can use. A character that a font lacks is drawn from another that has it.
#pragma once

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

} // namespace solvenna::fonts
