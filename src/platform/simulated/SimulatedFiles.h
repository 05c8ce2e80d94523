// Real files for a simulated run, on a disk whose free space the test decides.
#pragma once

#include "platform/storage/Files.h"

namespace solvenna {

/// A new private folder that is deleted, with all that it holds, when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class SimulatedFiles final : private TemporaryFolder, public Files {
public:
    /// A folder that is not given is an empty temporary one. Give a storage folder to keep files from run to run.
    explicit SimulatedFiles(const std::string& applicationFolder = "", const std::string& storageFolder = "");

    /// A write of more bytes than are free fails.
    void setFreeSpace(std::uint64_t bytes) { freeSpace_ = bytes; }
    void setDiskFull(bool full) { freeSpace_ = full ? 0 : AMPLE_SPACE; }

    std::uint64_t freeSpace() const override { return freeSpace_; }

private:
    static constexpr std::uint64_t AMPLE_SPACE = 16ULL << 30;

    /// No simulated run has to survive a power cut, and waiting for the disk would slow every test.
    bool flushesToDisk() const override { return false; }

    std::uint64_t freeSpace_ = AMPLE_SPACE;
};

} // namespace solvenna
