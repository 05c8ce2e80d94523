// Tobbrick's respins: a super wild on the first reel expands over the whole reel, where it stands until the respins
// are over, and every wild that lands freezes; on the reels after the first its cell is held as a frozen wild. The
// frozen ids go into the reply's symbols; the respin mode spins the reels.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/slotgame/features/FeatureContext.h"
#include "engine/games/slotgame/features/base/HeldCells.h"

namespace solvenna::engine {

class TobbrickFreezedSymbols final : public CModule {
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

    explicit TobbrickFreezedSymbols(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

    const HeldCells& heldCells() const { return held_; }

private:
    int handleSpin(const Envelope& msg);
    void loadSounds();
    void restore();
    void listFrozenCells();
    void checkFeature();
    bool isFreezingDue() const;
    void loadAssets(Callback then);
    void addSymbols();
    void fillIgnoreSymbolsArrays();
    void addExtendedSymbol();
    void onExtendedAnimationStartEnd();
    void showExtendedWild(Clip* clip);
    void addFreezedSymbols();
    void onTransformEnd();
    void afterWinDisplay();
    void removeAnimations();
    void maskExtendedLayer();

    HeldCells held_;
    std::vector<Point> positions_;
    Ref<Container> extendedLayer_;
    Ref<Clip> _mcExtendedSymbol;
    /// The cells whose wild freezes in this spin.
    std::vector<int> _symbolsToChangeIdx;
    bool _featureActive = false;
    bool _needToAddExtendedWild = false;
    bool _needToChangeSymbols = false;
    bool _animationAdded = false;
};

} // namespace solvenna::engine
