#include "engine/games/bonus/ladder/SindraloBonus3.h"

#include "engine/games/bonus/ladder/LadderRows.h"

namespace solvenna::engine {

SindraloBonus3::SindraloBonus3(Clip& scene) : StageLadder(scene, ladder::SINDRALO) {}

/// The decorations over the items let the pointer through to them.
void SindraloBonus3::onStageMade() {
    for (const Ref<DisplayObject>& child : board().children())
        if (child->name().starts_with("mcMouseDisable"))
            child->setInputEnabled(false);
}

void SindraloBonus3::onAnswer(double value) {
    playEffect(value > 0 ? "bonus_win" : "bonus_lose");
}

} // namespace solvenna::engine
