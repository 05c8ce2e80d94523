/*
 * Sets up the wheel's pop-ups by choosing their art, texts, buttons and sound; the base class does
 * the rest. The round-ending ones share a constructor that adds the same two buttons and switches
 * the sound over. Each winning one then writes the amount into the window, which the base has
 * found by that time.
 */
#include "lobby/games/wheelFortune/ui/Popups.h"

#include "lobby/components/Label.h"
#include "lobby/games/wheelFortune/Utils.h"
#include "lobby/games/wheelFortune/modules/Sounds.h"
#include "lobby/games/wheelFortune/vo/WheelMsgVO.h"
#include "lobby/localization/LocaleManager.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::lobby::wheel {

namespace {

constexpr std::string_view WIN_TF = "tfWin";

} // namespace

PopupStart::PopupStart()
    : BasePopup("wheel_fortune.PopupStartGraphic",
                {LocalDef::WHEEL_POPUP_START_TEXT_1, LocalDef::WHEEL_POPUP_START_TEXT_2}) {
    addButton("btnStart", LocalDef::WHEEL_BUTTON_START, WheelMsgVO::START_CLICK);
    addButton("btnTutorial", LocalDef::WHEEL_BUTTON_TUTORIAL, WheelMsgVO::TUTORIAL_CLICK);
}

EndPopup::EndPopup(std::string_view artClass, std::initializer_list<std::string_view> messageKeys,
                   std::string_view sound)
    : BasePopup(artClass, messageKeys) {
    addButton("btnPlayAgain", LocalDef::WHEEL_BUTTON_PLAY_AGAIN, WheelMsgVO::PLAY_AGAIN_CLICK);
    addButton("btnToLobby", LocalDef::WHEEL_BUTTON_TO_LOBBY, WheelMsgVO::TO_LOBBY_CLICK);
    // This has to come before the play() below, or it would stop the pop-up's own sound as well.
    Sounds::removeAll();
    // An empty name means that no sound follows the silence, as with the jackpot pop-up.
    if (!sound.empty())
        Sounds::play(sound);
}

void EndPopup::showCoins(double total) const {
    Label::fill(window_->find<TextField>(WIN_TF),
                LocaleManager::getString(LocalDef::WHEEL_WIN, Utils::wholeMoney(total)));
}

PopupLose::PopupLose()
    : EndPopup("wheel_fortune.PopupLoseGraphic", {LocalDef::WHEEL_POPUP_LOSE_TEXT_1, LocalDef::WHEEL_POPUP_LOSE_TEXT_2},
               Sounds::LOSE) {}

PopupWin::PopupWin(double total)
    : EndPopup("wheel_fortune.PopupWinGraphic", {LocalDef::WHEEL_POPUP_WIN_1, LocalDef::WHEEL_POPUP_WIN_2},
               Sounds::INTRO_END) {
    showCoins(total);
}

PopupWinX5::PopupWinX5(double total)
    : EndPopup(
          "wheel_fortune.PopupWinX5Graphic",
          {LocalDef::WHEEL_POPUP_WIN_X5TEXT_1, LocalDef::WHEEL_POPUP_WIN_X5TEXT_2, LocalDef::WHEEL_POPUP_WIN_X5TEXT_3},
          Sounds::INTRO_END) {
    showCoins(total);
}

PopupJackpot::PopupJackpot(double total)
    : EndPopup("wheel_fortune.PopupJackpotGraphic",
               {LocalDef::WHEEL_POPUP_JACKPOT_TEXT_1, LocalDef::WHEEL_POPUP_JACKPOT_TEXT_2}, {}) {
    // The jackpot amount is drawn by a bitmap text made from the art's field, not through
    // showCoins(). It therefore shows the bare number, without the WHEEL_WIN wording around it.
    total_ = make<BitmapTextField>(window_->child<TextField>(WIN_TF));
    total_->setText(Utils::wholeMoney(total));
}

} // namespace solvenna::lobby::wheel
