// Free spins in which every wild that lands stays until the run ends. The feature covers new wilds once a spin's wins
// have been seen, and holds the next spin back meanwhile. A game's own class is its row of `StickyWildsRules`, with
// the steps below that it does otherwise: how a cover comes, what a run that is resumed shows, what the cells are left
// as.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/FreeSpinStartPopup.h"
#include "engine/games/blocks/HeldCells.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

struct StickyWildsRules {
    static constexpr std::string_view SOUND_FEATURE_TO_WILD = "featureToWild";
    static constexpr std::string_view SOUND_SYMBOL_STOP = "featureSymbolStop";

    enum class Layer { ReelView, ExtraAniLayer };
    /// What the simple win display gets to see of the held cells.
    enum class InWins { AsReported, WildWithNewCells, Sticky, LeftOut };

    /// Of the free spins in which wilds stick.
    std::string_view bonusId;
    int wild = 1;
    /// What the server reports for a held cell, and what the feature writes for one.
    int sticky = 14;
    /// Above 0, a resumed run holds the cells of any id from this up, and those of `sticky` only when it is one of
    /// them.
    int stickyFrom = 0;
    /// A run that is resumed before its first spin holds the plain wilds on the reels too.
    bool restoresWildsBeforeFirstSpin = false;

    Layer layer = Layer::ReelView;
    /// Optional art outside of which no cover shows.
    std::string_view mask = {};
    InWins inWins = InWins::AsReported;

    /// For a reel that stops with a wild.
    std::string_view stopSound = {};
    /// When "featureToWild" plays: once for a spin's new wilds, and as each cover passes its label "sound".
    bool soundsOnce = false;
    bool soundsAtLabel = false;

    /// Off, new wilds are covered and the next spin is asked for even when the free spins have stopped running.
    bool needsFreeSpinsRunning = true;
    bool hidesFeaturePanel = false;

    /// Optional art, this and the bonus id, shown behind the reels from the start of a run.
    std::string_view backgroundPrefix = {};
};

class StickyWildsFeature : public CCollectFeaturePopupHandler {
public:
    static constexpr std::string_view MC_STICKY_WILD = "StickyWild";
    static constexpr std::string_view LABEL_SOUND = "sound";
    // The pop-up of a chosen run.
    static constexpr std::string_view MC_FREESPINS_POPUP_CONTENT = "mcFreespinsPopupContent";
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreespinsCount";
    static constexpr std::string_view BTN_START_FREESPINS = "btnStartFreespins";
    /// The content's frame is the bonus id less this.
    static constexpr int BONUS_ID_FRAME_OFFSET = 2;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    const HeldCells& heldCells() const { return held_; }

protected:
    StickyWildsFeature(const StickyWildsRules& rules, const FeatureContext& context);

    virtual void startRun(const std::string& bonusId);
    /// A run that is resumed before its first spin: where the bonus is a choice of runs, a pop-up says which.
    virtual void showChosenRun(int /*bonusId*/) {}
    /// The pop-up of a chosen run.
    virtual void showFreeRotationPopup(int bonusId);
    /// Holds a cell of a resumed run.
    virtual void restoreCell(int cell);
    /// Gives a new wild its cover. The result is the clip to play and wait for, if any.
    virtual Clip* coverNewCell(int cell) { return held_.cover(cell, MC_STICKY_WILD); }
    /// What the held cells show once they are let go.
    virtual int endSymbol() const { return rules_.sticky; }
    /// A reply has brought new wilds, or a run has been restored.
    virtual void onCellsFound() { held_.tellMovers(newCells_, HeldCells::Reels::All, HeldCells::Logged::Yes); }
    /// The new covers are in place.
    virtual void resumePlay();

    bool isActive() const { return active_; }
    bool hasNewCells() const { return !newCells_.empty(); }
    /// In the list of symbols that the win display reads.
    static void writeSymbol(int cell, int symbol);

    HeldCells held_;
    FreeSpinStartPopup startPopup_{*this};

private:
    bool handleSpin(const Envelope& msg);
    void activate();
    void loadSounds();
    void restoreFreezedSymbols();
    void checkFeatureSymbols();
    void reelStop(int reel) const;
    void setFeaturedSymbols();
    void showInWins(const std::vector<int>& cells, int symbol);
    void leaveOutOfWins() const;
    bool isTransformationDue() const;
    void clearWins();
    void transformateSymbols();
    void playCover(Clip& cover, Callback onEnd);
    void onTransformEnd();
    void forgetNewCells();
    void endRun();
    void showBackground(const std::string& bonusId);

    StickyWildsRules rules_;
    /// The wilds of this spin that have no cover yet.
    std::vector<int> newCells_;
    /// From the reply that brought new wilds until their covers have played.
    bool pending_ = false;
    bool active_ = false;
    /// Set when a run's background is shown, until the next spin.
    bool _backgroundChanged = false;
};

} // namespace solvenna::engine
