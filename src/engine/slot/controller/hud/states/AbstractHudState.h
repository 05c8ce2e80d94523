// The base of the HUD's five states. A state is made anew at each entry, and may be replaced inside its own methods:
// it then runs on to their end.
#pragma once

#include "engine/slot/controller/SlotHudController.h"

namespace solvenna::engine {

/// What a state hears of the course of a spin.
class ISpinHudState {
public:
    virtual ~ISpinHudState() = default;

    virtual void onSpinEnd() = 0;
    /// Play may go on.
    virtual void startSpin() = 0;
    virtual void reelClick() = 0;
    virtual void startBonus() = 0;
};

class AbstractHudState : public Object, public ISpinHudState {
public:
    explicit AbstractHudState(SlotHudController& hud) : hud_(hud) {}

    virtual void onEnter() = 0;
    virtual void onExit() = 0;
    virtual void onClickHandler(int id, bool on) = 0;
    virtual std::string_view toString() const = 0;
    /// A window of the lobby has opened or closed.
    virtual void lock() {}
    virtual void unlock() {}
    /// The bet or the lines were changed, but not by this state's buttons.
    virtual void onStakeChanged() {}
    /// The reels have stopped on a bonus, whose symbols are shown before the spin ends.
    virtual void onBonusLanded() {}

    void onSpinEnd() override {}
    void startSpin() override {}
    void reelClick() override {}
    void startBonus() override {}

    /// Ends the state's callbacks and runs `onExit`, once.
    void leave();

protected:
    using enum SlotHudView::ButtonId;

    SlotHudController& hud() const { return *hud_; }
    HudButtons buttons() const { return hud_->buttons(); }
    SlotStatsController& stats() const { return hud_->statsController(); }
    bool isCurrent() const { return !left_; }

    /// To every module but the HUD.
    int send(const Envelope& msg) const { return hud_->SendMessageExclude(msg); }
    template <class Payload>
    int send(const Message<Payload>& message, PayloadOf<Payload> payload) const {
        return send({message, payload});
    }

    /// The button exists, but is disabled or hidden.
    bool isBlocked(int id) const;
    /// Makes the space key act as a tap on the reels while this state lasts.
    void listenToSpaceKey();
    /// Asks the features whether the spin's end must wait. If a pop-up holds it, the HUD is disabled as well.
    bool pausesAtSpinEnd();
    /// Sends the spin and starts the reels. Its reply is announced whatever the HUD's state is by then, but
    /// `onSpinReply` is called only while this one lasts. The stake must be affordable.
    void requestSpin();
    virtual void onSpinReply() {}
    void setTurbo(bool on);

    /// False if the game has no such sound.
    static bool play(std::string_view sound);
    static void playClick();
    static void playOrClick(std::string_view sound);

private:
    Weak<SlotHudController> hud_;
    bool left_ = false;
};

} // namespace solvenna::engine
