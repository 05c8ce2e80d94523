// The made-up people of the social network: the player, friends who play, friends who do not, and strangers.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace solvenna::devserver {

struct Person {
    std::string_view id;
    std::string_view name;
    /// 0 for somebody who does not play.
    int level = 0;

    std::string_view firstName() const { return name.substr(0, name.find(' ')); }
};

/// Whoever logs in to the social network is this person.
const Person& socialPlayer();
std::span<const Person> playingFriends();
std::span<const Person> invitableFriends();
/// The others on the leaderboard.
std::span<const Person> rivals();

const Person* findPlayingFriend(std::string_view id);

std::string pictureAddress(const std::string& origin, std::string_view id);

/// A square PNG of a face that is always the same for an id.
std::string drawPortrait(std::string_view id, int size);

} // namespace solvenna::devserver
