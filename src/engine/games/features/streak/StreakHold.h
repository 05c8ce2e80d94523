// A spinning streak: while the server keeps a streak going, every winning cell (and every scatter, from three on) is
// held, and the reels spin again by themselves beneath the held cells, one bonus step a spin. It runs in the base game
// and inside free spins, and may end in free spins. The server decides everything. A game is a row of `StreakRules`.
#pragma once

#include "engine/games/blocks/BonusSteps.h"
#include "engine/games/blocks/FeaturePopupHandler.h"
#include "engine/games/blocks/HeldCells.h"
#include "engine/games/blocks/SoundsController.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/messages/SlotMoverMessages.h"

#include <map>
#include <optional>

namespace solvenna {
class Bitmap;
}

namespace solvenna::engine {

class CSlots;

struct StreakRules {
    std::string_view className;
    /// The hold clip of a symbol, or none.
    std::string_view (*holdClipOf)(int symbol);
    /// The clip under the held symbols of these ids, or none.
    std::string_view background = {};
    int backgroundFrom = 0;
    int backgroundTo = -1;
    /// The held symbols whose picture is copied over the reels at the end of the hold; or else every one.
    int copyFrom = 0;
    int copyTo = -1;
    /// The volume of the feature groups.
    double featureVolume = 1;
    /// The hold clips play over the symbols, and the layer under them is the reel art's own; or else they play in a
    /// layer of their own below the reel view.
    bool holdsOverSymbols = false;
    /// Where a hold clip plays on from at its end, or none. A hold that loops lasts one display frame less than its
    /// clip.
    std::string_view loopLabel = {};
    /// The cells to hold, and not only the held ones, show no animation.
    bool vetoesCellsToHold = false;
    /// The held symbols fade only after a spin that wins nothing, and the fade is drawn over the symbols.
    bool fadesOnlyWithoutWin = false;
    /// A hold clip that the art lacks is written to the log; otherwise the cell is passed over quietly.
    bool logsMissingHoldClip = true;
};

class StreakHold : public FeaturePopupHandler {
public:
    static constexpr int FEATURE_BONUS_ID = 2;
    static constexpr int FEATURE_IN_FREESPINS_BONUS_ID = 4;
    static constexpr int FREE_ROTATION_BONUS_ID = 3;
    static constexpr int SYMBOL_SCATTER_ID = 2;
    static constexpr int SCATTERS_COUNT_TO_HOLD_THEM = 3;
    static constexpr const char* SOUND_RESPINS_BG = "soundRespinsBg";
    static constexpr const char* SOUND_SYMBOLS_HOLDING = "soundSymbolsHolding";
    static constexpr const char* SOUND_RESPINS_ON_FREESPINS_BG = "soundRespinsOnFreespinsBg";
    static constexpr Seconds FADE_OUT_TIME = 0.5s;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

protected:
    StreakHold(const FeatureContext& context, const StreakRules& rules);

    /// The sound of the cells that are held; by default the next step does not wait for it.
    virtual void playHoldingSound();
    /// The next step waits for the holding sound to end.
    void playHoldingSoundAndWait();

private:
    struct HeldSymbol {
        int symbol;
        Ref<Clip> clip;
        Ref<Clip> background;
    };

    static int bonusId();
    static bool isStreakId(int id) { return id == FEATURE_BONUS_ID || id == FEATURE_IN_FREESPINS_BONUS_ID; }

    void initSounds();
    void onSpin();
    void endStreak();
    void parseFeature();
    void setBonusPositions() const;
    void fillIgnoreSymbolsArrays() const;
    void holdSymbols(bool restoring);
    void hold(int cell, int symbol, Clip& clip, bool restoring);
    void endHold(int cell);
    void playHoldingSounds();
    void tryToSendRequest();
    void sendRequest();
    void responseRecieved(Value reply);

    void onReelsStopped();
    void onWinDisplay();
    void putHeldSymbolsOnReels();
    void cleanUp(bool withFade);
    Ref<Bitmap> drawFadeOutImage();
    void removeAnimations();
    void resetFeatureParams();
    void onFreeSpinsInitiated();

    void restore();
    void onContinueButton();

    int canShowAnimationOnReel(int reel) const;
    int canShowAnimationOnPosition(int cell) const;

    const StreakRules& rules_;
    Weak<CSlots> reelsView_;
    Ref<Container> over_;
    Ref<Container> under_;
    std::optional<HeldCells> held_;
    BonusSteps steps_{*this};
    SoundsController sounds_{this};
    ReelCells visibleCells_;

    bool active_ = false;
    bool cleanupPending_ = false;
    std::map<int, int> toHold_;
    std::map<int, HeldSymbol> symbols_;
    bool freeSpinsFromStreak_ = false;
    int freeSpinsStep_ = BonusSteps::FIRST_STEP;
    int awaited_ = 0;
    bool holdingSound_ = false;
    bool restoring_ = false;
    bool hudDisabledByRestore_ = false;
};

} // namespace solvenna::engine
