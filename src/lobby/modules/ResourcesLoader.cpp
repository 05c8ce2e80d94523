/*
 * Fills one folder per language with the core archive, the games the player asks for, and numbered
 * updates. startLoadGames() is the entry to the chain: the core comes first, then the queued games
 * one at a time, and with an empty queue the updates in ascending order. Each job's end starts the
 * next step, so callers only add to the queue or call startLoadGames() again. Game and update jobs
 * pause while a slot game runs. The version in the settings and the core marker let an interrupted
 * run be picked up later.
 */
#include "lobby/modules/ResourcesLoader.h"

#include "lobby/components/ZipLoader.h"
#include "lobby/components_main/ResourcesManager.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/audio/Sound.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace solvenna::lobby {

namespace {

constexpr std::string_view CORE_FOLDER = "core";
/// Exists from before the core archive's first entry is written until after its last.
constexpr std::string_view CORE_MARKER = "core_temp";
constexpr std::string_view VERSION_FILE = "ver.txt";
constexpr int QUEUED_PERCENT = 1;

/// 0 for what is not a plain number, such as an empty file or an error page: it applies no update, and a later
/// number applies every update above it.
int readVersion(std::string_view text) {
    // Nine digits fit into a 32-bit int, whose largest value has ten. "12" followed by a line
    // break gives 12, and "1.2" gives 0.
    constexpr std::size_t MAX_DIGITS = 9;
    const std::string digits = trim(text);
    if (digits.empty() || digits.size() > MAX_DIGITS || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return toInt(digits);
}

// The first failure is logged and ends the loop, so the files after it stay.
void deleteQuietly(const std::vector<File>& files) {
    try {
        for (const File& file : files)
            file.remove();
    } catch (const Error& error) {
        logLine(concat("Clear dir error ", error.what()));
    }
}

} // namespace

void ResourcesLoader::init() {
    user_ = getModule<UserInfo>();
    settings_ = getModule<SOManager>();
    addListener(&ResourcesLoader::onMessage);

    // The language must be set before this module starts, because it names the folder.
    resourcesDir_ = runtime().files().storage() / LocaleManager::langId();
    getResourcesDir().createFolder();
    clearIfAddressChanged();
}

// A settings store that has lost the address says nothing of where the folder came from, so the games stay.
void ResourcesLoader::clearIfAddressChanged() const {
    const std::string& address = getModule<NetInfo>().mobileResUrl;
    if (const std::string stored = settings_->getLocalStatic(); !stored.empty() && stored != address) {
        clearStorage();
        // The emptied folder no longer matches the stored version; without a version,
        // onVersionFile() takes the server's current number as the new base.
        settings_->setVersion(SOManager::NO_VERSION);
    }
    settings_->setLocalStatic(address);
}

void ResourcesLoader::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::GOT_USER_INFO) && !startLoad_)
        startChain();
    else if (msg.is(SignalsDef::USER_INFO_UPDATE) && initGamesLoaded_)
        checkForNewGame();
    else if (msg.is(SignalsDef::GAME_LOADED))
        pauseJobs();
    else if (msg.is(SignalsDef::GAME_WINDOW_CLOSED))
        resumeJobs();
}

void ResourcesLoader::startChain() {
    startLoad_ = true;
    dispatch(SignalsDef::GAMES_SKIN_LOADED);
    startLoadGames();
    // The level known at the start is the base; only a higher one makes checkForNewGame() run the
    // chain again.
    lastUserLevel_ = user_->Level();
}

void ResourcesLoader::startLoadGames() {
    if (isRunning(coreJob_))
        return; // Its end goes on with the queue.

    const File core = getResourcesDir() / CORE_FOLDER;
    // A marker left behind means that the core was not completely written, so it is removed and
    // fetched anew.
    const bool wasCutOff = (getResourcesDir() / CORE_MARKER).exists();
    if (wasCutOff)
        core.remove();
    if (core.exists())
        checkGameQueue();
    else
        loadCore();
}

void ResourcesLoader::loadCore() {
    const File marker = getResourcesDir() / CORE_MARKER;
    marker.createFolder();
    coreJob_ = make<ZipLoader>(this, getResourcesDir());
    coreJob_->load(languageArchive("core"), [this, marker](ZipLoader::Outcome outcome) {
        // Any other outcome leaves the marker, so the next startLoadGames() fetches the core
        // again. The queue goes on in either case.
        if (outcome == ZipLoader::Outcome::Written)
            deleteQuietly({marker});
        checkGameQueue();
    });
}

void ResourcesLoader::checkGameQueue() {
    if (loadingGame_)
        return;
    if (loadingGameQueue_.empty())
        loadUpdates();
    else
        loadGame(loadingGameQueue_.front());
}

void ResourcesLoader::loadGame(int gameId) {
    loadingGame_ = gameId;
    showProgress(gameId, QUEUED_PERCENT);

    // After a failure the game is simply not present, and the player can ask for it again.
    const auto onEnd = [this, gameId](ZipLoader::Outcome outcome) {
        // Both records are cleared before the message goes out: haveGame() denies a game that is
        // still queued, and checkGameQueue() returns while one is loading.
        loadingGame_.reset();
        // Erased by id, not from the front, because another game may have been put first during
        // the load.
        std::erase(loadingGameQueue_, gameId);
        // Sent after failures too, so a listener has to ask haveGame() whether the game is there.
        dispatch(MsgDef::GAME_RESOURCES_LOADED, gameId);
        tellFailure(outcome);
        checkGameQueue();
    };
    gameJob_ = makePausableJob();
    gameJob_->addTempFile(GamesInfo::getConfigById(gameId));
    gameJob_->load(languageArchive(concat(gameId)), onEnd,
                   [this, gameId](double percent) { showProgress(gameId, toInt(percent)); });
}

void ResourcesLoader::loadUpdates() {
    if (isRunning(versionLoader_) || isRunning(updateJob_))
        return;
    versionLoader_ = make<AdvancedBinaryLoader>(this, AdvancedBinaryLoader::TYPE_NORMAL);
    versionLoader_->load(addressOf(VERSION_FILE), [this](const Bytes& text) { onVersionFile(text); });
}

void ResourcesLoader::onVersionFile(std::string_view text) {
    const int lastVersion = readVersion(text);
    // A folder that was filled just now holds every update already.
    if (settings_->getVersion() == SOManager::NO_VERSION)
        settings_->setVersion(lastVersion);
    applyUpdatesUpTo(lastVersion);
}

// With version 3 stored and 5 on the server, this loads update.4.zip, stores 4, loads
// update.5.zip, stores 5 and ends.
void ResourcesLoader::applyUpdatesUpTo(int lastVersion) {
    if (lastVersion <= 1 || lastVersion <= settings_->getVersion())
        return endUpdates();

    const int next = settings_->getVersion() + 1;
    updateJob_ = makePausableJob();
    updateJob_->load(addressOf(concat("update.", next, ".zip")), [this, next, lastVersion](ZipLoader::Outcome outcome) {
        // The stored version stays, so the next round tries the same update again.
        if (outcome != ZipLoader::Outcome::Written)
            return endUpdates();
        // Stored after each archive, so that an interruption does not repeat the updates already
        // written.
        settings_->setVersion(next);
        applyUpdatesUpTo(lastVersion);
    });
}

void ResourcesLoader::endUpdates() {
    // Reached after a failed update as well; from now on account updates are checked for a higher
    // level.
    initGamesLoaded_ = true;
    checkForNewGame();
}

void ResourcesLoader::checkForNewGame() {
    // During a game's load the old level is kept, so the rise is still noticed afterwards.
    if (loadingGame_ || user_->Level() <= lastUserLevel_)
        return;
    lastUserLevel_ = user_->Level();
    startLoadGames();
}

void ResourcesLoader::addGameToQueue(int gameId, bool first) {
    // A game that is already loading shows its real percentage, which must not jump back to 1.
    if (first && loadingGame_ != gameId)
        showProgress(gameId, QUEUED_PERCENT);

    const bool wasQueued = isQueued(gameId);
    if (!wasQueued)
        dispatch(SignalsDef::TRACK_SLOT_DOWNLOAD);
    if (first) {
        // With 7 loading and the queue 7, 9, asking for 9 first gives 9, 7. The load of 7 goes on,
        // and 9 follows when it ends.
        std::erase(loadingGameQueue_, gameId);
        loadingGameQueue_.insert(loadingGameQueue_.begin(), gameId);
    } else if (!wasQueued) {
        loadingGameQueue_.push_back(gameId);
    }
    if (!wasQueued || !first)
        startLoadGames();
}

/// The lack of space has had its alert already.
void ResourcesLoader::tellFailure(ZipLoader::Outcome outcome) const {
    if (outcome != ZipLoader::Outcome::Damaged && outcome != ZipLoader::Outcome::TimedOut)
        return;
    const std::string_view text =
        outcome == ZipLoader::Outcome::Damaged ? LocalDef::MAIN_DOWNLOAD_DAMAGED : LocalDef::MAIN_DOWNLOAD_STALLED;
    getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_CASUAL, LocaleManager::getString(text),
                                                WindowsClientManager::QUEUED);
}

Ref<ZipLoader> ResourcesLoader::makePausableJob() {
    const auto job = make<ZipLoader>(this, getResourcesDir());
    // A job created during a slot game starts paused, and resumeJobs() sets it going.
    if (paused_)
        job->pause();
    return job;
}

void ResourcesLoader::pauseJobs() {
    paused_ = true;
    // The core job is not in this list and keeps running.
    for (const auto& job : {gameJob_, updateJob_})
        if (isRunning(job))
            job->pause();
}

void ResourcesLoader::resumeJobs() {
    paused_ = false;
    for (const auto& job : {gameJob_, updateJob_})
        if (isRunning(job))
            job->resume();
    // Loops over a copy, because a listener to the progress message could change the queue.
    for (const int gameId : std::vector(loadingGameQueue_))
        showProgress(gameId, QUEUED_PERCENT);
}

bool ResourcesLoader::haveGame(const std::string& config) const {
    const auto gameId = GamesInfo::getIDByConfig(config);
    // The configuration file may already be there while the rest of the game is still being
    // loaded, so a queued game does not count.
    return hasFiles({trim(config) + ".xml"}) && !(gameId && isQueued(*gameId));
}

void ResourcesLoader::removeGame(const std::string& config) const {
    // "config12" stands for the folder "12" and the file "config12.xml".
    const auto folder = getResourcesDir().tryResolve(replaceFirst(trim(config), "config", ""));
    // The resources folder itself must not pass for a game's folder, or its whole content would be
    // deleted below.
    if (!folder || *folder == getResourcesDir() || !folder->isFolder())
        return;
    // The configuration goes first, so that a game that is half deleted does not count as present.
    deleteQuietly({getResourcesDir() / (trim(config) + ".xml")});
    deleteQuietly(folder->list());
}

bool ResourcesLoader::holdsGameFile(const std::string& config, std::string_view address) const {
    const auto folder = getResourcesDir().tryResolve(replaceFirst(trim(config), "config", ""));
    // The slash at the end keeps files in folder "120" from counting as part of game "12".
    return folder && *folder != getResourcesDir() && address.starts_with(folder->url() + "/");
}

void ResourcesLoader::clearStorage() const {
    // The core and its marker lie in this folder too, so the next run of the chain loads the core
    // again.
    deleteQuietly(getResourcesDir().list());
}

bool ResourcesLoader::hasFiles(const std::vector<std::string>& names) const {
    return std::all_of(names.begin(), names.end(), [this](const std::string& name) {
        const auto file = getResourcesDir().tryResolve(name);
        // A name that does not resolve counts as missing; an empty list of names counts as
        // present.
        return file && file->exists();
    });
}

void ResourcesLoader::loadResources(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        loadResource(name);
}

void ResourcesLoader::loadResource(const std::string& name, OwnedCallback<> callback, FileLoader::Priority priority) {
    const auto deliver = [this, callback](const std::string& path, Object& content) {
        // Looked up on delivery, since the registry may have ended during the load; in that case
        // the callback is not called.
        auto* registry = findModule<ResourcesManager>();
        if (!registry)
            return logLine("resourcesManager is null, cannot add " + path);
        // Content that is not a clip makes the cast throw std::bad_cast.
        registry->addResource(path, dynamic_cast<Clip&>(content));
        callback();
    };
    make<FileLoader>(this, getResourcesDir())->load(name, deliver, priority);
}

// The sound goes to the callback under its name, not its path, and is not entered in the registry.
void ResourcesLoader::loadMP3Resource(const std::string& soundName, const std::string& path, SoundCallback callback) {
    const auto deliver = [soundName, callback](const std::string&, Object& content) {
        callback(soundName, dynamic_cast<Sound&>(content));
    };
    make<MP3FileLoader>(this, getResourcesDir())->load(path, deliver, FileLoader::PRIORITY_NORMAL);
}

bool ResourcesLoader::isQueued(int gameId) const {
    return std::count(loadingGameQueue_.begin(), loadingGameQueue_.end(), gameId) > 0;
}

void ResourcesLoader::showProgress(int gameId, int percent) const {
    dispatch(MsgDef::GAME_LOAD_PROGRESS, {gameId, percent});
}

std::string ResourcesLoader::addressOf(std::string_view name) const {
    // Nothing is put between the two parts, so the base address has to end with its own separator.
    return concat(getModule<NetInfo>().staticServerBaseUrl, name);
}

std::string ResourcesLoader::languageArchive(std::string_view name) const {
    // Game 12 in English is "en_12.zip", and the core is "en_core.zip".
    return addressOf(concat(LocaleManager::langId(), "_", name, ".zip"));
}

} // namespace solvenna::lobby
