// What the build decides for the platform.
#pragma once

#include <string>

namespace solvenna {

/// The file ending of content movies, with its dot.
std::string movieExtension();

std::string buildVersion();
bool isDebugBuild();

} // namespace solvenna
