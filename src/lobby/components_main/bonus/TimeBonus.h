// The base of a button that takes turns with a countdown. Its owner removes it.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class ButtonWithTf;
class UserInfo;

class TimeBonus : public BaseObject {
public:
    /// Starts the countdown at that many seconds.
    virtual void initPublic(double seconds);
    void remove() override;

protected:
    /// The names are those of two children of the art: the holder of the six digit fields, and the button.
    TimeBonus(Clip& bonusesGraphic, std::string_view timeName, std::string_view btnName, std::string_view captionKey);

    virtual void signalListener(const Envelope& /*msg*/) {}
    virtual void userInfoUpdateHandler() {}
    virtual void timerTick();
    virtual void onBonusReady() {}
    /// The button in place of the countdown, and the reverse.
    virtual void enableButton();
    virtual void disableButton();

    /// Does nothing while the timer runs.
    void timerStart();
    void timerStop() { timer_.cancelAll(); }
    void updateTime(double seconds) const;

    Ref<Clip> graphic;
    Ref<Clip> timeHolder;
    Ref<ButtonWithTf> btnBonusInstance;
    Weak<UserInfo> userInfo;
    /// Seconds left.
    int bonusPeriod = 0;

private:
    void onMessage(const Envelope& msg);
    void checkTime();

    Scope timer_;
};

} // namespace solvenna::lobby
