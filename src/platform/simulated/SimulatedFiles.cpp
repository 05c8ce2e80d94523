/*
 * Gives a simulated run its folders, taking temporary ones where none are named.
 */
#include "platform/simulated/SimulatedFiles.h"

#include "platform/core/Error.h"

#include <cstdlib>
#include <filesystem>

namespace solvenna {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "solvenna-XXXXXX") {
    // mkdtemp() replaces the X's within path_, so afterwards it holds the real name.
    if (!mkdtemp(path_.data()))
        throw Error("Cannot make the temporary folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// TemporaryFolder is the first base, so path() is ready when Files is built.
SimulatedFiles::SimulatedFiles(const std::string& applicationFolder, const std::string& storageFolder)
    : Files(applicationFolder.empty() ? path() + "/application" : applicationFolder,
            storageFolder.empty() ? path() + "/storage" : storageFolder) {}

} // namespace solvenna
