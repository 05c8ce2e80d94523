// The two files of the brand that was built in. brands/CMakeLists.txt writes the bodies.
#pragma once

#include <string_view>

namespace solvenna::lobby {

struct BrandFiles {
    static std::string_view configuration();
    static std::string_view settings();
};

} // namespace solvenna::lobby
