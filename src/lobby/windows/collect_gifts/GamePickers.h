// The windows that ask in which game free spins are to be played. They lift the game grid, let taps through to its
// tiles, and learn of the pick from GAME_RUN.
#pragma once

#include "lobby/windows/BaseWindow.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

class GamePicker : public BaseWindow {
protected:
    explicit GamePicker(bool shade);

    /// The first game that is run while the window shows.
    virtual void onPick(int gameId) = 0;
    virtual void onMessage(const Envelope& msg);
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void btnCloseWindowHandler() override;
    bool hasPicked() const { return state_ == State::Picked; }

private:
    enum class State { Open, Picked, Dismissed };

    State state_ = State::Open;
};

/// The manager accepts the gift before it runs the game.
class WindowSelectGameToCollectGift final : public GamePicker {
public:
    WindowSelectGameToCollectGift(bool shade, std::string giftToken);

private:
    void onPick(int gameId) override;

    std::string giftToken_;
};

/// The run is held until the server has taken the coupon.
class WindowSelectGameForRedeemSpins final : public GamePicker {
public:
    WindowSelectGameForRedeemSpins(bool shade, std::string couponId);

private:
    void onPick(int gameId) override;
    void onMessage(const Envelope& msg) override;
    void removedFromStageHandler() override;
    void onRedeemed(const Value& result);
    void onRefused(const std::string& word);

    std::string couponId_;
    bool holdsRun_ = false;
};

} // namespace solvenna::lobby
