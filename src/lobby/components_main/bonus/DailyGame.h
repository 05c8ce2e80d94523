// The daily wheel's button: play while there are spins, else a countdown to the next free one and a way to buy more.
#pragma once

#include "lobby/components_main/bonus/TimeBonus.h"

namespace solvenna::lobby {

class DailyGame final : public TimeBonus {
public:
    explicit DailyGame(Clip& bonusesGraphic);

    void initPublic(double seconds) override;
    void remove() override;

private:
    void signalListener(const Envelope& msg) override;
    void userInfoUpdateHandler() override;
    void onBonusReady() override;
    // What shows depends only on the countdown and the spins.
    void enableButton() override { showWheel(); }
    void disableButton() override { showWheel(); }

    void showWheel();
    void showSpins() const;

    Ref<Clip> wheel_;
    Ref<ButtonWithTf> btnBuy_;
};

} // namespace solvenna::lobby
