#include "platform/desktop/StorageFolder.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <cstdlib>

namespace solvenna {
namespace {

/// A relative path in one of these variables counts as not set.
const char* absolutePathIn(const char* variable) {
    const char* path = std::getenv(variable);
    return path && path[0] == '/' ? path : nullptr;
}

} // namespace

std::string userStorageFolder(const std::string& name) {
    if (const char* data = absolutePathIn("XDG_DATA_HOME"))
        return concat(data, '/', name);
    if (const char* home = absolutePathIn("HOME"))
        return concat(home, "/.local/share/", name);
    throw Error("There is no folder for saved data: set HOME or XDG_DATA_HOME");
}

} // namespace solvenna
