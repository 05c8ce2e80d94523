/*
 * Merges the requests for one cell by id, then builds each merged record once into a new group.
 */
#include "engine/slot/win/winani/CWinAniGroupStat.h"

#include "engine/slot/win/winani/CWinAniCreator.h"

#include <algorithm>

namespace solvenna::engine {

void CWinAniGroupStat::PushId(const CWinAniDef& def) {
    CWinAniDef& kept = Ids.try_emplace(def.Id, def).first->second;
    kept.Priority = std::max(kept.Priority, def.Priority);
}

void CWinAniGroupStat::CreateAnimations(IWinAniCreator& creator) {
    group_ = make<CWinAniGroup>();
    // An id for which the creator returns null gets no place in the group.
    for (const auto& [id, def] : Ids)
        if (const Ref<IWinAni> ani = creator.CreateWinAnimation(def))
            group_->Push(*ani, def);
}

} // namespace solvenna::engine
