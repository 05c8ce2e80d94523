/*
 * Keeps a fixed table of badges and the list of ids that the player has earned. Ids from the
 * server are checked against the table before they are stored, so each stored id can be looked up
 * with findBadge. Listeners hear of a new list after it is in place.
 */
#include "lobby/sharedinfo/BadgesInfo.h"

#include "lobby/def/MsgDef.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/utils/FormatString.h"

namespace solvenna::lobby {

namespace {

// The id is kept as text because the server's list is split into text and compared as such. Both
// picture addresses are the same.
Badge badge(std::string_view category, std::string_view name, int id, std::string_view textKey,
            std::string_view picture) {
    const std::string url = concat("img/lobby/badges/", picture);
    return {std::string(category), std::string(name), concat(id), std::string(textKey), url, url};
}

// "Stromble" gives the name "FiveInRowStromble" and the picture
// "img/lobby/badges/five_in_row_stromble.png"; the text is shared by all games.
Badge fiveInRow(std::string_view game, int id) {
    return badge(BadgesInfo::SLOTS, concat("FiveInRow", game), id, LocalDef::MAIN_HIT_FIVE_IN_ROW,
                 concat("five_in_row_", toLower(game), ".png"));
}

} // namespace

// Looked up on each call, since the table outlives a change of language and so holds only the key.
std::string Badge::Description() const {
    return LocaleManager::getString(textKey);
}

const std::vector<Badge>& BadgesInfo::badgesBaseInfo() {
    // Built on the first call and unchanged afterwards, so pointers from findBadge stay valid.
    static const std::vector<Badge> table{
        fiveInRow("Stromble", 17),
        fiveInRow("Hextraly", 15),
        fiveInRow("Fraskolt", 12),
        fiveInRow("Querulo", 16),
        fiveInRow("Hobrenth", 14),
        fiveInRow("Olvistre", 18),
        fiveInRow("Dovrinth", 19),
        fiveInRow("Graumond", 21),
        fiveInRow("Imbrosh", 22),
        fiveInRow("Plovander", 20),
        fiveInRow("Peskerel", 23),
        fiveInRow("Gessamy", 24),
        fiveInRow("Orlimbe", 25),
        fiveInRow("Pennivale", 26),
        fiveInRow("Pelquor", 27),
        fiveInRow("Ulderby", 28),
        fiveInRow("Trevalde", 29),
        fiveInRow("Clabbert", 30),
        fiveInRow("Drossel", 31),
        fiveInRow("Pudrick", 32),
        fiveInRow("Nauvrel", 33),
        fiveInRow("Tuvessle", 34),
        fiveInRow("Sputterby", 35),
        fiveInRow("Brackwen", 36),
        badge(SLOTS, WON_JACKPOT, 4, LocalDef::MAIN_HIT_JACKPOT, "jackpot.png?v=2"),
        badge("Roulettes", "Won361", 8, LocalDef::MAIN_WON_35TO1, "35_1.png"),
        badge("Pokers", "RoyalFlush", 9, LocalDef::MAIN_WON_ROYAL_FLUSH, "royal_flush.png"),
        badge("Cards", "BlackJack", 10, LocalDef::MAIN_WON_BLACKJACK, "blackjack.png"),
        badge("Cards", "Pair", 11, LocalDef::MAIN_WON_PAIR, "pair.png"),
        badge("Arcades", "Win1Place", 6, LocalDef::MAIN_COLLECT_CARD_20, "1st_prize.png"),
        badge("Arcades", "Win2Place", 7, LocalDef::MAIN_COLLECT_CARD_25, "2nd_prize.png"),
    };
    return table;
}

const Badge* BadgesInfo::findBadge(std::string_view nameOnServer) {
    for (const Badge& known : badgesBaseInfo())
        if (known.NameOnServer == nameOnServer)
            return &known;
    return nullptr;
}

void BadgesInfo::setUserBadges(std::string_view list) {
    userBadgesArray = split(FormatString::removeSpaces(list), ",");
    // "4, 99, 17" ends as "4" and "17", in the order sent, because no badge has the id 99.
    // Repeated ids stay.
    std::erase_if(userBadgesArray, [](const std::string& id) { return !findBadge(id); });
    dispatch(MsgDef::BADGES_UPDATE);
}

// Empties the list without sending BADGES_UPDATE.
void BadgesInfo::remove() {
    userBadgesArray.clear();
    Module::remove();
}

} // namespace solvenna::lobby
