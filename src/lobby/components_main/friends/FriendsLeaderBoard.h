// Fills the friends bar, once for each login: the friends who play by experience, between invitations to those who do
// not. It also keeps the tiles' gift clocks running. Each tile lays out and paints its texts, so the bar is made a tile
// or so a frame, in its order, and a message about the tiles first makes those still to come.
#pragma once

#include "lobby/components_main/Panel.h"
#include "platform/core/Value.h"

#include <deque>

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
    static constexpr int TILES_IN_A_FRAME = 1;

    explicit FriendsLeaderBoard(Tablo& tablo);

    void init() override;
    void reset();
    void remove() override;

private:
    void onMessage(const Envelope& msg);
    void followLogin();
    void fill(const Value& invitable);
    void planFriends();
    void planInvitations(int count);
    void planEmptyTiles();
    /// After that many tiles.
    static int placesLeftOnPage(int tiles);
    void makeSomeTiles();
    void makeAllTiles();
    void makeTile();
    void showCooldowns() const;

    Ref<Tablo> tablo_;
    /// The request for the invitable friends, and then the clocks' timer.
    Scope filling_;
    /// Those who have no tile yet.
    std::vector<FriendItem> invitable_;
    /// The tiles of the bar yet to be made, each a call that makes one and adds it, in the bar's order.
    std::deque<Callback> unmade_;
    int planned_ = 0;
    bool inited_ = false;
};

} // namespace solvenna::lobby
