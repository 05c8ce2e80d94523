// Reads a movie's document, trusting nothing in it. Private to this folder.
#pragma once

#include "platform/movie/Timeline.h"

namespace solvenna::movie {

/// Throws an Error that gives the place and the cause.
Library readLibrary(std::string_view bytes, const std::string& rootName = {});

} // namespace solvenna::movie
