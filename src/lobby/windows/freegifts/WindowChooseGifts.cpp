/*
 * Lets the player choose between two gift types and passes the choice on. Without a recipient it
 * opens the selection of friends, and with one it opens the request dialog and sends the gift once
 * that succeeds.
 */
#include "lobby/windows/freegifts/WindowChooseGifts.h"

#include "lobby/def/ArtDef.h"
#include "lobby/windows/GiftTypes.h"
#include "lobby/windows/WindowsClientManager.h"
#include "lobby/windows/freegifts/GiftSending.h"

namespace solvenna::lobby {

WindowChooseGifts::WindowChooseGifts(bool shade, std::string recipient)
    : BaseWindow(ArtDef::WINDOW_CHOOSE_GIFTS, shade, true), recipient_(std::move(recipient)) {
    setTextByKey(TITLE_TF, LocalDef::ALERT_CHOOSE_GIFTS_TITLE);
    addButton("btnSendCredits", LocalDef::BUTTON_FREE_COINS, [this] { choose(GIFT_TYPE_5_CREDITS); });
    addButton("btnSendSpins", LocalDef::BUTTON_FREE_SPINS, [this] { choose(GIFT_TYPE_5_SPINS); });
}

void WindowChooseGifts::choose(std::string_view type) {
    WindowsClientManager& manager = *windowsManager;
    if (recipient_.empty()) {
        manager.showWindow(WindowNames::WIN_SELECT_FRIENDS_FOR_GIFTS, Value(type));
        return;
    }
    // The window is asked to close right after the dialog opens, so the callback captures the
    // manager and not this.
    const auto onAnswer = [&manager, type](const FacebookRequestResult& answer) {
        if (answer.success)
            sendGift(manager, std::string(type), split(answer.ids, ","));
    };
    askToSendGift(manager, type, recipient_, {manager, onAnswer});
    setInputEnabled(false);
    askToClose();
}

} // namespace solvenna::lobby
