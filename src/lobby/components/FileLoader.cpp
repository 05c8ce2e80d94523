#include "lobby/components/FileLoader.h"

#include "lobby/components/AdvancedBinaryLoader.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/audio/Sound.h"
#include "platform/core/FrameShare.h"
#include "platform/core/Runtime.h"
#include "platform/movie/Movie.h"

namespace solvenna::lobby {

namespace {

struct LoadNumbers {
    int percentTypeGlobal = 0;
};

/// The lobby's files arrive together, a few dozen in a frame. Each is then read from the device and decoded, and on
/// the first start written there before. Each frame goes on with about this much of them, counting each file as some
/// kilobytes more, since opening a small one and making its objects takes most of its time, and leaves the rest, in
/// turn, to the frames after it.
constexpr std::size_t BYTES_KEPT_IN_A_FRAME = 64 * 1024;
constexpr std::size_t BYTES_FOR_A_FILE = 12 * 1024;

struct Keeping {
    FrameShare share{BYTES_KEPT_IN_A_FRAME};
};

} // namespace

FileLoader::FileLoader(Owner owner, File resourcesDir) : Job(owner), resourcesDir_(std::move(resourcesDir)) {}

void FileLoader::load(const std::string& relativeName, Delivery onComplete, Priority priority) {
    if (isRemoved())
        return;
    relativeName_ = relativeName;
    onComplete_ = std::move(onComplete);
    priority_ = priority;
    percentType_ = runtime().state<LoadNumbers>().percentTypeGlobal++;
    isRemote_ = !file().exists();
    sourceUrl_ = isRemote_ ? getModule<NetInfo>().staticServerBaseUrl + relativeName : file().url();

    const auto type =
        priority == PRIORITY_NORMAL ? AdvancedBinaryLoader::TYPE_NORMAL : AdvancedBinaryLoader::TYPE_CRITICAL;
    make<AdvancedBinaryLoader>(this, type)
        ->load(
            sourceUrl_, [this](const Bytes& bytes) { onBytes(bytes); },
            [this](int percent) { onBinaryProgress(percent); });
}

void FileLoader::onBinaryProgress(int percent) const {
    dispatch(SignalsDef::RESOURCES_PERCENT, {percent, percentType_});
}

void FileLoader::onBytes(const Bytes& bytes) {
    dispatch(SignalsDef::RESOURCES_PERCENT_END, percentType_);
    runtime().state<Keeping>().share.run(this, BYTES_FOR_A_FILE + bytes.size(), [this, bytes] { keep(bytes); });
}

void FileLoader::keep(const Bytes& bytes) {
    try {
        if (isRemote_)
            saveToDevice(bytes);
    } catch (const Error& error) {
        const std::string text = concat("saveToDevice error ", error.what());
        logLine(text);
        dispatch(MsgDef::LOG_ERROR, text);
        alertIfCritical();
        return remove();
    }
    // A read started here could end in this very frame, as those of an earlier frame's share do, and be decoded with
    // them; each share is read in the frame after it instead.
    callNextFrame(this, [this] { loadFromDevice(); });
}

void FileLoader::saveToDevice(const Bytes& bytes) const {
    if (runtime().files().freeSpace() >= bytes.size())
        file().write(bytes);
    else
        getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_CASUAL,
                                                    LocaleManager::getString(LocalDef::MAIN_ERROR_NO_SPACE_2));
}

void FileLoader::loadFromDevice() {
    const auto deliver = [this](const Bytes&) {
        remove();
        onComplete_(relativeName_, *content_);
    };
    RetryingFetcher::start(this, HttpRequest::get(file().url()),
                           {.tries = tries(), .pause = DELAY_TIME, .opensLocalFiles = true},
                           {.loaded = deliver,
                            .gaveUp = [this](const LoadProgress&, int) { discardCopy(); },
                            .isUsable = [this](const Bytes& bytes) { return tryDecode(bytes); },
                            .failed = [this](const LoadResult& result) { readError_ = result.error; }});
}

bool FileLoader::tryDecode(const Bytes& bytes) {
    readError_.clear();
    try {
        content_ = decode(bytes);
        return true;
    } catch (const Error& error) {
        logLine(error.what());
        return false;
    }
}

Ref<Object> FileLoader::decode(const Bytes& bytes) const {
    return Movie::parse(bytes, relativeName_)->instantiate();
}

/// A bad copy would otherwise be taken, and fail, on every later start.
void FileLoader::discardCopy() {
    reportUnusable();
    remove();
    file().remove();
}

void FileLoader::reportUnusable() const {
    dispatch(MsgDef::LOG_ERROR, concat("FileLoader error: ", sourceUrl_, " Try#", TRY_COUNT));
    alertIfCritical();
}

void FileLoader::alertIfCritical() const {
    if (priority_ == PRIORITY_CRITICAL)
        getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_NO_CONNECTION);
}

// One that could not be decoded has been logged already.
void MP3FileLoader::reportUnusable() const {
    if (!readError().empty())
        logLine(readError());
}

Ref<Object> MP3FileLoader::decode(const Bytes& bytes) const {
    return Sound::fromMp3(bytes, relativeName());
}

} // namespace solvenna::lobby
