/*
 * Joins relative paths to the content and tests folders, whose locations come in as string macros.
 */
#include "support/Paths.h"

namespace solvenna::test {

std::string contentPath(const std::string& relative) {
    return relative.empty() ? SOLVENNA_CONTENT_DIR : SOLVENNA_CONTENT_DIR "/" + relative;
}

std::string sourcePath(const std::string& relative) {
    return SOLVENNA_TESTS_DIR "/" + relative;
}

} // namespace solvenna::test
