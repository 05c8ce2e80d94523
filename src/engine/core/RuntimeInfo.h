// Describes the build, for the debug output.
#pragma once

#include <string>

namespace solvenna::engine {

class RuntimeInfo {
public:
    static std::string GetInfo();
};

} // namespace solvenna::engine
