// Where a desktop keeps an application's data. The desktop's files are `Files(applicationFolder,
// userStorageFolder(name))`.
#pragma once

#include <string>

namespace solvenna {

/// The folder of that name in $XDG_DATA_HOME, or in ~/.local/share. Throws an `Error` if the user has no home.
std::string userStorageFolder(const std::string& name);

} // namespace solvenna
