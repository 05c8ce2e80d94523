// The one file of the library that depends on where it is built; small, because no compiler cache can share it.
#include "devserver/Server.h"

namespace solvenna::devserver {

std::string builtContentFolder() {
    return SOLVENNA_CONTENT_DIR;
}

} // namespace solvenna::devserver
