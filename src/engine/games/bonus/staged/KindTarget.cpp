/*
 * Gives board targets a pair of result animations for each kind and reads the items of a reply.
 * The target builds its state table once, at construction, and showResult picks a state from it by
 * name. The readers turn the reply's item numbers, which start at 1, into target indices from 0.
 */
#include "engine/games/bonus/staged/KindTarget.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {
namespace {

constexpr std::string_view ITEM_PREFIX = "id";

// Adds 18 result states to the two hover states, two for each of the nine kinds. For kind 3,
// "win3" maps to the labels "win3" and "win3_end", and "lose3" likewise.
PickTarget::StateTable targetStates() {
    PickTarget::StateTable states{{PickTarget::OVER, {"rolling_over", "over"}},
                                  {PickTarget::OUT, {"rolling_out", "out", "up"}}};
    for (int kind = 1; kind <= KindTarget::MAX_KIND; ++kind)
        for (const std::string_view result : {"win", "lose"}) {
            const std::string label = concat(result, kind);
            states.insert({label, {label, concat(label, "_end")}});
        }
    return states;
}

} // namespace

KindTarget::KindTarget(Clip& clip, int index) : PickTarget(clip, index, targetStates(), "mcHitArea") {
    clip.gotoAndStop("up");
}

// The state name is built from `kind`, so it matches the table only for kinds 1 to MAX_KIND.
void KindTarget::showResult(int kind, Callback onEnd, bool isOther) {
    reveal(concat(isOther ? "lose" : "win", kind), std::move(onEnd));
}

// "id3" becomes index 2. Keys with another prefix are skipped, and a `selected` other than 1 or 0
// leaves both flags false.
std::vector<ItemEntry> itemsOf(const Value& data) {
    std::vector<ItemEntry> entries;
    for (const auto& [key, entry] : data["items"].members())
        if (key.starts_with(ITEM_PREFIX))
            entries.push_back({.index = Value(key.substr(ITEM_PREFIX.size())).integer() - 1,
                               .kind = entry["value"].integer(),
                               .selected = entry["selected"].number() == 1,
                               .unpicked = entry["selected"].number() == 0});
    return entries;
}

KindPick pickOf(const Value& data, int index) {
    // Read before the item is looked up, so the end of the level is reported even when the item is
    // missing and `kind` stays empty.
    KindPick pick{.levelEnds = data["finishLevel"].number() == 1};
    const Value item = data["items"][concat(ITEM_PREFIX, index + 1)];
    if (!item.exists()) {
        logLine(concat("The bonus answer does not list the picked item ", index + 1));
        return pick;
    }
    pick.kind = item["value"].integer();
    return pick;
}

// Takes entries marked 0 and leaves out those with neither mark. The kind is carried as the
// entry's `value`, converted to double.
std::vector<UnpickedEntry> unpickedOf(const Value& data) {
    std::vector<UnpickedEntry> unpicked;
    for (const ItemEntry& item : itemsOf(data))
        if (item.unpicked)
            unpicked.push_back({.index = item.index, .value = static_cast<double>(item.kind)});
    return unpicked;
}

} // namespace solvenna::engine
