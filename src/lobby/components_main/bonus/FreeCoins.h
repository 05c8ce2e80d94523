// The hourly bonus: a countdown, then a collect button, and a meter of the way to the mega bonus. It counts the
// account's own Bonustime down, so that any account update restarts it at the right value.
#pragma once

#include "lobby/components_main/bonus/TimeBonus.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::lobby {

class FreeCoins final : public TimeBonus {
public:
    explicit FreeCoins(Clip& bonusesGraphic);

    void initPublic(double seconds) override;
    void remove() override;

private:
    void signalListener(const Envelope& msg) override;
    void userInfoUpdateHandler() override;
    void timerTick() override;
    void onBonusReady() override;

    void showCaption() const;
    void showMeter();
    void endPulse();
    void collect();

    Ref<Clip> meter_;
    Ref<Clip> coins_;
    Ref<BitmapTextField> caption_;
    Ref<DisplayObject> pulsing_;
};

} // namespace solvenna::lobby
