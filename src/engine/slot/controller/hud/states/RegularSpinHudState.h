// Ordinary play: the player sets the stake, opens the tables, and starts and stops one spin at a time.
#pragma once

#include "engine/slot/controller/hud/states/AbstractHudState.h"

#include <optional>

namespace solvenna::engine {

class RegularSpinHudState final : public AbstractHudState {
public:
    using AbstractHudState::AbstractHudState;

    void onEnter() override;
    void onExit() override;
    void onClickHandler(int id, bool on) override;
    std::string_view toString() const override { return SlotHudMessages::STATE_REGULAR_SPIN; }
    void onStakeChanged() override;
    void onBonusLanded() override;
    void onSpinEnd() override;
    void reelClick() override;
    void startBonus() override;

private:
    void readyButtons();
    void limitBetButtons();
    void limitLineButtons();

    void pressPlainButton(int id, bool on);
    void pressSpin();
    void pressMaxLines();
    void pressPaytable();
    void toggleTable(int id);
    void startEndlessAutoSpin();

    void spin();
    void onSpinReply() override;
    void stopReels();
    bool isSpinHeld();
    bool prepareRespin();
    void openPaytable();
    void stepBet(int id);
    void stepLines(int id);
    void showLines();

    /// The button that the space key or a tap on the reels presses next. Each use clears it.
    std::optional<int> hotkey_;
    /// The next spin starts the pending respin in place of a request.
    bool isRespin_ = false;
    /// The bet and line buttons are in the player's hands.
    bool stakeIsOpen_ = false;
};

} // namespace solvenna::engine
