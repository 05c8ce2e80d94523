/*
 * Loads friends through two chained requests and keeps them as rows in two lists, those who play
 * and those who can be invited, along with a sent count and a total. Rows leave through exclusion
 * or wholesale removal, and each way adjusts a count so that the two stay comparable. Invited ids
 * live in the lobby engine's state rather than in the model, so a later model on the same engine
 * starts without them.
 */
#include "lobby/windows/select_friends/SelectFriendsModel.h"

#include "entityengine/EntityEngine.h"
#include "lobby/iocomm/FacebookManager.h"
#include "platform/core/Strings.h"

namespace solvenna::lobby {

std::set<std::string>& SelectFriendsModel::alwaysExclude(EntityEngine& lobby) {
    struct Invited {
        std::set<std::string> ids;
    };
    return lobby.state<Invited>().ids;
}

void SelectFriendsModel::loadFriend(Callback callback) {
    const auto onInvitable = [this, callback](const Value& friends) {
        addRows(friendsNotInApp_, friends, "first_name");
        // Friends invited earlier stay in the total and count as sent: 10 loaded with 3 of them
        // invited before gives 3 of 10.
        const auto& invited = alwaysExclude(engine());
        exclude({invited.begin(), invited.end()});
        callback();
    };
    const auto onPlaying = [this, onInvitable](const Value& friends) {
        addRows(friendsApp_, friends, "name");
        getModule<FacebookManager>().getInvitableFriends({this, onInvitable});
    };
    getModule<FacebookManager>().getAppFriends({this, onPlaying});
}

void SelectFriendsModel::addRows(Rows& rows, const Value& friends, std::string_view nameField) {
    for (const Value& record : friends)
        rows.push_back(make<ListItem>(record[nameField].text(), record["id"].text(), onRowClicked_));
    allFriendsCount_ += friends.size();
}

void SelectFriendsModel::exclude(const std::vector<std::string>& ids) {
    for (const std::string& untrimmed : ids) {
        const std::string id = solvenna::trim(untrimmed);
        if (id.empty())
            continue;
        // Only an id found among the invitable rows is remembered. Excluding an id again removes
        // no row and so changes no count.
        if (removeRows(friendsNotInApp_, id) > 0)
            alwaysExclude(engine()).insert(id);
        removeRows(friendsApp_, id);
    }
}

int SelectFriendsModel::removeRows(Rows& rows, const std::string& id) {
    const auto count = static_cast<int>(std::erase_if(rows, [&](const auto& row) { return row->getData() == id; }));
    friendsSent_ += count;
    return count;
}

void SelectFriendsModel::removeInAppFriends() {
    friendsSent_ += countOf(std::exchange(friendsApp_, {}));
}

void SelectFriendsModel::removeNotInAppFriends() {
    allFriendsCount_ -= countOf(std::exchange(friendsNotInApp_, {}));
}

} // namespace solvenna::lobby
