// Fills the friends bar, once for each login: the friends who play by experience, between invitations to those who do
// not. It also keeps the tiles' gift clocks running.
#pragma once

#include "lobby/components_main/Panel.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

class Tablo;

/// A friend who can be invited.
struct FriendItem {
    std::string name;
    std::string uid;
};

class FriendsLeaderBoard final : public Panel {
public:
    static constexpr int FRIENDS_ON_PAGE = 5;

    explicit FriendsLeaderBoard(Tablo& tablo);

    void init() override;
    void reset();
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void followLogin();
    void fill(const Value& invitable);
    void addFriends();
    void addInvitations(int count);
    void addEmptyTiles();
    int placesLeftOnPage() const;
    void showCooldowns() const;

    Ref<Tablo> tablo_;
    /// The request for the invitable friends, and then the clocks' timer.
    Scope filling_;
    /// Those who have no tile yet.
    std::vector<FriendItem> invitable_;
    bool inited_ = false;
};

} // namespace solvenna::lobby
