// Picks the friends to invite, among those who do not play yet.
#pragma once

#include "lobby/windows/select_friends/WindowSelectFriends.h"

namespace solvenna::lobby {

class WindowInviteMoreFriends final : public WindowSelectFriends {
public:
    explicit WindowInviteMoreFriends(bool shade);

private:
    void onFriendsLoad() override;
    void showNoFriendsAlert() override;
    void clickLogic(const std::vector<std::string>& ids) override;
    void onInvited(const std::vector<std::string>& ids);
};

} // namespace solvenna::lobby
