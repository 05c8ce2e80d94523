/*
 * Narrows the picker to friends who play and have had no gift, then sends gifts to the picked.
 * Loading takes an extra step: the ids of earlier receivers are fetched and excluded before the
 * base class fills the lists. A send runs from the question to the player, through the gift
 * request, to onGiftsSent(), which either closes the windows or lists those who are left.
 */
#include "lobby/windows/select_friends/WindowSelectFriendsForGifts.h"

#include "lobby/def/ArtDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/windows/WindowsClientManager.h"
#include "lobby/windows/freegifts/GiftSending.h"
#include "platform/core/Runtime.h"

namespace solvenna::lobby {

WindowSelectFriendsForGifts::WindowSelectFriendsForGifts(bool shade, std::string type)
    : WindowSelectFriends(ArtDef::WINDOW_SELECT_FRIENDS_FOR_GIFTS, shade,
                          {.title = LocalDef::WINDOW_SEND_GIFT,
                           .tip = LocalDef::WINDOW_SELECT_FRIENDS_GIFTS_TIP,
                           .limitTip = LocalDef::WINDOW_SELECT_FRIENDS_GIFTS_TIP_2,
                           .send = LocalDef::BUTTON_SEND}),
      type_(std::move(type)) {}

// The local struct gives the flag a type of its own in the runtime's state, so it outlasts the
// window that sets it.
bool& WindowSelectFriendsForGifts::allSent() {
    struct AllSent {
        bool value = false;
    };
    return runtime().state<AllSent>().value;
}

void WindowSelectFriendsForGifts::onFriendsLoad() {
    const auto onReceivers = [this](const Value& ids) {
        model->exclude(split(ids.text(), ","));
        // Takes the remaining invitable friends out of the total, as otherwise allSent() could not
        // come true while they are unpicked.
        model->removeNotInAppFriends();
        WindowSelectFriends::onFriendsLoad();
    };
    // Without the friends who have had their gift, the list cannot tell whom a gift may go to.
    connectionManager->getGiftsRecievers({this, onReceivers}, {this, [this](const std::string&) { askToClose(); }});
}

void WindowSelectFriendsForGifts::showNoFriendsAlert() {
    windowsManager->showAlert(WindowNames::ALERT_GIFTS_ALREADY_SENT_TO_ALL, {}, WindowsClientManager::QUEUED);
}

void WindowSelectFriendsForGifts::clickLogic(const std::vector<std::string>& ids) {
    const DialogCallback updateWindow{this, [this, ids](const FacebookRequestResult& answer) {
                                          if (answer.success)
                                              model->exclude(ids);
                                          endSending();
                                      }};
    const ReplyCallback onReply{this, [this](const Value&) { onGiftsSent(); }};
    WindowsClientManager& manager = *windowsManager;
    // Owned by the manager and holding copies of the type and ids, this callback can send the gift
    // without touching the window. What does touch the window sits in updateWindow and onReply,
    // both owned by it. After an unsuccessful answer the picked friends stay picked.
    const auto onAnswer = [&manager, type = type_, ids, onReply, updateWindow](const FacebookRequestResult& answer) {
        if (answer.success)
            sendGift(manager, type, ids, onReply);
        updateWindow(answer);
    };
    askToSendGift(manager, type_, join(ids, ","), {manager, onAnswer});
}

void WindowSelectFriendsForGifts::onGiftsSent() {
    // Relies on the ids having been excluded: with 5 friends of whom 2 had a gift, sending to the
    // other 3 brings the count to 5 of 5.
    if (model->allSent()) {
        allSent() = true;
        closeWindows();
    } else {
        loadAllList();
    }
}

} // namespace solvenna::lobby
