/*
 * Answers questions from three sources: the slot server's last result, the bonus that Generator
 * supplies, and the shared play-mode flags. It stores nothing, so answers follow the state at the
 * moment of the call.
 */
#include "engine/slot/utils/Checker.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Generator.h"

namespace solvenna::engine {

namespace {

// A win must be above this, which keeps tiny remainders of floating-point sums from counting.
constexpr double SMALLEST_WIN = 0.001;

bool isBonusOfType(std::string_view type) {
    const BonusGameVO* bonus = Generator::generateBonusGame();
    // Without a bonus the pointer is null, and the answer is no for whichever type is asked.
    return bonus && bonus->Type == type;
}

} // namespace

bool Checker::isWin() {
    CSlotGameServerInterface& server = slotServer();
    // A result that pays 0 still counts as a win if it marks positions.
    return server.GetWin() > SMALLEST_WIN || !server.GetBonusPosition().empty() || !server.GetWinPosition().empty() ||
           !server.GetPseudo().empty();
}

bool Checker::isWinLines() {
    return !slotServer().GetWinPosition().empty();
}

bool Checker::isBonusGame() {
    return Generator::generateBonusGame() != nullptr;
}

bool Checker::hasRespin() {
    // Wider than hasFixedRespin: a fixed respin satisfies both.
    return isBonusOfType(BonusGameTypes::RESPIN) || isBonusOfType(BonusGameTypes::RESPIN_IN_FREESPIN) ||
           isBonusOfType(BonusGameTypes::RESPIN_FIXED);
}

bool Checker::hasFixedRespin() {
    return isBonusOfType(BonusGameTypes::RESPIN_FIXED);
}

bool Checker::isFreespinsBonus() {
    return isBonusOfType(BonusGameTypes::FREESPIN);
}

bool Checker::isPlayedOnTheReels() {
    const BonusGameVO* bonus = Generator::generateBonusGame();
    // A respin inside free spins is left out here and belongs to waitsForTheFreeSpinPrompt; the
    // two lists name no type in common.
    return bonus && bonus->isAnyOf({BonusGameTypes::RESPIN, BonusGameTypes::RESPIN_FIXED, BonusGameTypes::FEATURE});
}

bool Checker::waitsForTheFreeSpinPrompt() {
    const BonusGameVO* bonus = Generator::generateBonusGame();
    return bonus && bonus->isAnyOf({BonusGameTypes::FREESPIN, BonusGameTypes::RESPIN_IN_FREESPIN});
}

bool Checker::isGiftFreespins() {
    // The first test must stay first, as it proves that there is a bonus to dereference. The ids
    // are compared as numbers, not as text.
    return isFreespinsBonus() && toNumber(Generator::generateBonusGame()->Id) == toNumber(GIFT_BONUS_ID);
}

bool Checker::isAnyFreeRotationActive() {
    return shared().IsGiftFreeRotatingFromLobby || shared().IsFreeRotatingFromLobby || shared().IsFreeRotating ||
           shared().IsFreeRotationActive;
}

bool Checker::isFreeOrAutoSpin() {
    // Unlike isAnyFreeRotationActive, this counts autoplay and leaves out the two lobby flags.
    return shared().IsAutoStart || shared().IsFreeRotating || shared().IsFreeRotationActive;
}

} // namespace solvenna::engine
