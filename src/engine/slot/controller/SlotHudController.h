// Owns the slot's control panel and its state machine. Every press, and every message that decides whether play goes
// on, is passed to the current state, which decides what happens.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/controller/hud/HudButtons.h"
#include "engine/slot/messages/SlotHudMessages.h"

namespace solvenna::engine {

class AbstractHudState;
class SlotStatsController;
struct GameOptionsVO;
struct GameParams;

class SlotHudController final : public CSlotBaseController, public SlotHudMessages {
public:
    static constexpr std::string_view SPIN_ANIM_NAME = "spinAnim";

    /// Otherwise the bonus's symbols are shown first, and the spin ends with the go signal that follows them.
    static bool spinEndsWithReels(const GameParams& params);

    explicit SlotHudController(SlotHudView& view);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    void clickHandler(int id, bool on = false);
    /// Switches the HUD and tells nobody. Throws for a name that no state has.
    void transitTo(std::string_view name);
    /// Switches the HUD by a broadcast, so that the other modules learn of it.
    void changeTo(std::string_view name) { SendMessageToAll(TRANSIT_TO, name); }

    std::string_view stateName() const;
    /// The lobby shows a window over the game.
    bool isSpaceKeyLocked() const { return locked_; }
    SlotHudView& hudView() const { return *view_; }
    HudButtons buttons() { return HudButtons(updater()); }
    SlotStatsController& statsController() const;
    /// Null if the art has none.
    Clip* spinAnimation() const { return spinAnimation_.get(); }

private:
    void layOutForPhone();
    void enterStartState();
    bool takeOwnMessage(const Envelope& msg);
    bool takePlayMessage(const Envelope& msg);
    bool takeLobbyMessage(const Envelope& msg);
    bool swallowsClick(int id);
    void onFreeSpinsInitiated(std::string_view how);
    void restoreState();
    void continuePlay();
    void setLocked(bool locked);
    void afterSpecialWin();
    void switchTurboOff();
    void applyOptions(const GameOptionsVO& options);

    Ref<SlotHudView> view_;
    Ref<AbstractHudState> state_;
    Weak<SlotStatsController> stats_;
    Ref<Clip> spinAnimation_;
    bool locked_ = false;
    /// Holding Spin has opened the auto-spin switch, so letting go of it must not spin.
    bool isClickToOpenToggle_ = false;
};

} // namespace solvenna::engine
