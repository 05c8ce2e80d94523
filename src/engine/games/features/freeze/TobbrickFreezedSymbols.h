// Tobbrick's respins: a super wild on the first reel expands over the whole reel, where it stands until the respins
// are over, and every wild that lands freezes; on the reels after the first its cell is held as a frozen wild. The
// frozen ids go into the reply's symbols; the respin mode spins the reels.
#pragma once

#include "engine/games/features/freeze/RespinFreezeFeature.h"

namespace solvenna::engine {

class TobbrickFreezedSymbols final : public RespinFreezeFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "TobbrickFreezedSymbols";
    static constexpr std::string_view BONUS_ID_RESPINS = "2";
    static constexpr int SYMBOL_WILD = 1;
    static constexpr int SYMBOL_SUPER_WILD = 2;
    static constexpr int SYMBOL_FREEZED_WILD = 20;
    /// Followed by the super wild's row, 0 for the top one.
    static constexpr std::string_view MC_WILD_EXTENDED_START_PREFIX = "WildExtendedStart";
    static constexpr std::string_view MC_WILD_EXTENDED_LOOP = "WildExtended";
    static constexpr std::string_view MC_FREEZED_WILD = "FreezedWild";
    static constexpr std::string_view MC_ANIM_MASK = "FreezedSymbolsMask";
    static constexpr std::string_view SOUND_EXPANDING_WILD = "ExpandingWild";
    static constexpr std::string_view SOUNDS[] = {SOUND_EXPANDING_WILD};
    static constexpr RespinFreezeRules RULES{
        .bonusId = BONUS_ID_RESPINS, .leftAs = SYMBOL_FREEZED_WILD, .sounds = SOUNDS};

    explicit TobbrickFreezedSymbols(const FeatureContext& context);

    void init() override;

private:
    std::optional<int> answer(const Envelope& msg) const override;
    void restore() override;
    void checkFeature() override;
    void onReelsStopped() override;
    void onWinsSeen() override;
    void removeAnimations() override;

    void listFrozenCells();
    bool isFreezingDue() const;
    void loadAssets(Callback then);
    void addSymbols();
    void fillIgnoreSymbolsArrays();
    void addExtendedSymbol();
    void onExtendedAnimationStartEnd();
    void showExtendedWild(Clip* clip);
    void addFreezedSymbols();
    void onTransformEnd();
    void maskExtendedLayer();

    Container& extendedLayer_;
    Ref<Clip> _mcExtendedSymbol;
    /// The cells whose wild freezes in this spin.
    std::vector<int> _symbolsToChangeIdx;
    bool _needToAddExtendedWild = false;
    bool _needToChangeSymbols = false;
};

} // namespace solvenna::engine
