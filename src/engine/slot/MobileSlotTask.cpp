/*
 * Runs the loading as two counted phases, assets and then sounds, with the login between them, and
 * builds the slot after the second. A phase sets the number of its downloads, each download that
 * ends lowers it, and the one that brings it to zero calls the method that goes on. The progress
 * and the sound pool counts live outside the task, so both are set back at the start. The scope
 * loads_ holds the callbacks of the loads, so closing it ends the phase under way.
 */
#include "engine/slot/MobileSlotTask.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/EngineCore.h"
#include "engine/core/loader/mobile/AssetLoader.h"
#include "engine/core/loader/mobile/AssetManager.h"
#include "engine/core/loader/mobile/SoundListLoader.h"
#include "engine/slot/config/MobileSlotConfig.h"
#include "engine/slot/utils/SlotSounds.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

double& progress() {
    return EngineCore::state().loadingProgressPercents;
}

MobileSlotConfig& slotConfig() {
    return *Weak<MobileSlotConfig>(MobileSlotConfig::current());
}

// The list is an object whose member names are the sounds and whose values are their file
// extensions.
std::vector<SoundFile> listedSounds(const Value& list) {
    std::vector<SoundFile> files;
    for (const auto& [name, extension] : list.members())
        files.push_back({name, extension.text()});
    return files;
}

/// The plain "SmallWin" is not a member of its pool: counting it would give an index that no sound has.
bool isInPool(std::string_view name, std::string_view prefix) {
    return contains(name, prefix) && name != prefix;
}

// Called only for sounds that did load, so files that failed are left out of the pool counts.
void countInPools(std::string_view name) {
    const GameParams& params = shared().Game->Params;
    if (params.hasSmallWinSoundsPool && isInPool(name, CSoundsList::SMALL_WIN))
        ++CSoundsList::state().smallWinPool;
    if (params.hasSpinBgSoundsPool && isInPool(name, CSoundsList::SPIN_BG_PREFIX))
        ++CSoundsList::state().spinBgPool;
}

} // namespace

// The base's dispose comes through here too. This way of loading makes no queues in the base, so
// only its own callbacks and the assets need closing.
void MobileSlotTask::stopLoading() {
    loads_.close();
    for (const auto& [name, asset] : AssetManager::getAssets())
        asset->close();
}

// An empty phase ends at once, inside this call, which also avoids a division by zero. Otherwise
// the step is an even part of the share: four assets at 0.5 give 0.125 each, so three steps reach
// 0.375 before the phase's end sets 0.5.
void MobileSlotTask::beginPhase(int downloads, double share, void (MobileSlotTask::*onEnd)()) {
    pending_ = downloads;
    onPhaseEnd_ = onEnd;
    if (downloads == 0)
        (this->*onEnd)();
    else
        progressStep_ = share / downloads;
}

/// The last download adds no step: the end of each phase says where the progress stands.
void MobileSlotTask::finishDownload() {
    if (--pending_ > 0)
        progress() += progressStep_;
    else
        (this->*onPhaseEnd_)();
}

void MobileSlotTask::StartCoreLoad() {
    progress() = 0;
    startTime_ = now();
    CSoundsList::state().smallWinPool = 0;
    CSoundsList::state().spinBgPool = 0;

    const std::vector<AssetVO> assets = slotConfig().mobileRes;
    // The count must stand before the first load is asked for, as each finished download lowers
    // it.
    beginPhase(countOf(assets), LOAD_ASSETS_PROGRESS, &MobileSlotTask::onAssetsLoaded);
    // The first asset that cannot even be asked for ends the loading.
    for (const AssetVO& asset : assets)
        if (!loadAsset(asset))
            return;
}

bool MobileSlotTask::loadAsset(AssetVO asset) {
    const CCasinoConfig& config = *shared().CasinoConfig;
    const std::optional<std::string> url = config.tryContentUrl(asset.url);
    if (!url || asset.url.empty()) {
        failAssets(config.BasePath + asset.url);
        return false;
    }
    asset.url = *url;
    const auto loader = make<AssetLoader>();
    loader->complete.once(loads_, [this] { finishDownload(); });
    loader->failed.once(loads_, [this, path = *url](const std::string&) { failAssets(path); });
    loader->load(std::move(asset));
    return true;
}

void MobileSlotTask::failAssets(const std::string& path) {
    stopLoading();
    ErrorLoad(path);
}

void MobileSlotTask::onAssetsLoaded() {
    progress() = LOAD_ASSETS_PROGRESS;
    parseAdditionalAnimations();
    OnLoadComplete();
}

// Without an address for the list, or if what comes is not an object, the default files load
// instead.
void MobileSlotTask::OnLogged() {
    const auto onList = [this](const Value& list) {
        logDetail(concat(SOUNDS_FILE_NAME, list.isObject() ? " was found" : " was not found"));
        if (list.isObject())
            slotConfig().soundListFromFile = list;
        loadSounds(list.isObject() ? listedSounds(list) : defaultSoundFiles(), list.isObject());
    };
    if (const auto url = shared().CasinoConfig->tryContentUrl(concat(shared().Game->Params.Sounds, SOUNDS_FILE_NAME)))
        SoundListLoader::load(loads_, *url, onList);
    else
        onList({});
}

void MobileSlotTask::loadSounds(const std::vector<SoundFile>& files, bool isListed) {
    beginPhase(countOf(files), LOAD_SOUNDS_PROGRESS, &MobileSlotTask::onSoundsLoaded);
    for (const SoundFile& file : files) {
        if (isListed)
            logDetail(concat("start loading sound: ", soundFileUrl(file).value_or(file.name)));
        // A sound that fails counts as finished too, so it cannot hold back the start of the slot.
        loadSoundFile(loads_, file, [this, name = file.name](bool loaded) {
            if (loaded) {
                countInPools(name);
                logDetail(" - sound loaded: " + name);
            }
            finishDownload();
        });
    }
}

/// The slot is built in the frame after the last sound: the sounds that come together are read and measured in one.
void MobileSlotTask::onSoundsLoaded() {
    callNextFrame(loads_, [this] { startGame(); });
}

void MobileSlotTask::startGame() {
    const Seconds elapsed = now() - startTime_;
    const std::string seconds = toFixed(elapsed.count(), SECONDS_DECIMALS);
    logDetail("all sounds are loaded = " + seconds);
    logLine("loading time = " + seconds);
    // Unlike on the desktop, the sounds are there before the slot, so their controller joins the
    // manager ahead of the slot's modules.
    startSounds();
    if (!StartGame())
        return;
    // A loading time of 1.2 seconds holds the last step back for another 1.8, with the slot
    // already built.
    if (elapsed >= MIN_LOADING_TIME)
        progress() = 1;
    else
        callLater(this, MIN_LOADING_TIME - elapsed, [] { progress() = 1; });
}

} // namespace solvenna::engine
