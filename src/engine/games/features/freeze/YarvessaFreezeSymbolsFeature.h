// Yarvessa's respins: every cell that stops on its frozen symbol stays covered by a frozen clip, and the reels spin on
// beneath it, until the respins are over; a reel that stops full of the symbol plays a stack that waits through the
// respins and plays its end after them. In free spins a first reel full of the symbol only plays the stack once.
#pragma once

#include "engine/games/features/freeze/FrozenStacks.h"

namespace solvenna::engine {

class YarvessaFreezeSymbolsFeature final : public FrozenStacksFeature {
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

private:
    void addSymbols(int reel) override;
    /// The stacks play their end and stay on its last frame until the next spin.
    void onRespinsEnd() override;
    void onNextSpin() override;
    int handle(const Envelope& msg) override;

    void addStack(int reel);
    void addStackAnimationInFreeRotation();
};

} // namespace solvenna::engine
