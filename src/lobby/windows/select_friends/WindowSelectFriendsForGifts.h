// Picks the friends who get a gift, among those who play and have had none today.
#pragma once

#include "lobby/windows/select_friends/WindowSelectFriends.h"

namespace solvenna::lobby {

class WindowSelectFriendsForGifts final : public WindowSelectFriends {
public:
    /// The type is GIFT_TYPE_5_CREDITS or GIFT_TYPE_5_SPINS.
    WindowSelectFriendsForGifts(bool shade, std::string type);

    /// Whether a send has left no friend without a gift. It holds until the application ends.
    static bool& allSent();

private:
    void onFriendsLoad() override;
    void showNoFriendsAlert() override;
    void clickLogic(const std::vector<std::string>& ids) override;
    void onGiftsSent();

    std::string type_;
};

} // namespace solvenna::lobby
