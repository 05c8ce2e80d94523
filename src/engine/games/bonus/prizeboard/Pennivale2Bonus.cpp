/*
 * Gives each target of this board one of two looks, drawn at random when the target is made and
 * tied neither to its index nor to its prize.
 */
#include "engine/games/bonus/prizeboard/Pennivale2Bonus.h"

#include "engine/games/bonus/prizeboard/Target.h"
#include "platform/core/Runtime.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

Ref<BoardTarget> Pennivale2Bonus::makeTarget(Clip& clip, int index) {
    constexpr int APPLE_SORTS = 2;
    return make<prizeboard::Target>(clip, index, "mcAppleType", runtime().random().between(1, APPLE_SORTS));
}

// Replaces the base text, which also trims zeros from the short form.
std::string Pennivale2Bonus::betText(double bet) const {
    return MoneyFormatter::getShort(bet);
}

} // namespace solvenna::engine
