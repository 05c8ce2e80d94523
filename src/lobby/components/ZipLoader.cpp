/*
 * Fetches an archive through the base loader and unpacks it into a folder. load() starts the
 * download and its deadline, open() takes the bytes and picks the marked entry, and step() then
 * handles one entry per timer tick. After the last entry comes one more step, which gives the
 * marked file its real name. Errors, lack of space and success all leave through end(), which
 * drops the archive before it tells the caller.
 */
#include "lobby/components/ZipLoader.h"

#include "lobby/def/MsgDef.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace solvenna::lobby {

ZipLoader::ZipLoader(Owner owner, File resourcesDir)
    : AdvancedBinaryLoader(owner), resourcesDir_(std::move(resourcesDir)) {}

void ZipLoader::load(const std::string& url, std::function<void(Outcome)> onComplete,
                     std::function<void(double)> onProgress) {
    onComplete_ = std::move(onComplete);
    onProgress_ = std::move(onProgress);
    const auto progressed = [this](const LoadProgress& progress) {
        report(toInt(LOAD_PERCENT_COEF * percentOf(progress)));
    };
    download(url, {.loaded = [this](const Bytes& bytes) { open(bytes); }, .progressed = progressed});
    deadline_ = callLater(this, DOWNLOAD_DEADLINE, [this] {
        logFailure(concat("it has not come within ", DOWNLOAD_DEADLINE.count(), " s"));
        end(Outcome::TimedOut);
    });
}

void ZipLoader::resume() {
    paused_ = false;
    // While the download runs there is no archive yet, so only the flag changes and open() takes
    // the first step itself.
    if (zipFile_ && !isRemoved())
        step();
}

void ZipLoader::open(const Bytes& bytes) {
    // Unpacking waits while a game runs, which no deadline bounds.
    deadline_.cancel();
    // Kept apart from the archive because logFailure() needs it even when the archive could not be
    // opened.
    archiveSize_ = bytes.size();
    try {
        zipFile_.emplace(bytes);
    } catch (const Error& error) {
        logFailure(error.what());
        return end(Outcome::Damaged);
    }
    markedEntry_ = findMarkedEntry();
    if (!paused_)
        step();
}

/// The configuration file itself, or else the first file whose name holds the marked path.
std::optional<std::size_t> ZipLoader::findMarkedEntry() const {
    if (markedPath_.empty())
        return {};
    std::optional<std::size_t> firstLike;
    const auto& entries = zipFile_->entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto path = confinePath(entries[index].name);
        if (!path || entries[index].isFolder())
            continue;
        // An exact match wins over an earlier loose one: for the marked path "a/b", the entry
        // "a/b.xml" is chosen even if "a/b_old.txt" comes first.
        if (path == confinePath(markedPath_ + ".xml"))
            return index;
        if (!firstLike && contains(*path, markedPath_))
            firstLike = index;
    }
    return firstLike;
}

void ZipLoader::step() {
    // resume() can arrive while a step is still due. Without this cancel, two chains of steps
    // would run side by side.
    nextStep_.cancel();
    const std::size_t count = zipFile_->entries().size();
    // Taken before the entry is handled, and true only in the extra step after all entries. An
    // empty archive is at that point at once, so the division below never meets a zero count.
    const bool isLast = currentEntry_ == count;
    if (const Outcome outcome = proccessEntry(); outcome != Outcome::Written || isLast)
        return end(outcome);

    // The index counts before it is raised: with 4 entries the reports are 50, 62.5, 75 and 87.5,
    // and the end is told by the outcome instead.
    const double written = static_cast<double>(currentEntry_++) / static_cast<double>(count);
    report((LOAD_PERCENT_COEF + written * (1 - LOAD_PERCENT_COEF)) * 100);
    if (!paused_)
        nextStep_ = callLater(this, FILE_WRITE_DELAY, [this] { step(); });
}

ZipLoader::Outcome ZipLoader::proccessEntry() {
    try {
        if (currentEntry_ < zipFile_->entries().size())
            return write(currentEntry_) ? Outcome::Written : Outcome::NoSpace;
        releaseMarkedFile();
        return Outcome::Written;
    } catch (const Error& error) {
        logFailure(error.what());
        return Outcome::Damaged;
    }
}

/// False for lack of space. Each entry needs room for itself only, since an update that replaces a file frees the
/// old one's room as it goes. An entry that would leave the folder is passed over.
bool ZipLoader::write(std::size_t index) {
    const ZipEntry& entry = zipFile_->entries()[index];
    // An absent marked entry equals no index, so without one every file is written under its own
    // name.
    const auto target = resourcesDir_.tryResolve(concat(entry.name, markedEntry_ == index ? TEMP_POSTFIX : ""));
    if (!target)
        return true;

    if (entry.isFolder()) {
        target->createFolder();
    } else if (runtime().files().freeSpace() >= entry.size) {
        target->write(zipFile_->read(index));
    } else {
        alertNoSpace();
        return false;
    }
    return true;
}

void ZipLoader::alertNoSpace() const {
    getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_CASUAL,
                                                LocaleManager::getString(LocalDef::MAIN_ERROR_NO_SPACE));
}

void ZipLoader::releaseMarkedFile() const {
    if (!markedEntry_)
        return;
    // Only a name that passed confinePath() in findMarkedEntry() can get here.
    const std::string& name = zipFile_->entries()[*markedEntry_].name;
    (resourcesDir_ / concat(name, TEMP_POSTFIX)).moveTo(resourcesDir_ / name);
}

void ZipLoader::report(double percent) const {
    if (onProgress_)
        onProgress_(percent);
}

void ZipLoader::logFailure(std::string_view cause) const {
    // The bus drops its error texts, and a player who taps the game again would see it fail again without a trace.
    logLine(concat("Cannot unpack the archive ", getUrl(), ": ", cause));
    dispatch(MsgDef::LOG_ERROR, concat("new ZipFile error ", getUrl(), " bytes length", archiveSize_, " ", cause));
}

void ZipLoader::end(Outcome outcome) {
    // With the archive gone, a later resume() takes no step. The callback comes last, when this
    // loader has nothing left to do.
    zipFile_.reset();
    remove();
    onComplete_(outcome);
}

} // namespace solvenna::lobby
