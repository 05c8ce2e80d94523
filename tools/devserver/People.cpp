/*
 * Holds a fixed cast in three constant tables and one single person, and hands them out as
 * references, spans and pointers into that static data, which stay valid for the whole run. The
 * groups do not overlap: their ids start at 1001, 2001 and 3001.
 */
#include "devserver/People.h"

#include <array>

namespace solvenna::devserver {
namespace {

// Portraits have long hair for even ids and short hair for odd ones.
constexpr Person PLAYER{"1000", "Alex Morgan"};

constexpr std::array<Person, 8> PLAYING{{
    {"1001", "Ben Carter", 14},
    {"1002", "Clara Novak", 22},
    {"1003", "Diego Ramos", 9},
    {"1004", "Emma Lindqvist", 17},
    {"1005", "Farid Haddad", 5},
    {"1006", "Grace Okafor", 11},
    {"1007", "Hiro Tanaka", 3},
    {"1008", "Isabel Moreau", 2},
}};

// No level is given, so it stays 0, the mark of somebody who does not play.
constexpr std::array<Person, 10> INVITABLE{{
    {"2001", "Jonas Weber"},
    {"2002", "Katya Petrova"},
    {"2003", "Liam Walsh"},
    {"2004", "Maya Singh"},
    {"2005", "Noah Fischer"},
    {"2006", "Olivia Bennett"},
    {"2007", "Pavel Horak"},
    {"2008", "Rosa Delgado"},
    {"2009", "Samuel Adeyemi"},
    {"2010", "Tessa Vermeer"},
}};

constexpr std::array<Person, 6> STRANGERS{{
    {"3001", "Victor Lang", 48},
    {"3002", "Wendy Zhao", 57},
    {"3003", "Yusuf Demir", 41},
    {"3004", "Zoe Marchetti", 35},
    {"3005", "Anton Berg", 29},
    {"3006", "Bianca Costa", 26},
}};

} // namespace

const Person& socialPlayer() {
    return PLAYER;
}

std::span<const Person> playingFriends() {
    return PLAYING;
}

std::span<const Person> invitableFriends() {
    return INVITABLE;
}

std::span<const Person> rivals() {
    return STRANGERS;
}

// The result points into the table, or is null for an id outside it, which includes the player,
// the invitable friends and the rivals.
const Person* findPlayingFriend(std::string_view id) {
    for (const Person& person : PLAYING)
        if (person.id == id)
            return &person;
    return nullptr;
}

std::string pictureAddress(const std::string& origin, std::string_view id) {
    return origin + "/social/graph/" + std::string(id) + "/picture";
}

} // namespace solvenna::devserver
