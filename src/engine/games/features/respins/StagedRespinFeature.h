// What all staged fixed respins share: every step spins all reels, the balance on the HUD is held for the whole run,
// and a results pop-up pays the win out.
#pragma once

#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/features/respins/FixedRespinFeature.h"
#include "platform/core/Connection.h"

namespace solvenna::engine {

class IWinText;

class StagedRespinFeature : public FixedRespinFeature, public ExtraFixedRespinFeatureMessages {
public:
    /// What a game may stage its respins without. A game without the results pop-up or its button is paid at once; one
    /// without a header of its own opens the run with the intro pop-up. The respins HUD, a table of the game's, decides
    /// more.
    /// The background and the frame are not on it: a game that shows them has them.
    static constexpr std::string_view OPTIONAL_ART[] = {
        "RespinResults", "btnCollect", "txtValue", "RespinHeader", "mcText.txtValue", "RespinsRestore",
        "btnContinue",   "TxtWin",     "SpinWin",  "TxtEnRot",     "spinBlast",       "txtTotalWin"};
    static constexpr OptionalArt ART{OPTIONAL_ART};

    using FixedRespinFeature::FixedRespinFeature;

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

protected:
    /// Opens the pop-up, which counts to the run's win.
    virtual void showResults();
    /// The Collect button.
    virtual void collect() = 0;
    /// Results that wait for the last spin's win take the step's texts away when they open; results that open at once
    /// leave them standing.
    virtual void clearStepTexts() {}

    bool hasResultsOpen() const { return static_cast<bool>(results_); }
    bool hasWinToCollect() const;
    /// Disables the HUD and opens the results: at once, or when the last spin's win has been shown.
    void awaitResults();
    void removeResults();
    /// Gives the HUD back to the player, with the win in its balance.
    void releaseWin();
    static void playCollectSound();

    void showBackground();
    void removeBackground();

    /// The win that the results count to.
    double _respinWin = 0;
    /// The results open when the win display has finished its first pass.
    bool _resultPopupCanBeShown = false;

private:
    Ref<Clip> background_;
    Ref<Clip> results_;
    Ref<IWinText> resultsText_;
    Connection collectClick_;
};

} // namespace solvenna::engine
