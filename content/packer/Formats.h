// Turns the values that sources yield into the bytes of files. docs/content.md describes each form.
#pragma once

#include "Json.h"

namespace solvenna::packer {

/// `library` holds symbols by name; those that the movie uses and lacks are copied into it.
std::string encodeMovie(const Json& movie, const Json& library);
std::string encodeSound(const Json& recipe);
std::string encodeXml(const Json& element);
std::string encodeLanguage(const Json& texts);

} // namespace solvenna::packer
