// A clock for each bet, which the server moves by the time symbols. A full clock gives twelve free spins, in which the
// time symbols are wild. Other free spins freeze it.
#pragma once

#include "engine/games/blocks/CellOverlays.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/messages/FeatureMessages.h"

#include <map>

namespace solvenna::engine {

class ClockFeatureBar;
class IWinText;

class ClockFeature final : public CSlotBaseController, public ClockFeatureMessages {
public:
    static constexpr std::string_view CLOCK_FEATURE_ANIM_CLASS_NAME = "ClockFeature";
    static constexpr int FREE_SPINS_COUNT = 12;

    explicit ClockFeature(const FeatureContext& context) : _replaceItems(*this, context.reelsView) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    /// What a spin did to the clock.
    enum Action { NO_ACTION = 0, ADD_HOUR = 1, SUBTRACT_HOUR = 2, START_FREE_SPINS = 4 };

    void takeArt();
    Clip& requiredPart(std::string_view name) const;

    // The time
    void setTime(int minutes);
    void restoreClockState();
    void resetFeature();
    void timeWorkflow();
    void runFace();
    void setBar(int percent);

    // The clock's own free spins
    void startFreeSpins();
    void onFreeSpinsAnnounced();
    void restoreFreeSpins();
    void takeOverFreeSpinView();
    void startDingAmination(int count);
    void setFreeSpinsCounter(int count);
    void showTotalWin(double total);
    void onSpinStart();
    void followFreeSpins();
    void changeToFeatureSymbols();
    void updatePopup();
    void showPopup();

    // While something else plays
    void checkForFreezing();
    void iceBlastActivate();
    void setClockShown(bool shown);

    Ref<Clip> clock_;
    Ref<Clip> face_;
    Ref<Clip> freezing_;
    Ref<Clip> iceBlast_;
    Ref<Clip> ready_;
    /// These four may be empty.
    Ref<Clip> spinsWin_;
    Ref<IWinText> winText_;
    Ref<ClockFeatureBar> _clockFeatureBar;
    Ref<Clip> popup_;
    CellOverlays _replaceItems;
    Connection popupWait_;

    /// Minutes by the full bet in hundredths.
    std::map<long, int> _clockStates;
    int _currentTime = 0;
    int spinsLeft_ = 0;
    /// START_FREE_SPINS from the spin that filled the clock to the end of its free spins; not for those that were
    /// restored.
    Action _actionOfFeature = NO_ACTION;
    bool _isActiveFreeSpins = false;
    bool _regularFreeSpinsIsActive = false;
};

} // namespace solvenna::engine
