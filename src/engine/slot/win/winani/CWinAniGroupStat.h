// Collects what all the lines ask of one cell, one record for each animation, until the art is there to build them.
#pragma once

#include "engine/slot/win/winani/CWinAniGroup.h"

#include <map>

namespace solvenna::engine {

class IWinAniCreator;

class CWinAniGroupStat final : public Object {
public:
    /// Keeps the first record of each id, with the highest priority of all.
    void PushId(const CWinAniDef& def);
    void CreateAnimations(IWinAniCreator& creator);
    /// Empty before `CreateAnimations`.
    const Ref<CWinAniGroup>& GetAniGroup() const { return group_; }

    std::map<std::string, CWinAniDef> Ids;

private:
    Ref<CWinAniGroup> group_;
};

} // namespace solvenna::engine
