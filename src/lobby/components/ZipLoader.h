// Downloads an archive and writes it into a folder, one entry at a time so that frames stay short.
#pragma once

#include "lobby/components/AdvancedBinaryLoader.h"
#include "platform/storage/Files.h"
#include "platform/storage/ZipArchive.h"

namespace solvenna::lobby {

class ZipLoader final : public AdvancedBinaryLoader, public entityengine::IPausable {
public:
    /// The download's share of the progress.
    static constexpr double LOAD_PERCENT_COEF = 0.5;
    static constexpr Seconds FILE_WRITE_DELAY = 0.1s;
    static constexpr std::string_view TEMP_POSTFIX = ".temp";
    /// The most that the download may take, its tries together, so that a stalled or trickling server cannot hold
    /// the queue for good. A slow line still brings a game's archive (about 1 MB) well within it.
    static constexpr Seconds DOWNLOAD_DEADLINE = 3min;

    enum class Outcome { Written, Damaged, NoSpace, TimedOut };

    ZipLoader(Owner owner, File resourcesDir);

    /// Marks a game's configuration. It gets its name only after every other entry is written, so that finding it
    /// proves the game complete.
    void addTempFile(std::string path) { markedPath_ = std::move(path); }

    /// `onComplete` learns whether the whole archive was written, or why not. A download whose tries have all failed
    /// before its deadline never calls it.
    void load(const std::string& url, std::function<void(Outcome)> onComplete,
              std::function<void(double percent)> onProgress = {});

    /// The download goes on, and a step that is already due still runs.
    void pause() override { paused_ = true; }
    void resume() override;

protected:
    std::uint64_t replyBound() const override { return ReplyBound::ARCHIVE; }

private:
    void open(const Bytes& bytes);
    std::optional<std::size_t> findMarkedEntry() const;
    void step();
    Outcome proccessEntry();
    bool write(std::size_t index);
    void releaseMarkedFile() const;
    void alertNoSpace() const;
    void report(double percent) const;
    void logFailure(std::string_view cause) const;
    void end(Outcome outcome);

    File resourcesDir_;
    std::function<void(Outcome)> onComplete_;
    std::function<void(double)> onProgress_;
    std::optional<ZipArchive> zipFile_;
    std::size_t archiveSize_ = 0;
    std::size_t currentEntry_ = 0;
    std::string markedPath_;
    std::optional<std::size_t> markedEntry_;
    Connection nextStep_;
    Connection deadline_;
    bool paused_ = false;
};

} // namespace solvenna::lobby
