// The bottom bar: gifts, the hourly bonus, the friends drawer and links. It slides away and removes itself when a game
// starts, and is made anew after.
#pragma once

#include "lobby/components_main/Panel.h"
#include "platform/core/OwnedCallback.h"

namespace solvenna::lobby {

class BaseButton;
class BottomSlider;
class ButtonGifts;
class DailyGame;
class FreeCoins;

class PanelBottom : public Panel {
public:
    void init() override;
    /// Starts the bar's parts from the account.
    void postInit();
    void remove() override;

    /// Where the bar rests.
    Point startPos;
    /// The place of a daily wheel button. The bar makes none itself.
    Ref<DailyGame> dailyGame;

private:
    void onMessage(const Envelope& msg);
    void attachLinks();
    void showLoginMarker() const;
    void slideDown(const OwnedCallback<>& then);

    Weak<ButtonGifts> buttonGifts_;
    Ref<FreeCoins> freeCoins_;
    Ref<BottomSlider> slider_;
    Ref<BaseButton> btnFriends_;
};

} // namespace solvenna::lobby
