// The badges that can be earned, and those that the player has.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

struct Badge {
    /// In the current language.
    std::string Description() const;

    std::string category;
    std::string name;
    /// The id that the server and the games use.
    std::string NameOnServer;
    std::string textKey;
    std::string imgUrl;
    std::string publishImgUrl;
};

class BadgesInfo : public Module {
public:
    static constexpr std::string_view SLOTS = "Slots";
    static constexpr std::string_view WON_JACKPOT = "WonJackpot";

    static const std::vector<Badge>& badgesBaseInfo();
    /// Null for an unknown id.
    static const Badge* findBadge(std::string_view nameOnServer);

    /// Takes ids separated by commas, and keeps those that the table knows.
    void setUserBadges(std::string_view list);
    void remove() override;

    std::vector<std::string> userBadgesArray;
};

} // namespace solvenna::lobby
