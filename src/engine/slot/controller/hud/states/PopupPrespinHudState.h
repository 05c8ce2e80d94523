// The pause before free spins: it has their pop-up brought up, and waits for the player to start them.
#pragma once

#include "engine/slot/controller/hud/states/AbstractHudState.h"

namespace solvenna::engine {

class PopupPrespinHudState final : public AbstractHudState {
public:
    using AbstractHudState::AbstractHudState;

    void onEnter() override;
    void onExit() override { buttons().disableAll(); }
    void onClickHandler(int id, bool on) override;
    std::string_view toString() const override { return SlotHudMessages::STATE_POPUP_PRESPIN; }
    void reelClick() override;
};

} // namespace solvenna::engine
