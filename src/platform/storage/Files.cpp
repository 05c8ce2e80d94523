/*
 * Turns path strings into `File` values and carries out their disk work. A string from a caller
 * passes `confinePath` on its way through `tryResolve`; the resulting `File` holds a place and a
 * relative path, which `nativePath` joins to the real folder only when the disk is touched.
 * Whatever changes the disk through a `File` calls `requireWritable` first. Helpers hand back
 * error codes, and `check` turns them into exceptions that name the file. A `File` points to its
 * `Files`, which must therefore outlive it.
 */
#include "platform/storage/Files.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace solvenna {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view APPLICATION_URL = "app:/";
constexpr std::string_view STORAGE_URL = "storage:/";

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Call it straight after the failed call, since the next library call may overwrite `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

void check(std::error_code error, std::string_view action, const File& file) {
    if (error)
        throw Error(concat("Cannot ", action, ' ', file, ": ", error.message()));
}

// Climbs until it meets an existing folder or the empty parent of a relative path, then makes the
// missing folders from the top down, each open to this user only.
std::error_code makePrivateFolders(const fs::path& folder) {
    std::error_code ignored;
    if (folder.empty() || fs::is_directory(folder, ignored))
        return {};
    if (const std::error_code error = makePrivateFolders(folder.parent_path()))
        return error;
    const std::error_code error = mkdir(folder.c_str(), S_IRWXU) == 0 ? std::error_code() : lastError();
    // What counts is whether the folder is there now. `mkdir` also fails when another process has
    // just made it, or when a trailing slash made the recursion create the same folder a step
    // earlier.
    return fs::is_directory(folder, ignored) ? std::error_code() : error;
}

std::error_code writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the rest goes round again; a call
        // interrupted by a signal is simply repeated.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

constexpr std::string_view DRAFT_PREFIX = ".draft-";
/// The letters that `mkstemp` puts in place of "XXXXXX".
constexpr std::size_t DRAFT_SUFFIX_SIZE = 6;

/// Writes beside the target and renames, so that a crash leaves the old file or the new one.
std::error_code replaceFile(const fs::path& target, std::string_view bytes, bool flush) {
    // The draft lies in the target's own folder because a rename replaces a file in one step only
    // within one file system. `mkstemp` writes the final name into `draft`, which the rename and
    // the clean-up then use.
    std::string draft = target.parent_path() / concat(DRAFT_PREFIX, "XXXXXX");
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        return lastError();
    std::error_code error = writeAll(descriptor, bytes);
    // The bytes must reach the disk before the rename does, or a power cut could leave the new
    // name on a file without its content.
    if (!error && flush && fdatasync(descriptor) != 0)
        error = lastError();
    // Closing can report a late write error, so it counts too, but it does not hide an earlier
    // one.
    if (close(descriptor) != 0 && !error)
        error = lastError();
    if (!error)
        fs::rename(draft, target, error);
    if (error)
        unlink(draft.c_str());
    return error;
}

std::string joinPath(std::string_view folder, std::string_view inside) {
    return concat(folder, folder.empty() || inside.empty() ? "" : "/", inside);
}

std::string_view withoutLeadingSlashes(std::string_view path) {
    // For "" or "///" the search finds nothing, and the minimum turns that into an empty result
    // where `substr` would otherwise throw.
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

} // namespace

std::optional<std::string> confinePath(std::string_view path) {
    // Backslashes become slashes before any test, so that "..\x" is recognised as a ".." part.
    const std::string slashed = replaceAll(path, "\\", "/");
    // Taken as unsigned, the bytes of non-ASCII UTF-8 letters lie above the space; as signed
    // characters they could be negative and be refused.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    if (slashed.starts_with('/') || std::any_of(path.begin(), path.end(), isControl))
        return std::nullopt;
    std::vector<std::string> parts = split(slashed, "/");
    // Only a whole part counts: "a/../b" is refused, while "a..b" is an ordinary name.
    if (std::find(parts.begin(), parts.end(), "..") != parts.end())
        return std::nullopt;
    // "", "." and "./" all end up as the empty path, which names the folder itself.
    std::erase_if(parts, [](const std::string& part) { return part.empty() || part == "."; });
    return join(parts, "/");
}

File::File(const Files& files, Place place, std::string path) : files_(&files), place_(place), path_(std::move(path)) {}

File File::operator/(std::string_view path) const {
    if (std::optional<File> file = tryResolve(path))
        return std::move(*file);
    throw Error(concat("The path \"", path, "\" leaves the folder ", *this));
}

std::optional<File> File::tryResolve(std::string_view path) const {
    if (const std::optional<std::string> confined = confinePath(path))
        return File(*files_, place_, joinPath(path_, *confined));
    return std::nullopt;
}

File File::parent() const {
    // Needs no `confinePath`, as cutting the last part off a confined path cannot lead out of its
    // place.
    return {*files_, place_, fs::path(path_).parent_path()};
}

std::string File::name() const {
    return fs::path(path_).filename();
}

std::string File::url() const {
    return concat(place_ == Place::Storage ? STORAGE_URL : APPLICATION_URL, path_);
}

std::string File::nativePath() const {
    return joinPath(place_ == Place::Storage ? files_->storageFolder_ : files_->applicationFolder_, path_);
}

bool File::exists() const {
    std::error_code ignored;
    return fs::exists(nativePath(), ignored);
}

bool File::isFolder() const {
    std::error_code ignored;
    return fs::is_directory(nativePath(), ignored);
}

std::uint64_t File::size() const {
    std::error_code error;
    const std::uint64_t size = fs::file_size(nativePath(), error);
    check(error, "read", *this);
    return size;
}

Bytes File::read() const {
    // `size` throws here for a missing file, before anything is opened. If the file shrinks before
    // the read, the result is cut to what was read; bytes added in the meantime are left out.
    Bytes bytes(size(), 0);
    const OpenFile file(std::fopen(nativePath().c_str(), "rbe"), std::fclose);
    if (file)
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (!file || std::ferror(file.get()))
        check(lastError(), "read", *this);
    return bytes;
}

std::optional<Bytes> File::tryRead() const {
    try {
        return read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::vector<File> File::list() const {
    std::vector<File> entries;
    if (!isFolder())
        return entries;
    std::error_code error;
    // A failed step makes the iterator equal to `end`, so the loop stops and the check after it
    // reports the error.
    for (fs::directory_iterator entry(nativePath(), error), end; entry != end; entry.increment(error))
        entries.push_back({*files_, place_, joinPath(path_, entry->path().filename().string())});
    check(error, "list", *this);
    std::sort(entries.begin(), entries.end(), [](const File& a, const File& b) { return a.path_ < b.path_; });
    return entries;
}

void File::write(std::string_view bytes) const {
    requireWritable();
    parent().createFolder();
    // Tested ahead so that a full disk fails before a draft is begun. `freeSpace` is virtual, so a
    // derived class can bring this failure about.
    if (bytes.size() > files_->freeSpace())
        check(std::make_error_code(std::errc::no_space_on_device), "write", *this);
    check(replaceFile(nativePath(), bytes, files_->flushesToDisk()), "write", *this);
}

void File::createFolder() const {
    requireWritable();
    check(makePrivateFolders(nativePath()), "make the folder", *this);
}

void File::moveTo(const File& target) const {
    requireWritable();
    // Also proves the target writable: `parent` keeps the place, and `createFolder` refuses the
    // application folder.
    target.parent().createFolder();
    std::error_code error;
    fs::rename(nativePath(), target.nativePath(), error);
    check(error, "move", *this);
}

void File::remove() const {
    requireWritable();
    // An empty path from outside names the folder that it was resolved in, and this one holds the player's identity.
    if (path_.empty())
        throw Error("Cannot delete the storage folder itself");
    std::error_code error;
    fs::remove_all(nativePath(), error);
    check(error, "delete", *this);
}

void File::requireWritable() const {
    if (place_ != Place::Storage)
        throw Error(concat("Cannot change ", *this, ": the application folder is read-only"));
}

Files::Files(std::string applicationFolder, std::string storageFolder)
    : applicationFolder_(std::move(applicationFolder)), storageFolder_(std::move(storageFolder)) {}

File Files::application() const {
    return {*this, File::Place::Application, ""};
}

File Files::storage() const {
    return {*this, File::Place::Storage, ""};
}

std::optional<File> Files::fromUrl(std::string_view url) const {
    if (url.starts_with(APPLICATION_URL))
        return application().tryResolve(withoutLeadingSlashes(url.substr(APPLICATION_URL.size())));
    if (url.starts_with(STORAGE_URL))
        return storage().tryResolve(withoutLeadingSlashes(url.substr(STORAGE_URL.size())));
    const bool hasScheme = url.find(':') < url.find('/');
    return hasScheme ? std::nullopt : application().tryResolve(url);
}

// A draft that is still being written looks the same as one left behind, so this must not run
// alongside a write.
void Files::removeDrafts() const {
    std::error_code error;
    std::vector<fs::path> drafts;
    for (fs::recursive_directory_iterator entry(storageFolder_, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The exact length, 7 + 6 = 13 characters, spares files that merely start with the prefix.
        if (name.starts_with(DRAFT_PREFIX) && name.size() == DRAFT_PREFIX.size() + DRAFT_SUFFIX_SIZE &&
            entry->is_regular_file(error))
            drafts.push_back(entry->path());
    }
    // Deleting waits until the walk is over, so that the folders do not change under the iterator.
    for (const fs::path& draft : drafts)
        fs::remove(draft, error);
}

std::uint64_t Files::freeSpace() const {
    // Before the first write, the nearest folder that exists tells which disk it will be.
    std::error_code error;
    // Made absolute so that the climb has real parents to go through and ends at the root.
    fs::path folder = fs::absolute(storageFolder_, error);
    while (!fs::exists(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    const fs::space_info space = fs::space(folder, error);
    // A disk that cannot be queried counts as full, which makes `File::write` refuse everything
    // but an empty file.
    return error ? 0 : space.available;
}

} // namespace solvenna
