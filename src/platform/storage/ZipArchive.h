// Reads a zip archive held in memory, one entry at a time, within bounds that a hostile archive cannot stretch.
#pragma once

#include "platform/core/Bytes.h"

#include <memory>
#include <vector>

namespace solvenna {

struct ZipEntry {
    /// As the archive spells it: resolve it with `File::tryResolve`.
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;

    bool isFolder() const { return name.ends_with('/'); }
};

struct ZipLimits {
    /// A sample game has about 100, and each takes a step of its own to unpack.
    std::size_t entries = 2'000;
    std::uint64_t entryBytes = 256ULL << 20;
    std::uint64_t totalBytes = 2ULL << 30;
    /// Unpacked to packed size, which art and sound keep near 1 and which only a bomb of repeated bytes reaches.
    std::uint64_t expansion = 50;
    /// What any archive may unpack to, however small: a few texts compress far better than art.
    std::uint64_t expansionAllowance = 1ULL << 20;
};

class ZipArchive {
public:
    /// Throws an `Error` that names the cause: no archive, a nameless or encrypted entry, a limit exceeded.
    explicit ZipArchive(Bytes bytes, const ZipLimits& limits = {});
    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    /// In the order of the archive's directory.
    const std::vector<ZipEntry>& entries() const { return entries_; }

    /// Inflates one entry. Throws an `Error` if it is damaged or not of the size that it declared.
    Bytes read(std::size_t index) const;

private:
    struct Source;

    std::unique_ptr<Source> source_;
    std::vector<ZipEntry> entries_;
};

} // namespace solvenna
