// Reads a movie's document, trusting nothing in it. Private to this folder.
#pragma once

#include "platform/core/Value.h"
#include "platform/movie/Timeline.h"

namespace solvenna::movie {

/// Both throw an Error that gives the place and the cause.
Value parseDocument(std::string_view bytes);
Library readLibrary(const Value& document, const std::string& rootName = {});

} // namespace solvenna::movie
