// Bramquist's respins: every symbol 3 that lands sticks, and the reels spin on beneath the stickies for as long as the
// server's replies name one of the feature's bonus ids. A series runs in the base game, inside free spins or after
// them.
#pragma once

#include "engine/games/blocks/BonusSteps.h"
#include "engine/games/blocks/FeaturePopupHandler.h"
#include "engine/games/blocks/SoundsController.h"
#include "engine/games/features/single/bramquist/BramquistReplies.h"
#include "engine/games/features/single/bramquist/FeatureBackground.h"
#include "engine/games/features/single/bramquist/StickyWildSymbol.h"
#include "engine/slot/features/FeatureContext.h"

namespace solvenna::engine {

class CSlots;

class BramquistRespinFeature final : public FeaturePopupHandler, public BramquistReplies {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "BramquistRespinFeature";
    static constexpr int RESPIN_SYMBOL_ID = 3;
    static constexpr Seconds DELAY_TO_SHOW_HIDE_BACKGROUND = 1500ms;

    /// Free spins are over, and the respins that follow them begin on the symbols that the reels show.
    static constexpr Message<> RESTORE_RESPINS{"RESTORE_RESPINS"};

    explicit BramquistRespinFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    enum class State { None, Restore, RestoreAfterFreespins, FeatureActive };

    static bool isFeatureOn();
    static bool isOnInsideFreeSpins();
    bool isRunning() const { return state_ != State::None; }
    bool anySticky(bool (StickyWildSymbol::*test)() const) const;
    bool holdsWinDisplay() const;
    bool holdsSpinEnd() const;
    bool handleSpin(const Envelope& msg);
    bool handleMode(const Envelope& msg);
    void loadSounds();

    void onSpinReply();
    void stickSymbols(int reel);
    StickyWildSymbol* takeSticky();
    void onSpinEnd();
    void takeOverSlot(bool withBackground);
    void addFrame();
    void tellMoversHeldCells();
    void onIntroEnd();
    void goOn();
    void tryToShowWinAnimation();
    void onWinAnimationEnd();
    void onWinDisplayStart();
    void onWinDisplayEnd();
    void sendRespinRequest();
    void responseReceived(const Value& reply);

    void cleanUpFeature(bool winDisplayStarts);
    void putHeldSymbolsOnReels();
    void onOutroEnd();

    void showBaseReels();
    void restoreRespins(State state);
    void askToContinue();
    void prepareRestoredFreeSpins();

    Weak<CSlots> reelsView_;
    std::vector<Point> positions_;
    Ref<Container> stickyLayer_;
    FeatureBackground background_;
    Ref<Clip> frame_;
    Ref<EventDispatcher> stickyEvents_ = make<EventDispatcher>();
    std::vector<Ref<StickyWildSymbol>> pool_;
    /// By cell.
    std::map<int, Ref<StickyWildSymbol>> held_;
    BonusSteps steps_{*this};
    SoundsController sounds_{this, "[SOUND][PLAY]"};

    State state_ = State::None;
    /// A reply has ended the series, and its reels have yet to settle.
    bool cleanUpPending_ = false;
    bool winAnimationShown_ = false;
    /// The series is over, but the free spins wait for its last win to be shown.
    bool freeSpinsWait_ = false;
};

} // namespace solvenna::engine
