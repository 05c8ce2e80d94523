// Havelund's respins: every cell that stops on its frozen symbol stays covered by a frozen clip while the reels spin
// on beneath it, and a reel that stops full of the symbol stands as one stack, which makes the win display use its
// special animations. When the respins are over the reels are given the symbol in every frozen cell and the clips go:
// at once in auto play, else at the next spin. Its free spins are dressed by `HavelundFreespinFeature`.
#pragma once

#include "engine/games/features/freeze/FrozenStacks.h"
#include "engine/slot/messages/FeatureMessages.h"

namespace solvenna::engine {

class HavelundFreezeSymbolFeature final : public FrozenStacksFeature {
public:
    /// The slot's question whether a reel shows a frozen stack, which it answers with 1 while one does.
    static constexpr const Message<>& IS_ACTIVE = FeatureQuestions::SHOWS_FROZEN_STACK;
    static constexpr std::string_view FEATURE_CLASS_NAME = "HavelundFreezeSymbolFeature";
    static constexpr std::string_view SYMBOL_REGULAR = "SymbolRegular2";
    static constexpr std::string_view SYMBOL_STACK = "SymbolStack2";
    static constexpr std::string_view ANIMATION_STACK = "StackAniIntro2";
    static constexpr std::string_view SOUND_STACK = "FeatureSymbolStop";
    static constexpr int ID_SYMBOL = 2;
    static constexpr std::string_view BONUS_ID = "2";

    explicit HavelundFreezeSymbolFeature(const FeatureContext& context);

private:
    void addSymbols(int reel) override;
    void onRespinsEnd() override;
    void onNextSpin() override;

    void addStack(int reel);
    void addSprite(int reel);

    bool _isRemove = false;
};

} // namespace solvenna::engine
