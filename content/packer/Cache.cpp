/*
 * Finds a stored result by a digest of its inputs, or has the caller make it at a scratch path and
 * renames it into place, so that an entry is never seen half written under its final name.
 */
#include "Cache.h"

#include <cstdlib>

namespace solvenna::packer {
namespace {

Path cacheFolder() {
    if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder != nullptr && *folder != '\0') {
        return Path(folder) / "solvenna-content";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return Path(home) / ".cache/solvenna-content";
    }
    return std::filesystem::current_path() / "content-cache";
}

std::string digest(std::string_view inputs) {
    // The length follows the hash, so inputs of different lengths can never share a name.
    return std::to_string(std::hash<std::string_view>{}(inputs)) + "-" + std::to_string(inputs.size());
}

} // namespace

std::string cached(std::string_view inputs, const std::function<void(const Path&)>& make) {
    const Path entry = cacheFolder() / digest(inputs);
    if (!std::filesystem::exists(entry)) {
        std::filesystem::create_directories(entry.parent_path());
        const Path scratch = scratchPath(entry);
        make(scratch);
        std::filesystem::rename(scratch, entry);
    }
    return readFile(entry);
}

} // namespace solvenna::packer
