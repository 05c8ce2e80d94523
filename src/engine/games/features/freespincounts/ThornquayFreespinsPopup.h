// The pop-up that opens each of a game's three kinds of free spins, with the kind's own content, its spins and, for the
// spins that a bonus game multiplies, the multiplier. Two kinds have a fixed length, which it gives the run.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/FreeSpinStartPopup.h"

#include <string_view>

namespace solvenna::engine {

class ThornquayFreespinsPopup final : public CCollectFeaturePopupHandler {
public:
    static constexpr int BONUS_ID_FREE_ROTATION_WITH_MULTIPLIER = 4;
    static constexpr int BONUS_ID_FREE_ROTATION = 6;
    static constexpr int BONUS_ID_FREE_ROTATION_WITH_WILD_REEL = 7;
    static constexpr int FREE_ROTATION_COUNT = 15;
    static constexpr int FREE_ROTATION_WITH_WILD_REEL_COUNT = 10;
    static constexpr std::string_view MC_CONTENT = "mcContent";
    static constexpr std::string_view TXT_FREESPINS_COUNT = "txtFreespins";
    static constexpr std::string_view TXT_FREESPINS_MULTIPLIER = "txtFreespinsMultiplier";
    static constexpr int FRAME_FOR_FS_WITH_MULTIPLIER = 1;
    static constexpr int FRAME_FOR_FS = 2;
    static constexpr int FRAME_FOR_FS_WITH_WILD_REEL = 3;

    int ProcessMessage(const Envelope& msg) override;

private:
    struct Run {
        int spins = 0;
        int multiplier = 0;
    };

    static bool isOwnKind(int bonusId);
    static int frameFor(int bonusId);
    /// Settles the length of the run, where it is the pop-up's to settle.
    Run settleRun(int bonusId);
    void showPopup(int bonusId);

    int multiplier_ = 1;
    FreeSpinStartPopup startPopup_{*this};
};

} // namespace solvenna::engine
