/*
 * Builds a row of tiles in two stages: the whole order is settled first as a queue of calls, and
 * frame callbacks then make the tiles from the front of that queue. A change of login drives it,
 * beginning with a reset and a request for invitable friends. Gift and invitation messages flush
 * the queue before they look for their tiles. The request, the frame calls and the clock timer
 * share one scope, so cancelling it stops whichever is pending.
 */
#include "lobby/components_main/friends/FriendsLeaderBoard.h"

#include "lobby/LobbyArt.h"
#include "lobby/components_main/friends/FriendTiles.h"
#include "lobby/components_main/friends/Tablo.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::lobby {

namespace {

constexpr int MIN_TILES = 4;

// Blanks around an id do not count on either side, so "12 " in a message matches the tile "12".
bool isListed(const std::vector<std::string>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(),
                       [&](const std::string& listed) { return solvenna::trim(listed) == solvenna::trim(id); });
}

template <class Tile>
std::vector<Tile*> tilesOf(const Tablo& tablo) {
    return entityengine::allOfClass<Tile>(tablo.getIcons());
}

} // namespace

FriendsLeaderBoard::FriendsLeaderBoard(Tablo& tablo) : tablo_(tablo) {}

void FriendsLeaderBoard::init() {
    graphicMC = tablo_->getGraphic();
    Panel::init();
    addListener(&FriendsLeaderBoard::onMessage);
}

void FriendsLeaderBoard::reset() {
    // Cancelled before the rest is cleared: a late answer to an earlier request would otherwise
    // add its tiles to the next bar.
    filling_.cancelAll();
    invitable_.clear();
    unmade_.clear();
    planned_ = 0;
    tablo_->removeAllChilds();
    inited_ = false;
}

void FriendsLeaderBoard::remove() {
    filling_.close();
    Module::remove();
}

void FriendsLeaderBoard::onMessage(const Envelope& msg) {
    if (isRemoved())
        return;
    if (msg.is(SignalsDef::USER_INFO_UPDATE) && userInfo->Friends.exists()) {
        followLogin();
    } else if (const auto* gifted = msg.as(MsgDef::GIFT_GIVE)) {
        makeAllTiles();
        for (Friend* tile : tilesOf<Friend>(*tablo_))
            if (isListed(*gifted, tile->userId))
                tile->setGift(userInfo->GiftPeriod);
    } else if (const auto* invited = msg.as(MsgDef::INVITES_SENT)) {
        makeAllTiles();
        for (LeaderBlank* tile : tilesOf<LeaderBlank>(*tablo_))
            if (isListed(*invited, tile->id))
                tile->setInvited();
    }
}

void FriendsLeaderBoard::followLogin() {
    auto& social = getModule<FacebookManager>();
    // Equal flags mean that the bar already fits the login: filled while logged in, or empty while
    // logged out. Repeated user updates therefore do not rebuild it.
    if (inited_ == social.loginSuccess())
        return;
    reset();
    if (!social.loginSuccess())
        return;
    inited_ = true;
    tablo_->showWait();
    social.getInvitableFriends({filling_, [this](const Value& invitable) { fill(invitable); }});
}

// Who goes where, and so every draw of the invitations, is settled here; only the making of the tiles waits.
void FriendsLeaderBoard::fill(const Value& invitable) {
    for (const Value& entry : invitable)
        invitable_.push_back({entry["first_name"].text(), entry["id"].text()});

    // With 2 friends, 3 invitations go in front of them; with 7 there is still 1. Those 7 make 8
    // tiles, so the second pass asks for 2 more behind them to complete the page of 5.
    planInvitations(std::max(FRIENDS_ON_PAGE - userInfo->Friends.size(), 1));
    planFriends();
    planInvitations(placesLeftOnPage(planned_));
    planEmptyTiles();
    // The list comes with the rest of what the lobby asks for as it starts.
    callNextFrame(filling_, [this] { makeSomeTiles(); });
}

void FriendsLeaderBoard::planFriends() {
    // Each experience is read once, before sorting: a NaN among the keys would leave the order undefined.
    std::vector<std::pair<double, Value::Member>> friends;
    // The move is only a cast until the pair is built, so the experience is still read from an
    // intact entry.
    for (Value::Member& entry : userInfo->Friends.members())
        friends.emplace_back(entry.second.numberAt("exp", 0), std::move(entry));
    std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    int place = 0;
    for (const auto& [experience, entry] : friends) {
        const auto& [id, record] = entry;
        // The call runs in a later frame, when the sorted list is gone, so it holds its own id and
        // record. The place is fixed now and ranks friends only: the most experienced is 1,
        // however many invitations stand before.
        unmade_.push_back([this, id = id, record = record, place = ++place] {
            const auto tile = make<Friend>(id);
            if (record["lv"].exists())
                tile->setLevel(record["lv"].text());
            tile->setPositionNumber(place);
            tile->setPersonName(record["nm"].text());
            tile->setPic(FacebookManager::getGraphImageForFBID(id));
            tile->setGift(record["gift"].integer());
            tablo_->addIcon(*tile);
        });
        ++planned_;
    }
}

void FriendsLeaderBoard::planInvitations(int count) {
    for (; count > 0 && !invitable_.empty(); --count) {
        // The draw is copied into its call before the erase makes the iterator invalid. Erasing
        // keeps an entry from being drawn twice, in this pass or the next.
        const auto drawn = invitable_.begin() + runtime().random().below(countOf(invitable_));
        unmade_.push_back([this, invited = *drawn] {
            tablo_->addIcon(
                *make<LeaderBlank>(invited.name, FacebookManager::getGraphImageForFBID(invited.uid), invited.uid));
        });
        ++planned_;
        invitable_.erase(drawn);
    }
}

void FriendsLeaderBoard::planEmptyTiles() {
    // A short bar is filled up to four tiles, not to a page: 3 planned tiles get 1 empty one. From
    // four on the page is completed, so 6 get 4 and 5 get none.
    for (int count = planned_ < MIN_TILES ? MIN_TILES - planned_ : placesLeftOnPage(planned_); count > 0; --count) {
        unmade_.push_back([this] { tablo_->addIcon(*LobbyArt::create("user.LeaderEmptyGraphic")); });
        ++planned_;
    }
}

int FriendsLeaderBoard::placesLeftOnPage(int tiles) {
    // The outer remainder turns a full page into 0 instead of 5: 7 tiles leave 3 places, 10 leave
    // none.
    return (FRIENDS_ON_PAGE - tiles % FRIENDS_ON_PAGE) % FRIENDS_ON_PAGE;
}

void FriendsLeaderBoard::makeSomeTiles() {
    // The queue is empty here when makeAllTiles() got ahead of a pending frame call. Going on
    // would start a second clock timer.
    if (unmade_.empty())
        return;
    for (int made = 0; made < TILES_IN_A_FRAME && !unmade_.empty(); ++made)
        makeTile();
    if (!unmade_.empty()) {
        callNextFrame(filling_, [this] { makeSomeTiles(); });
        return;
    }
    tablo_->hideWait();
    callEvery(filling_, 1s, [this] { showCooldowns(); });
}

void FriendsLeaderBoard::makeAllTiles() {
    if (unmade_.empty())
        return;
    // The last tile is left to makeSomeTiles(), whose end hides the wait clip and starts the
    // clocks.
    while (unmade_.size() > 1)
        makeTile();
    makeSomeTiles();
}

void FriendsLeaderBoard::makeTile() {
    // Taken off the queue before it runs, so the queue holds only tiles still to come.
    const Callback made = std::move(unmade_.front());
    unmade_.pop_front();
    made();
}

// Nothing is counted down here: the seconds are read afresh from the user's data, and a friend
// without a record keeps the last value.
void FriendsLeaderBoard::showCooldowns() const {
    for (Friend* tile : tilesOf<Friend>(*tablo_))
        if (const Value record = userInfo->Friends[tile->userId]; record.exists())
            tile->setGift(record["gift"].integer());
}

} // namespace solvenna::lobby
