// Makes zip archives for tests.
#pragma once

#include "platform/core/Bytes.h"

#include <utility>
#include <vector>

namespace solvenna::test {

/// The entries by name and content, in this order; a name that ends in "/" is a folder. A password encrypts them.
Bytes makeZip(const std::vector<std::pair<std::string, Bytes>>& entries, const char* password = nullptr);

} // namespace solvenna::test
