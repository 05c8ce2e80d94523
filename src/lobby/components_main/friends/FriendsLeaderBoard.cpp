#include "lobby/components_main/friends/FriendsLeaderBoard.h"

#include "lobby/LobbyArt.h"
#include "lobby/components_main/friends/FriendTiles.h"
#include "lobby/components_main/friends/Tablo.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/utils/FormatString.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace solvenna::lobby {

namespace {

constexpr int MIN_TILES = 4;

bool isListed(const std::vector<std::string>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(),
                       [&](const std::string& listed) { return FormatString::trim(listed) == FormatString::trim(id); });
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
    filling_.cancelAll();
    invitable_.clear();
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
        for (Friend* tile : tilesOf<Friend>(*tablo_))
            if (isListed(*gifted, tile->userId))
                tile->setGift(userInfo->GiftPeriod);
    } else if (const auto* invited = msg.as(MsgDef::INVITES_SENT)) {
        for (LeaderBlank* tile : tilesOf<LeaderBlank>(*tablo_))
            if (isListed(*invited, tile->id))
                tile->setInvited();
    }
}

void FriendsLeaderBoard::followLogin() {
    auto& social = getModule<FacebookManager>();
    if (inited_ == social.loginSuccess())
        return;
    reset();
    if (!social.loginSuccess())
        return;
    inited_ = true;
    tablo_->showWait();
    social.getInvitableFriends({filling_, [this](const Value& invitable) { fill(invitable); }});
}

void FriendsLeaderBoard::fill(const Value& invitable) {
    for (const Value& entry : invitable)
        invitable_.push_back({entry["first_name"].text(), entry["id"].text()});

    addInvitations(std::max(FRIENDS_ON_PAGE - userInfo->Friends.size(), 1));
    addFriends();
    addInvitations(placesLeftOnPage());
    addEmptyTiles();
    tablo_->hideWait();
    callEvery(filling_, 1s, [this] { showCooldowns(); });
}

void FriendsLeaderBoard::addFriends() {
    auto friends = userInfo->Friends.members();
    const auto experience = [](const Value::Member& entry) { return entry.second["exp"].number(); };
    std::stable_sort(friends.begin(), friends.end(),
                     [&](const auto& a, const auto& b) { return experience(a) > experience(b); });

    int place = 0;
    for (const auto& [id, record] : friends) {
        const auto tile = make<Friend>(id);
        if (record["lv"].exists())
            tile->setLevel(record["lv"].text());
        tile->setPositionNumber(++place);
        tile->setPersonName(record["nm"].text());
        tile->setPic(FacebookManager::getGraphImageForFBID(id));
        tile->setGift(record["gift"].integer());
        tablo_->addIcon(*tile);
    }
}

void FriendsLeaderBoard::addInvitations(int count) {
    for (; count > 0 && !invitable_.empty(); --count) {
        const auto drawn = invitable_.begin() + runtime().random().below(countOf(invitable_));
        tablo_->addIcon(*make<LeaderBlank>(drawn->name, FacebookManager::getGraphImageForFBID(drawn->uid), drawn->uid));
        invitable_.erase(drawn);
    }
}

void FriendsLeaderBoard::addEmptyTiles() {
    const int tiles = countOf(tablo_->getIcons());
    for (int count = tiles < MIN_TILES ? MIN_TILES - tiles : placesLeftOnPage(); count > 0; --count)
        tablo_->addIcon(*LobbyArt::create("user.LeaderEmptyGraphic"));
}

int FriendsLeaderBoard::placesLeftOnPage() const {
    return (FRIENDS_ON_PAGE - countOf(tablo_->getIcons()) % FRIENDS_ON_PAGE) % FRIENDS_ON_PAGE;
}

void FriendsLeaderBoard::showCooldowns() const {
    for (Friend* tile : tilesOf<Friend>(*tablo_))
        if (const Value record = userInfo->Friends[tile->userId]; record.exists())
            tile->setGift(record["gift"].integer());
}

} // namespace solvenna::lobby
