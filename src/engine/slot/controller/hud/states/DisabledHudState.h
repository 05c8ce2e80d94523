// The HUD while something else has the screen: the paytable, a pop-up or a bonus game.
#pragma once

#include "engine/slot/controller/hud/states/AbstractHudState.h"

namespace solvenna::engine {

class DisabledHudState final : public AbstractHudState {
public:
    using AbstractHudState::AbstractHudState;

    void onEnter() override;
    void onExit() override {}
    void onClickHandler(int id, bool on) override;
    std::string_view toString() const override { return SlotHudMessages::STATE_DISABLED; }
    void onSpinEnd() override;
    void startBonus() override;
};

} // namespace solvenna::engine
