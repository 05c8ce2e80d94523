// Reads a game's <lines> element: the style of its drawn pay lines, with their effects, and the cells they cross.
#pragma once

#include "engine/slot/vo/LinesParamsVO.h"
#include "platform/core/Xml.h"

namespace solvenna::engine {

struct ParseLinesVOHelper {
    /// An effect that cannot be made is logged and left out.
    static LinesParamsVO parse(const Xml& node);
};

/// "FF8000" or "0xFF8000"; anything unreadable is black.
std::uint32_t readHexColor(std::string_view text);

} // namespace solvenna::engine
