// A count that, once full, runs a song mini-game: curtains open, the player presses start, a selector stops on one of
// four songs, and the song plays with a progress bar while the server's win counts up; the pop-up then pays it. Its
// string is "count;maximum;win". The show's art comes from five extra movies that the game names.
#pragma once

#include "engine/games/features/collect/CoinMeter.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/core/Undo.h"

#include <array>

namespace solvenna::engine {

class AssetLoader;
class AutoCodedClassLoader;
class CLoadManager;

class CollectWobberlinFeature final : public CoinMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectWobberlinFeature";
    static constexpr int COUNT_SONGS = 4;
    static constexpr Seconds DELAY_START_END_SONG = 1.5s;

    explicit CollectWobberlinFeature(const FeatureContext& context);

private:
    void setUp() override;
    void read() override;
    bool holdsWin() const override { return MeterCount{countCurrent_, countMax_}.isFull(); }
    int atSpinEnd() override;
    void fillPopup(Clip& popup) override;
    void empty() override;
    bool takeMessage(const Envelope& msg) override;

    void playIncrease();
    void load();
    void loadOnWeb();
    void loaded();
    /// A movie of the show that did not come: the win is paid through the pop-up alone.
    void failLoad();
    void showPreloader();
    void removePreloader();
    Ref<Clip> content(int file) const;

    void startBonus();
    void onBonusShowed();
    void onStartClick();
    void onSelectionStopped();
    void startSong();
    void onSongComplete();
    void removeWinTexts();

    MeterText count_;
    int countCurrent_ = 0;
    int countMax_ = 0;
    double win_ = 0;
    bool isIncrease_ = false;
    int idSong_ = 1;
    bool isWaitingToStart_ = false;
    bool failed_ = false;

    std::array<Ref<AutoCodedClassLoader>, COUNT_SONGS + 1> classes_;
    Ref<CLoadManager> queue_;
    bool queueComplete_ = false;
    std::vector<int> loadAssets_;
    int leftLoad_ = 0;

    Ref<Clip> preloader_;
    Ref<Clip> intro_;
    Ref<Clip> song_;
    /// The song stops, and is silent, when the feature ends.
    Undo songEnd_;
    Connection labelWatch_;
    std::vector<SimpleWinText*> winTexts_;
};

} // namespace solvenna::engine
