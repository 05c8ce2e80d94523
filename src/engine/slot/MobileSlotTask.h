// Starts a slot game on a phone: loads the listed assets, logs in, loads the sounds and only then builds the slot.
#pragma once

#include "engine/slot/SlotGameTask.h"

namespace solvenna::engine {

struct AssetVO;
struct SoundFile;

class MobileSlotTask final : public SlotGameTask {
public:
    /// The host's preloader shows for at least this long.
    static constexpr Seconds MIN_LOADING_TIME = 3s;
    /// The two phases' shares of the progress.
    static constexpr double LOAD_ASSETS_PROGRESS = 0.5;
    static constexpr double LOAD_SOUNDS_PROGRESS = 0.5;
    static constexpr std::string_view SOUNDS_FILE_NAME = "sounds.json";
    /// Of the loading time in the log: a millisecond is finer than a player can tell.
    static constexpr int SECONDS_DECIMALS = 3;

    using SlotGameTask::SlotGameTask;

    void stopLoading() override;

private:
    void StartCoreLoad() override;
    /// False if the asset has no address, which ends the loading.
    bool loadAsset(AssetVO asset);
    void failAssets(const std::string& path);
    void onAssetsLoaded();
    void OnLogged() override;
    void loadSounds(const std::vector<SoundFile>& files, bool isListed);
    void onSoundsLoaded();
    void startGame();

    void beginPhase(int downloads, double share, void (MobileSlotTask::*onEnd)());
    void finishDownload();

    Scope loads_;
    Seconds startTime_{};
    int pending_ = 0;
    double progressStep_ = 0;
    void (MobileSlotTask::*onPhaseEnd_)() = nullptr;
};

} // namespace solvenna::engine
