/*
 * Reads the number at the end of an art name by searching it from the back.
 */
#include "engine/games/features/single/epsworth/EpsworthUtils.h"

#include "platform/core/NumberText.h"

#include <algorithm>

namespace solvenna::engine::EpsworthUtils {

int getIntPostfixFromName(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The search stops at the last character that is no digit, and base() points just past it: in
    // "mcPiece_12", at the 1.
    const auto start = std::find_if_not(name.rbegin(), name.rend(), isDigit).base();
    if (start == name.end())
        return -1;
    return toInt(name.substr(static_cast<std::size_t>(start - name.begin())));
}

} // namespace solvenna::engine::EpsworthUtils
