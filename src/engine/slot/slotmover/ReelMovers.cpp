/*
 * Compares the configured mover type with the known names and builds the matching mover, which
 * receives the layout unchanged.
 */
#include "engine/slot/slotmover/ReelMovers.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/slotmover/bezier_mover/CSlotBezierMover.h"
#include "engine/slot/slotmover/down_symbol/CSlotDownMover.h"
#include "engine/slot/slotmover/sequence_mover/SlotSequenceMover.h"
#include "engine/slot/slotmover/simple_mover/CSlotMover.h"
#include "engine/slot/vo/GameVO.h"

namespace solvenna::engine {

Ref<Updatable> makeReelMover(const ReelLayout& layout) {
    // The running game must already be set, since its parameters are read here. A new kind needs
    // its own branch, or the caller gets an empty reference.
    const std::string& kind = shared().Game->Params.TypeSlotMover;
    if (kind == ReelMoverTypes::BASE)
        return make<CSlotMover>(layout);
    if (kind == ReelMoverTypes::BEZIER)
        return make<CSlotBezierMover>(layout);
    if (kind == ReelMoverTypes::SEQUENCE)
        return make<SlotSequenceMover>(layout);
    if (kind == ReelMoverTypes::DOWN_SYMBOL)
        return make<CSlotDownMover>(layout);
    return {};
}

} // namespace solvenna::engine
