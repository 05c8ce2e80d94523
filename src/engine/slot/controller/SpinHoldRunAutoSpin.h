// Makes a phone's reels a control: a tap spins or stops, and a long press brings up the switch that starts auto spin.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class CSlots;
class ToggleAni;

class SpinHoldRunAutoSpin final : public CSlotBaseController, public SpinHoldMessages {
public:
    static constexpr Milliseconds AUTO_PLAY_WAIT{1500};

    explicit SpinHoldRunAutoSpin(CSlots& reels);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    /// Shows the switch, if auto spin could start now.
    void startAutoSpins();

private:
    void press();
    void click(const Event& event);
    void leaveAutoSpin();
    void hideSwitch();
    void completeSlide();
    void forgetSwitch();
    bool canStartAutoSpin() const;

    Weak<CSlots> reels_;
    /// Empty if the game has no art for it.
    Ref<ToggleAni> switch_;
    bool switchShown_ = false;
    /// The next click is only the end of the press that opened the switch.
    bool locked_ = false;
    bool heldOnReels_ = false;
    bool respinning_ = false;
    std::string hudState_;
    Connection hold_;
};

} // namespace solvenna::engine
