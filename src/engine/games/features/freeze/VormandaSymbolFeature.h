// Vormanda's respins: every wild that lands freezes where it is, and a reel after the first that comes up all wild
// becomes a wild stack, which an intro clip opens and a stack clip then covers until the respins are over. The frozen
// ids go into the reply's symbols, so that the win display sees them too; the respin mode spins the reels.
#pragma once

#include "engine/games/features/freeze/RespinFreezeFeature.h"

#include <map>

namespace solvenna::engine {

class VormandaSymbolFeature final : public RespinFreezeFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "VormandaSymbolFeature";
    static constexpr std::string_view BONUS_ID_RESPINS = "2";
    static constexpr int SYMBOL_WILD = 1;
    static constexpr int SYMBOL_FREEZED_WILD = 12;
    /// A stack's cells show this plus their row once the stack has gone.
    static constexpr int SYMBOL_STACK_TOP = 13;
    static constexpr std::string_view MC_SYMBOL_REGULAR = "SymbolRegular1";
    static constexpr std::string_view MC_SYMBOL_TO_WILD = "Symbol1ToWild";
    static constexpr std::string_view MC_SYMBOL_STACK_INTRO = "StackAniIntro1";
    static constexpr std::string_view MC_SYMBOL_STACK = "StackSymbol1";
    static constexpr std::string_view SOUND_FEATURE_TO_WILD = "featureToWild";
    static constexpr std::string_view SOUND_STACK_INTRO = "stack1Intro";
    static constexpr std::string_view SOUNDS[] = {SOUND_FEATURE_TO_WILD, SOUND_STACK_INTRO};
    static constexpr RespinFreezeRules RULES{
        .bonusId = BONUS_ID_RESPINS, .leftAs = SYMBOL_FREEZED_WILD, .sounds = SOUNDS};

    explicit VormandaSymbolFeature(const FeatureContext& context);
    /// The reels that show a stack or its intro, in rising order.
    std::vector<int> stackReels() const;

private:
    std::optional<int> answer(const Envelope& msg) const override;
    void restore() override;
    void checkFeature() override;
    /// Whatever this reply brought starts here, also in respins that began without a stack: nothing else would.
    void onReelsStopped() override;
    void onWinsSeen() override;
    /// The reels show as plain symbols what the clips showed.
    void removeAnimations() override;

    void restoreStacks();
    void restoreFreezedSymbols();
    bool isWild(int cell, bool orFrozen) const;
    bool isAllWild(int reel, bool orFrozen) const;
    bool isWorkPending() const { return _needToChangeSymbols || _needToAddStackSymbol; }
    void fillIgnoreSymbolsArrays();
    void addStackSymbols();
    void addSprite(int reel);
    void onStackAddingEnd();
    void transformSymbols();
    void onTransformEnd();
    void addFreezedSymbols();
    void releaseSpin();

    Container& stackLayer_;
    /// For each stack reel its intro clip, and then its stack clip.
    std::map<int, Ref<Clip>> _mcStackSymbols;
    /// Of this reply: the cells whose wild freezes and the reels that become stacks.
    std::vector<int> _symbolsToChangeIdx;
    std::vector<int> _reelsToFillWithStackIdx;
    /// The cells that are turning; on the app without a clip.
    std::vector<int> changing_;
    bool _needToChangeSymbols = false;
    bool _needToAddStackSymbol = false;
    /// The win display waits for this spin's own end step.
    bool heldWinDisplay_ = false;
};

} // namespace solvenna::engine
