// For games whose bonus is a choice of three runs, the shortest with sticky wilds. A player who comes back to a run
// before its first spin is shown which one it is.
#pragma once

#include "engine/games/slotgame/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class ChosenSpinsFeature : public StickyWildsFeature {
public:
    static constexpr std::string_view MC_FREESPINS_POPUP_CONTENT = "mcFreespinsPopupContent";
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreespinsCount";
    static constexpr std::string_view BTN_START_FREESPINS = "btnStartFreespins";
    /// The content's frame is the bonus id less this.
    static constexpr int BONUS_ID_FRAME_OFFSET = 2;

protected:
    using StickyWildsFeature::StickyWildsFeature;

    void startRun(const std::string& bonusId) override;
    virtual void showFreeRotationPopup(int bonusId);
};

} // namespace solvenna::engine
