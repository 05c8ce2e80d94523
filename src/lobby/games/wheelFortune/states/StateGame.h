// Plays rounds of the wheel with the server. Every win may be collected or risked on another spin; a round ends when
// the player collects or the server says so.
#pragma once

#include "lobby/games/wheelFortune/states/State.h"
#include "lobby/games/wheelFortune/vo/WheelReply.h"
#include "lobby/iocomm/ReplyCallback.h"

namespace solvenna::lobby::wheel {

class BasePopup;
class WheelMachine;
class WheelTutorial;

class StateGame final : public State {
public:
    static constexpr std::string_view ART = "wheel_fortune.WheelGraphic";

    StateGame(WheelReply start, double jackpot);

    void process(const Envelope& msg) override;
    /// A win that the player leaves behind is collected for them.
    void destroy() override;

    void setSpins(int spins) { haveSpins_ = spins; }
    void setJackpot(double value);
    void clickSpace();

private:
    using ReplyHandler = void (StateGame::*)(const Value&);

    using RefusalHandler = void (StateGame::*)();

    /// `onRefused` ends the wait when the server refuses the request or no reply comes.
    void request(const Message<ReplyCallbacks>& message, ReplyHandler handler = nullptr,
                 RefusalHandler onRefused = nullptr);
    void closePopup(Callback onClosed = {});
    void disableButtons();

    void openTutorial();
    void onTutorialStep(int step);

    void requestSpin();
    void onSpinReply(const Value& result);
    void onWheelStopped();
    void onWinShown();
    void onSpinRefused();

    bool mustCollect() const { return !lastData_.finish && !scoreSent_; }
    void requestCollect(ReplyHandler handler = nullptr);
    void endRound();
    void onCollectReply(const Value& result);
    void onCollectRefused();
    void openEndPopup();

    void playAgain();
    void onNewRound(const Value& result);
    void leave();

    /// The start pop-up or an end pop-up, until it begins to close.
    Ref<BasePopup> popup_;
    Ref<WheelMachine> wheel_;
    Ref<WheelTutorial> tutorial_;
    /// The tutorial has yet to explain the first win, and holds the buttons back for that.
    bool haveTutorial_ = false;

    WheelReply lastData_;
    /// Its layout was on the wheel during the last spin.
    WheelReply previousData_;
    /// A collect request has gone out in this round.
    bool scoreSent_ = false;
    /// The last spin left the round open.
    bool canSendScore_ = false;
    int haveSpins_ = 0;
};

} // namespace solvenna::lobby::wheel
