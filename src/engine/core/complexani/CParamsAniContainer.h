// State animations: programs in the HUD's art that show only in certain play states and bet classes.
#pragma once

#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace solvenna {
class Container;
}

namespace solvenna::engine {

class CParamsAni;
class Updater;

struct StateAniVO {
    /// "clip|fps,clip|fps", in playing order.
    std::string Srcs;
    /// "small_bet,win|pre_win": it shows while every word of one alternative holds.
    std::string States;
    /// "loop", "once" or "random".
    std::string Type;
    /// Restarts at every change of state.
    bool Reset = false;
};

class CParamsAniContainer final : public Object {
public:
    enum Param { SMALL_BET, BIG_BET, REELS, WIN_POS_ENUM, IDLE, WIN, PRE_WIN, ANY, NEVER };

    /// A malformed record is reported and left out.
    CParamsAniContainer(Updater& updater, const std::vector<StateAniVO>& records, Container& target);

    void SetBet(Param bet);
    void SetState(Param state);

private:
    Ref<CParamsAni> programs_;
    Param bet_ = SMALL_BET;
    Param state_ = IDLE;
};

/// Tells the running game's state animations, if it has any.
void setStateAnimations(CParamsAniContainer::Param state);

} // namespace solvenna::engine
