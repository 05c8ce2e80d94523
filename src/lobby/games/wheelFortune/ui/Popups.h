// The wheel's pop-ups: the one that opens the game, and one for each way in which a round can end.
#pragma once

#include "lobby/games/wheelFortune/ui/BasePopup.h"

namespace solvenna {
class BitmapTextField;
}

namespace solvenna::lobby::wheel {

class PopupStart final : public BasePopup {
public:
    PopupStart();
};

/// Offers another round or the lobby. It silences the wheel, and then plays its own sound if it has one.
class EndPopup : public BasePopup {
protected:
    EndPopup(std::string_view artClass, std::initializer_list<std::string_view> messageKeys, std::string_view sound);

    void showCoins(double total) const;
};

class PopupLose final : public EndPopup {
public:
    PopupLose();
};

class PopupWin final : public EndPopup {
public:
    explicit PopupWin(double total);
};

class PopupWinX5 final : public EndPopup {
public:
    explicit PopupWinX5(double total);
};

class PopupJackpot final : public EndPopup {
public:
    explicit PopupJackpot(double total);

private:
    Ref<BitmapTextField> total_;
};

} // namespace solvenna::lobby::wheel
