/*
 * Reads the last reel's window from the server's wheel and lets a scene show its copy of the
 * symbol at the matching row.
 */
#include "engine/games/blocks/BonusSymbolRow.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

#include <algorithm>

namespace solvenna::engine::skedwyn {

void showBonusSymbolRow(Container& scene, int symbolId) {
    const std::vector<int> lastReel = CSlots::windowOf(slotServer().GetWheel(), CSlots::Width() - 1);
    const auto found = std::ranges::find(lastReel, symbolId);
    for (int row = 0; row < CSlots::Height(); ++row) {
        if (Clip* symbol = scene.find<Clip>(concat("mcSymbol", row))) {
            // With a last reel of 4, 7, 7 and symbol 7, row 1 alone shows; without a match no row
            // does.
            symbol->setVisible(found != lastReel.end() && row == found - lastReel.begin());
            symbol->gotoAndPlay(1);
        }
    }
}

} // namespace solvenna::engine::skedwyn
