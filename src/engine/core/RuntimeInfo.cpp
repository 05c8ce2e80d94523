/*
 * Builds a text with the debug flag and the version, plus a third line when the build is no debug
 * build.
 */
#include "engine/core/RuntimeInfo.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

std::string RuntimeInfo::GetInfo() {
    return concat("Debug: ", isDebugBuild(), "\nVersion: ", buildVersion(),
                  isDebugBuild() ? "" : "\nA debug build is required for full diagnostics");
}

} // namespace solvenna::engine
