/*
 * Wraps values fixed at compile time in functions, so that callers need no macros.
 */
#include "platform/core/BuildSettings.h"

namespace solvenna {

std::string movieExtension() {
    return SOLVENNA_MOVIE_EXTENSION;
}

std::string buildVersion() {
    return SOLVENNA_VERSION;
}

bool isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace solvenna
