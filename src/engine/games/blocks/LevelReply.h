// What the server answers to a pick, and what it saves of an unfinished board: the items of one level with their
// amounts, the total so far, and the version of the next request.
#pragma once

#include "platform/core/Value.h"

namespace solvenna::engine {

struct LevelItem {
    /// From 1, as sent in the request. It comes from the server, so it may lie outside the board.
    int number = 0;
    /// Most games take an amount below 0 for a losing pick.
    double value = 0;
    bool selected = false;
    /// The kind of prize, in the games that have several.
    int type = 0;
};

/// The item that an answer owes for a pick. Null, with a log line, if it is not listed.
const LevelItem* findPicked(const std::vector<LevelItem>& items, int number);

struct LevelReply {
    static LevelReply from(const Value& answer);
    /// The board in a restore document. It lists the picked items only, and has no balance.
    static LevelReply restoredFrom(const Value& document);
    /// The members "id1", "id2" and so on of a result, in the order of their arrival.
    static std::vector<LevelItem> itemsOf(const Value& result);

    /// The last answer lists these too.
    std::vector<LevelItem> unpicked() const;
    /// For show: only `finish` ends a bonus.
    int picksLeft() const { return number - next; }
    /// The account's balance for a restored board, which has none of its own.
    double balanceOrAccount() const;

    double balance = NOT_A_NUMBER;
    /// The bonus win so far, as the account sees it.
    double win = 0;
    int next = 0;
    std::vector<LevelItem> items;
    double sum = 0;
    bool finish = false;
    /// How many picks the bonus grants.
    int number = 0;
    /// For the members that only one game reads.
    Value result;
    /// "level1", "level2" and so on: the results of earlier levels.
    Value history;
};

} // namespace solvenna::engine
