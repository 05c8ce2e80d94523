/*
 * Opens a zip archive held in memory and lists its entries, refusing it as soon as a limit is
 * passed. The constructor judges by the sizes that the archive declares, without inflating
 * anything. `read` later inflates one entry and holds it to its declared size, so the limits
 * checked at the start also bound what is really unpacked.
 */
#include "platform/storage/ZipArchive.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <zip.h>

#include <algorithm>

namespace solvenna {
namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Archive openArchive(const Bytes& bytes) {
    // The library would take no bytes at all for a new, empty archive.
    if (bytes.empty())
        throw Error("Malformed zip archive: it is empty");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // `zip_discard` closes the archive without trying to write anything back.
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    // The text belongs to `error`, so it is copied before `zip_error_fini` releases it.
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        // An opened archive owns its source; after a failed opening the source is still ours to
        // free.
        zip_source_free(source);
        throw Error("Malformed zip archive: " + cause);
    }
    return archive;
}

ZipEntry describeEntry(zip_t* archive, std::size_t index, const ZipLimits& limits) {
    zip_stat_t facts;
    if (zip_stat_index(archive, index, 0, &facts) != 0 || !facts.name || !*facts.name)
        throw Error(concat("Malformed zip archive: entry ", index, " has no name"));
    if (facts.encryption_method != ZIP_EM_NONE)
        throw Error(concat("The zip entry ", facts.name, " is encrypted"));
    if (facts.size > limits.entryBytes)
        throw Error(concat("The zip entry ", facts.name, " is larger than ", limits.entryBytes, " bytes"));
    return {facts.name, facts.size, facts.comp_size};
}

} // namespace

/// The library reads from the bytes in place, so they stay at one address for as long as the archive is open.
struct ZipArchive::Source {
    // `bytes` is declared before `archive`, so it is filled before the archive opens on it and
    // destroyed after the archive is closed. Moving a `ZipArchive` moves only the pointer to this
    // struct, which leaves the bytes where they are.
    explicit Source(Bytes content) : bytes(std::move(content)) {}

    Bytes bytes;
    Archive archive = openArchive(bytes);
};

ZipArchive::ZipArchive(Bytes bytes, const ZipLimits& limits) : source_(std::make_unique<Source>(std::move(bytes))) {
    const auto count = static_cast<std::size_t>(zip_get_num_entries(source_->archive.get(), 0));
    if (count > limits.entries)
        throw Error(concat("The zip archive has more than ", limits.entries, " entries"));
    const std::uint64_t packed = source_->bytes.size();
    // With the default limits, an archive of 1,000 bytes may unpack to 50 × 1,000 + 1,048,576 =
    // 1,098,576 bytes. From about 43 MB on, `totalBytes` is the lower bound.
    const std::uint64_t most = std::min(limits.totalBytes, limits.expansion * packed + limits.expansionAllowance);
    std::uint64_t total = 0;
    for (std::size_t index = 0; index < count; ++index) {
        total += entries_.emplace_back(describeEntry(source_->archive.get(), index, limits)).size;
        // Tested after every entry, so the sum stops growing soon after it passes the bound and
        // has no chance to wrap around.
        if (total > most)
            throw Error(concat("The zip archive of ", packed, " bytes unpacks to more than ", most, " bytes"));
    }
}

ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
// Defined here, like the moves, because `Source` is incomplete in the header and `unique_ptr`
// needs the whole type to delete it.
ZipArchive::~ZipArchive() = default;

Bytes ZipArchive::read(std::size_t index) const {
    const ZipEntry& entry = at(entries_, static_cast<long long>(index), "zip entries");
    const auto damaged = [&entry](const char* cause) {
        return Error(concat("The zip entry ", entry.name, " is damaged: ", cause));
    };
    zip_t* archive = source_->archive.get();
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file)
        throw damaged(zip_strerror(archive));

    // `describeEntry` has already held this size to `entryBytes`, so a false declaration cannot
    // demand a larger buffer.
    Bytes bytes(entry.size, 0);
    const zip_int64_t size = zip_fread(file.get(), bytes.data(), bytes.size());
    // Only reading on past the end checks the checksum, and shows an entry that is larger than it says.
    char extra = 0;
    const zip_int64_t excess = zip_fread(file.get(), &extra, 1);
    if (size < 0 || excess < 0)
        throw damaged(zip_file_strerror(file.get()));
    // Catches both directions: `excess` shows an entry longer than declared, the comparison one
    // that ends early.
    if (excess > 0 || static_cast<std::uint64_t>(size) != entry.size)
        throw damaged("its size is not the declared one");
    return bytes;
}

} // namespace solvenna
