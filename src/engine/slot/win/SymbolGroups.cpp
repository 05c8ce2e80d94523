/*
 * Finds which visible rows belong to the same tall symbol as a given row, by locating that row's
 * symbol in the game's groups.
 */
#include "engine/slot/win/SymbolGroups.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace solvenna::engine {

std::vector<int> rowsAnimatedTogether(const std::vector<int>& window, int row) {
    const int symbol = at(window, row, "the reel's rows");
    for (const SymbolGroupVO& group : shared().Game->Groups) {
        const std::vector<int>& bottomUp = group.sequence;
        const auto found = std::find(bottomUp.rbegin(), bottomUp.rend(), symbol);
        if (!group.animateTogether || found == bottomUp.rend())
            continue;

        // The sequence is searched from its end, which is the top. For {7, 8, 9} and symbol 8 on
        // row 0, top is -1, so the loop covers the visible rows 0 and 1.
        const int top = row - static_cast<int>(found - bottomUp.rbegin());
        std::vector<int> rows;
        for (int each = std::max(top, 0); each < std::min(top + countOf(bottomUp), countOf(window)); ++each)
            if (ArrayUtils::contains(bottomUp, at(window, each, "the reel's rows")))
                rows.push_back(each);
        return rows;
    }
    return {};
}

} // namespace solvenna::engine
