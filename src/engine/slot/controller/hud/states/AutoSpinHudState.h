// Spins until the session's auto-spin count runs out, the player stops, the coins run out or a bonus comes.
#pragma once

#include "engine/slot/controller/hud/states/AbstractHudState.h"

namespace solvenna::engine {

struct BonusGameVO;

class AutoSpinHudState final : public AbstractHudState {
public:
    using AbstractHudState::AbstractHudState;

    void onEnter() override;
    void onExit() override;
    void onClickHandler(int id, bool on) override;
    std::string_view toString() const override { return SlotHudMessages::STATE_AUTOSPIN; }
    void onSpinEnd() override;
    void startSpin() override;
    void startBonus() override;
    void lock() override { paused_ = true; }
    void unlock() override;

private:
    void setUpButtons();
    void spinOnce();
    void stop();
    void interruptFor(const BonusGameVO& bonus);
    void retireToggle();

    /// Where the HUD goes in place of the next spin; empty while the run goes on.
    std::string_view stateToTransit_;
    bool paused_ = false;
    /// The last spin could not be paid for, so no spin's end is coming.
    bool outOfCoins_ = false;
};

} // namespace solvenna::engine
