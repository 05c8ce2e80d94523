#include "engine/games/slotgame/features/freeze/FreespinsDravolineFeature.h"

#include "engine/games/slotgame/slotmover/SlotMoverMessages.h"

namespace solvenna::engine {

void FreespinsDravoline2Feature::releaseMovers() {
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
}

} // namespace solvenna::engine
