/*
 * Gives one game its own order at the run's end, with a message to the movers between the unmuting
 * and the end symbols.
 */
#include "engine/games/features/wildreels/ExtendedWildMembers.h"

#include "engine/slot/messages/SlotMoverMessages.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view REGULAR_MOVERS = "regular";

} // namespace

void Dundelark2ExtendedWild::leaveEndSymbols(const std::function<void()>& quieten) {
    quieten();
    SendMessageExclude(SlotMoverMessages::FORCE_CHANGE_MOVER_TYPE, std::string(REGULAR_MOVERS));
    // The covers still list their reels, since `endRun` releases them only after this returns.
    writeEndSymbols();
}

} // namespace solvenna::engine
