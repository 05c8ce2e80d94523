/*
 * Turns server data into a `LevelReply`. `readLevel` fills what an answer and a restore document
 * have in common, and the two factories add the win from the place where each keeps it; only an
 * answer adds a balance.
 */
#include "engine/games/blocks/LevelReply.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::string_view ITEM_PREFIX = "id";

LevelReply readLevel(const Value& level) {
    LevelReply reply;
    reply.next = level["next"].integer();
    reply.result = level["result"];
    reply.history = level["history"];
    // The items are members of the result itself, beside "sum", "finish" and "number".
    reply.items = LevelReply::itemsOf(reply.result);
    reply.sum = reply.result.numberAt("sum", 0);
    reply.finish = reply.result["finish"].number() == 1;
    reply.number = reply.result["number"].integer();
    return reply;
}

} // namespace

// The pointer leads into `items`, so it holds only while that vector lives unchanged.
const LevelItem* findPicked(const std::vector<LevelItem>& items, int number) {
    for (const LevelItem& item : items)
        if (item.number == number)
            return &item;
    logLine(concat("The bonus answer does not list the picked item ", number));
    return nullptr;
}

LevelReply LevelReply::from(const Value& answer) {
    LevelReply reply = readLevel(answer["data"]["level"]);
    // NaN marks an answer without a balance, which `balanceOrAccount` then replaces; 0 would pass
    // for a real one.
    reply.balance = answer.numberAt("balance", NOT_A_NUMBER);
    reply.win = answer.numberAt("win", 0);
    return reply;
}

LevelReply LevelReply::restoredFrom(const Value& document) {
    const Value data = document["bonus"]["restore"]["data"];
    LevelReply reply = readLevel(data["level"]);
    reply.win = data["win"].numberAt("money", 0);
    return reply;
}

std::vector<LevelItem> LevelReply::itemsOf(const Value& result) {
    std::vector<LevelItem> items;
    // The key "id3" gives item 3, while "sum" lacks the prefix and is passed over.
    for (const auto& [key, entry] : result.members())
        if (key.starts_with(ITEM_PREFIX))
            items.push_back({.number = Value(key.substr(ITEM_PREFIX.size())).integer(),
                             .value = entry.numberAt("value", 0),
                             .selected = entry["selected"].number() != 0,
                             .type = entry["type"].integer()});
    return items;
}

double LevelReply::balanceOrAccount() const {
    // Needs `isnan`, since NaN compares unequal even to itself.
    return std::isnan(balance) ? slotServer().GetBalance() : balance;
}

std::vector<LevelItem> LevelReply::unpicked() const {
    // Filters a copy, so that `items` keeps the picked ones.
    std::vector<LevelItem> left = items;
    std::erase_if(left, [](const LevelItem& item) { return item.selected; });
    return left;
}

} // namespace solvenna::engine
