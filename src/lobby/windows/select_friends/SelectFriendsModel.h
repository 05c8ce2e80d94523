// The friends whom a picker can still offer, and the count of those who are done.
#pragma once

#include "lobby/windows/select_friends/ListItem.h"
#include "platform/core/Value.h"

#include <set>

namespace solvenna::lobby {

class SelectFriendsModel final : public BaseObject {
public:
    using Rows = std::vector<Ref<ListItem>>;

    explicit SelectFriendsModel(ListItem::ClickHandler onRowClicked) : onRowClicked_(std::move(onRowClicked)) {}

    /// Asks the social network for both kinds of friends, and calls back when they are in.
    void loadFriend(Callback callback);
    /// Counts those friends as done. One who does not play yet stays so until the lobby restarts.
    void exclude(const std::vector<std::string>& ids);
    /// They count as done.
    void removeInAppFriends();
    /// They do not count at all.
    void removeNotInAppFriends();

    const Rows& getInAppFriends() const { return friendsApp_; }
    const Rows& getNotInAppFriends() const { return friendsNotInApp_; }
    bool noFriends() const { return friendsApp_.empty() && friendsNotInApp_.empty(); }
    int friendsSent() const { return friendsSent_; }
    int allFriendsCount() const { return allFriendsCount_; }
    bool allSent() const { return friendsSent_ >= allFriendsCount_; }

    /// The friends who have been invited since the lobby started.
    static std::set<std::string>& alwaysExclude(EntityEngine& lobby);

private:
    void addRows(Rows& rows, const Value& friends, std::string_view nameField);
    int removeRows(Rows& rows, const std::string& id);

    ListItem::ClickHandler onRowClicked_;
    Rows friendsApp_;
    Rows friendsNotInApp_;
    int friendsSent_ = 0;
    int allFriendsCount_ = 0;
};

} // namespace solvenna::lobby
