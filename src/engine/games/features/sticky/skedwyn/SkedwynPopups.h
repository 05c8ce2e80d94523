// Opens each of Skedwyn's four kinds of free spins with its count and multiplier, which the run then uses.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/FreeSpinStartPopup.h"

namespace solvenna::engine {

class SkedwynPopups final : public CCollectFeaturePopupHandler {
public:
    /// The bonus ids that have a pop-up, one for each frame of its content.
    static constexpr int FIRST_BONUS_ID = 5;
    static constexpr int LAST_BONUS_ID = 8;

    int ProcessMessage(const Envelope& msg) override;

private:
    void showFreeRotationPopup(int bonusId);
    static void takeRestoredCounts();

    FreeSpinStartPopup startPopup_{*this};
};

} // namespace solvenna::engine
