// A pick target of a staged board whose items come in numbered kinds: "win<k>" runs to "win<k>_end" for the item that
// the player picked, "lose<k>" to "lose<k>_end" for one turned over at the end, and the usual hover runs on the
// desktop. Also the items of a reply, which such boards list under "data.items" as "id<n>" for target n - 1.
#pragma once

#include "engine/games/blocks/PickTarget.h"
#include "engine/games/bonus/staged/UnpickedReveal.h"
#include "platform/core/Value.h"

#include <optional>

namespace solvenna::engine {

class KindTarget final : public PickTarget {
public:
    /// Kinds run from 1 to this; the labels of a target name them.
    static constexpr int MAX_KIND = 9;
    /// Raised on the clip as it enters OVER, for its board to hear in the capture phase.
    static constexpr const char* EVENT_OVER = "eventOver";

    KindTarget(Clip& clip, int index);

    /// Ends the offer and shows the kind, as picked or as passed over.
    void showResult(int kind, Callback onEnd, bool isOther);

private:
    const char* overNotice() const override { return EVENT_OVER; }
};

struct ItemEntry {
    /// From 0. It comes from the server, so it may lie outside the board.
    int index = 0;
    int kind = 0;
    /// The entry says that the player picked it, or that the player did not. One that says neither is neither.
    bool selected = false;
    bool unpicked = false;
};

/// The entries of `data.items` whose keys begin with "id", in the reply's order.
std::vector<ItemEntry> itemsOf(const Value& data);
/// What a pick brought: the kind of target `index`'s item in `data.items`, or none, with a log line, where the reply
/// does not list it; and whether the level ends with it.
struct KindPick {
    std::optional<int> kind;
    bool levelEnds = false;
};
KindPick pickOf(const Value& data, int index);
/// The entries that the player did not pick, with their kinds, as the end of a board turns them over.
std::vector<UnpickedEntry> unpickedOf(const Value& data);

} // namespace solvenna::engine
