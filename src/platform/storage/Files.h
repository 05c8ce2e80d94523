// The two places where files live: the application folder, which is read-only, and the user's storage folder.
//
//     const File icon = runtime().files().storage() / language / pathFromServer;
//     if (!icon.exists())
//         icon.write(bytes);
//     runtime().network().load(this, icon.url(), ...);
#pragma once

#include "platform/core/Bytes.h"

#include <optional>
#include <vector>

namespace solvenna {

class Files;

/// The one gate for paths from outside. Gives the path in normal form ("a//./b\c/" is "a/b/c"), or nothing if it is
/// absolute, has a ".." part or holds a control character.
std::optional<std::string> confinePath(std::string_view path);

/// The name of a file or folder, existing or not, inside one of the two places. What fails throws an `Error` that names
/// the file and the cause.
class File {
public:
    /// A file inside this folder. Throws if the path would leave it, where `tryResolve` gives nothing.
    File operator/(std::string_view path) const;
    std::optional<File> tryResolve(std::string_view path) const;
    /// The folder around this file; each of the two places is its own parent.
    File parent() const;

    /// From its place, such as "en/games/config.xml".
    const std::string& path() const { return path_; }
    /// The last part of the path.
    std::string name() const;
    /// For `Network::load`: "app:/" or "storage:/" and the path. Nothing in it is percent-encoded.
    std::string url() const;
    std::string toString() const { return url(); }
    /// As the operating system knows it.
    std::string nativePath() const;

    bool exists() const;
    bool isFolder() const;
    std::uint64_t size() const;
    Bytes read() const;
    std::optional<Bytes> tryRead() const;
    /// A folder's entries sorted by name; none for anything else.
    std::vector<File> list() const;

    /// Replaces the file as a whole or not at all, readable by this user only. Makes the folders on the way.
    void write(std::string_view bytes) const;
    void createFolder() const;
    /// Replaces a file that is already there.
    void moveTo(const File& target) const;
    /// Deletes a file, or a folder with all that it holds. A missing one is no error.
    void remove() const;

    bool operator==(const File&) const = default;

private:
    friend class Files;
    enum class Place { Application, Storage };

    File(const Files& files, Place place, std::string path);
    void requireWritable() const;

    const Files* files_;
    Place place_;
    std::string path_;
};

class Files {
public:
    /// The storage folder is made when something is first written.
    Files(std::string applicationFolder, std::string storageFolder);
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    virtual ~Files() = default;

    File application() const;
    File storage() const;

    /// The file behind a `File::url`; a plain relative path is in the application folder. Nothing for any other
    /// address.
    std::optional<File> fromUrl(std::string_view url) const;

    /// In bytes, on the storage folder's disk.
    virtual std::uint64_t freeSpace() const;

    /// Deletes what writes cut off by a kill left beside their files. At start, before anything is written.
    void removeDrafts() const;

private:
    friend class File;

    /// Whether a write waits until its bytes are on the disk.
    virtual bool flushesToDisk() const { return true; }

    std::string applicationFolder_;
    std::string storageFolder_;
};

} // namespace solvenna
