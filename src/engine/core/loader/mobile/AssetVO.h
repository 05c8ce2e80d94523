// One asset to load: a movie file, and how many instances of it to make.
#pragma once

#include <string>

namespace solvenna::engine {

struct AssetVO {
    std::string url{};
    int count = 1;
    /// Set by the loader, from the address.
    std::string name{};
};

} // namespace solvenna::engine
