// Names of the Epsworth art that end in a number.
#pragma once

#include <string_view>

namespace solvenna::engine::EpsworthUtils {

/// The number that the trailing digits of a name form ("mcPiece_12" gives 12), or -1 when it ends in no digit.
int getIntPostfixFromName(std::string_view name);

} // namespace solvenna::engine::EpsworthUtils
