/*
 * Adapts the general selection of friends to invitations, with its own texts, filter, alert and
 * send step. Sending opens the social network's dialog, and its answer is handled in two layers:
 * the outer one records and announces the invited ids, the inner one updates this window.
 */
#include "lobby/windows/invite_friends/WindowInviteMoreFriends.h"

#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

WindowInviteMoreFriends::WindowInviteMoreFriends(bool shade)
    : WindowSelectFriends(ArtDef::WINDOW_INVITE_MORE_FRIENDS, shade,
                          {.title = LocalDef::WINDOW_INVITE_FRIENDS_TITLE,
                           .tip = LocalDef::WINDOW_INVITE_FRIENDS_TIP,
                           .limitTip = LocalDef::WINDOW_INVITE_FRIENDS_TIP_2,
                           .send = LocalDef::BUTTON_INVITE}) {}

void WindowInviteMoreFriends::onFriendsLoad() {
    // The filter has to come before the base call, so that the base works with the shortened list.
    model->removeInAppFriends();
    WindowSelectFriends::onFriendsLoad();
}

void WindowInviteMoreFriends::showNoFriendsAlert() {
    windowsManager->showAlert(WindowNames::ALERT_CASUAL, LocaleManager::getString(LocalDef::MAIN_ALL_FRIENDS_INVITED),
                              WindowsClientManager::QUEUED);
}

void WindowInviteMoreFriends::clickLogic(const std::vector<std::string>& ids) {
    // The window's share of the answer, owned by the window because it uses its members. The
    // callback below runs it last.
    const DialogCallback updateWindow{this, [this, ids](const FacebookRequestResult& answer) {
                                          // Comes before the check of success, so that a dialog
                                          // that failed ends the sending too.
                                          endSending();
                                          if (answer.success)
                                              onInvited(ids);
                                      }};
    // The invitations count even if the window has closed meanwhile.
    WindowsClientManager& manager = *windowsManager;
    const auto onAnswer = [&manager, ids, updateWindow](const FacebookRequestResult& answer) {
        if (answer.success) {
            // This set is looked up by engine and is separate from this window's model, which
            // onInvited() updates by itself.
            SelectFriendsModel::alwaysExclude(manager.engine()).insert(ids.begin(), ids.end());
            manager.dispatch(MsgDef::INVITES_SENT, ids);
        }
        updateWindow(answer);
    };
    getModule<FacebookManager>().inviteOneFriendDialog(join(ids, ","), {manager, onAnswer});
}

void WindowInviteMoreFriends::onInvited(const std::vector<std::string>& ids) {
    // The ids are excluded first, so that both the check and the reloaded list take them into
    // account.
    model->exclude(ids);
    if (model->allSent())
        closeWindows();
    else
        loadAllList();
}

} // namespace solvenna::lobby
