// Paces the free-spin mode, which sends its own requests: it says when the next spin may begin, and starts the respins
// that fall in between.
#pragma once

#include "engine/slot/controller/hud/states/AbstractHudState.h"

namespace solvenna::engine {

class FreeSpinHudState final : public AbstractHudState {
public:
    using AbstractHudState::AbstractHudState;

    void onEnter() override;
    void onExit() override { buttons().disableAll(); }
    void onClickHandler(int id, bool on) override;
    std::string_view toString() const override { return SlotHudMessages::STATE_FREESPIN; }
    void onSpinEnd() override;
    void startSpin() override;
    void reelClick() override;
    void lock() override { paused_ = true; }
    void unlock() override;

private:
    bool respinStarted_ = false;
    bool paused_ = false;
};

} // namespace solvenna::engine
