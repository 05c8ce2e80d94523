// Free spins in which one symbol turns into a frozen wild wherever it lands, and stays frozen until the run ends: on
// the spin that wins the run and on every free spin of it. Once a spin's wins have been seen, a turning clip plays on
// each new cell, and a frozen clip then holds the cell while the reels spin on beneath it. Play waits meanwhile.
// The server's symbols say which cells turn; the feature only shows it. A game's own class is its row of
// `FreezeRules`.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/FreeSpinStartPopup.h"
#include "engine/games/blocks/HeldCells.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::engine {

struct FreezeRules {
    static constexpr std::string_view MC_SCATTER_TO_WILD = "ScatterToWild";
    static constexpr std::string_view MC_WILD_FREEZED = "WildFreezed";
    static constexpr std::string_view SOUND_FEATURE_TO_WILD = "featureToWild";
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreeSpinCount";

    /// The only free spins in which anything turns.
    std::string_view bonusId = "2";
    /// What turns, and the frozen wild that it becomes.
    int turning = 3;
    int frozen = 14;
};

class FreezeFeature : public CCollectFeaturePopupHandler {
public:
    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    const HeldCells& heldCells() const { return held_; }

protected:
    FreezeFeature(const FreezeRules& rules, const FeatureContext& context);

    // The steps in which a game differs.

    /// At the start, once the sounds have been asked for.
    virtual void onStart() {}
    /// The spins won are known: as a run starts, and once the spin that wins it has frozen its cells.
    virtual void showSpinsWon() {}
    /// A spin starts.
    virtual void onNextSpin() {}
    /// At the end of the run the reels get their configured rows back, by default one message for each reel.
    virtual void releaseMovers() { held_.resetMovers(); }

    /// A pop-up of the spins won, which `takeCountPopupAway` takes away.
    void showCountPopup();
    void takeCountPopupAway();

private:
    int handleSpin(const Envelope& msg);
    void loadSounds();
    void startRun();
    void restoreFreezedSymbols(bool withTurning);
    void fillIgnoreSymbolsArrays() const;
    void checkFeatureSymbols();
    bool isTurningDue() const { return _needToChangeSymbols && !turning_; }
    void startTurning();
    void transformateSymbols();
    void onTransformEnd();
    void addFreezedSymbols();
    void disposeCount();
    void removeAnimations();

    FreezeRules rules_;
    HeldCells held_;
    FreeSpinStartPopup countPopup_{*this};
    /// Laid over the pop-up's count field once it shows, until the next spin.
    Ref<BitmapTextField> _btfFreeRotationCount;
    /// The cells of this reply that show the turning symbol and have not turned yet.
    std::vector<int> _symbolsToChangeIdx;
    /// Those whose turning clip plays.
    std::vector<int> changing_;
    /// From the reply that brings cells to turn until they have frozen.
    bool _needToChangeSymbols = false;
    /// From the start of the turning clips until they have frozen.
    bool turning_ = false;
};

} // namespace solvenna::engine
