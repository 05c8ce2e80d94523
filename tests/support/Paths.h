// Where tests find what the build made.
#pragma once

#include <string>

namespace solvenna::test {

/// A path inside the built content, such as "test/showcase.movie".
std::string contentPath(const std::string& relative = "");

/// A path inside the source folder tests/.
std::string sourcePath(const std::string& relative);

} // namespace solvenna::test
