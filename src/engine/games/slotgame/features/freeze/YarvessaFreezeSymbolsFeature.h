// Yarvessa's respins: every cell that stops on its frozen symbol stays covered by a frozen clip, and the reels spin on
// beneath it, until the respins are over; a reel that stops full of the symbol plays a stack that waits through the
// respins and plays its end after them. In free spins a first reel full of the symbol only plays the stack once.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/slotgame/features/FeatureContext.h"
#include "engine/games/slotgame/features/freeze/FrozenStacks.h"

namespace solvenna::engine {

class YarvessaFreezeSymbolsFeature final : public CModule {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "YarvessaFreezeSymbolsFeature";
    static constexpr std::string_view SYMBOL_REGULAR = "SymbolRegular4";
    static constexpr std::string_view SYMBOL_STACK_INTRO = "SymbolStackIntro4";
    static constexpr std::string_view LABEL_RESPINS = "respins";
    static constexpr std::string_view SOUND_STACK = "FeatureSymbolStop";
    static constexpr int ID_SYMBOL = 4;
    static constexpr std::string_view BONUS_ID = "3";

    /// Answered 1 while a reel shows a stack.
    static constexpr Message<> IS_ACTIVE{"IS_ACTIVE"};

    explicit YarvessaFreezeSymbolsFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    const HeldCells& heldCells() const { return frozen_.frozenCells(); }
    /// The reels that show a stack of the respins, in rising order.
    std::vector<int> stackReels() const { return frozen_.stackReels(); }

private:
    void addSymbols(int reel);
    void addStack(int reel);
    void addStackAnimationInFreeRotation();
    void endStacks();

    FrozenStacks frozen_;
};

} // namespace solvenna::engine
