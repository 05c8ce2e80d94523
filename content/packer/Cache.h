// Results of slow steps, kept under the user's cache folder by a digest of all that went into them, so that every
// checkout and preset shares them. The folder may be deleted at any time.
#pragma once

#include "Files.h"

#include <functional>

namespace solvenna::packer {

/// The bytes stored for `inputs`. When there are none, `make` first writes them to the path that it is given.
std::string cached(std::string_view inputs, const std::function<void(const Path&)>& make);

} // namespace solvenna::packer
