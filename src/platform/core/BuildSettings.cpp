#include "platform/core/BuildSettings.h"

namespace solvenna {

std::string movieExtension() {
    return SOLVENNA_MOVIE_EXTENSION;
}

} // namespace solvenna
