// Loads one content file from the content folder, downloading it into that folder first if it is not there.
#pragma once

#include "lobby/components/RetryingFetcher.h"
#include "platform/storage/Files.h"

namespace solvenna::lobby {

/// Delivers the root clip of a movie.
class FileLoader : public Job {
public:
    /// A critical load that fails for good shows an alert.
    enum Priority { PRIORITY_CRITICAL, PRIORITY_NORMAL };
    static constexpr int TRY_COUNT = 3;
    static constexpr Seconds DELAY_TIME = 5s;

    using Delivery = std::function<void(const std::string& relativeName, Object& content)>;

    FileLoader(Owner owner, File resourcesDir);

    /// A load that fails never calls back.
    void load(const std::string& relativeName, Delivery onComplete, Priority priority = PRIORITY_CRITICAL);

protected:
    /// Throws for bytes that are not of the right kind.
    virtual Ref<Object> decode(const Bytes& bytes) const;
    virtual void onBinaryProgress(int percent) const;
    virtual int tries() const { return TRY_COUNT; }
    virtual void reportUnusable() const;

    const std::string& relativeName() const { return relativeName_; }
    /// Why the last read from the folder failed; empty when the file was read but could not be decoded.
    const std::string& readError() const { return readError_; }

private:
    File file() const { return resourcesDir_ / relativeName_; }
    void onBytes(const Bytes& bytes);
    /// Saves a downloaded file, and goes on from the copy on the device.
    void keep(const Bytes& bytes);
    void saveToDevice(const Bytes& bytes) const;
    void loadFromDevice();
    bool tryDecode(const Bytes& bytes);
    void discardCopy();
    void alertIfCritical() const;

    File resourcesDir_;
    std::string relativeName_;
    std::string sourceUrl_;
    std::string readError_;
    Delivery onComplete_;
    Ref<Object> content_;
    Priority priority_ = PRIORITY_CRITICAL;
    int percentType_ = 0;
    bool isRemote_ = false;
};

/// Delivers a Sound. It reports no progress, and a sound that cannot be read or decoded is only logged.
class MP3FileLoader final : public FileLoader {
public:
    using FileLoader::FileLoader;

private:
    Ref<Object> decode(const Bytes& bytes) const override;
    void onBinaryProgress(int /*percent*/) const override {}
    int tries() const override { return 1; }
    void reportUnusable() const override;
};

} // namespace solvenna::lobby
