// Blenhook's track of six places, along which multiplier figures advance from spin to spin. The server keeps a track
// for every bet; a figure enters at the first place, moves on whenever the track of the bet changes, transforms at the
// last, where its multiplier applies to the next spin, and leaves. The feature only draws the track.
#pragma once

#include "engine/games/features/collect/chests/PerBetStore.h"
#include "engine/games/features/collect/chests/blenhook/FeatureSymbol.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/features/FeatureContext.h"

#include <array>

namespace solvenna::engine {

class BlenhookFeature final : public CSlotBaseController {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "BlenhookFeature";
    static constexpr std::string_view FEATURE_SYMBOL_PREFIX = "FeatureSymbol";
    static constexpr std::string_view FEATURE_WIN_ANIMATION = "FeatureWinAnimation";
    static constexpr std::string_view BONUS_GIFT_SPINS_ID = "10";
    static constexpr int FRAME_SUBSTRATE_REGULAR = 1;
    static constexpr int FRAME_SUBSTRATE_GIFT_ROTATIONS = 2;
    static constexpr Seconds DELAY_FOR_SHOWING_NA = 1s;
    static constexpr int POSITIONS = 6;

    explicit BlenhookFeature(const FeatureContext& context) : layer_(context.layer) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    using Items = std::array<int, POSITIONS>;
    using Symbol = blenhook::FeatureSymbol;

    static Items itemsOf(const std::string& text);
    Items shownItems() const;
    Items storedItems() const;
    bool isGiftSpins() const;

    Symbol& symbolFor(int multiplier);
    Symbol* firstAt(int position, int multiplier = 0) const;
    void moveFeatureSymbols();
    void showPlusAnimation();
    void onTransform();
    void initFeatureSymbols();
    void hideLastPlace();
    void hideTransformedAtLastPlace();
    void hideWinIfShown();
    void playOnceBack(Clip& clip);

    void onSpinStart();
    void onReply();
    void onReelsStopped();
    void onRunStart();
    void onRunEnd();

    Weak<Container> layer_;
    Ref<Clip> track_;
    Ref<Clip> feature_;
    Ref<Clip> notActive_;
    Ref<Clip> substrate_;
    Ref<Clip> plus_;
    Ref<Clip> boom_;
    Ref<Clip> ramaFin_;
    Ref<Clip> container_;
    Ref<Clip> winClip_;
    Ref<Clip> win_;
    PerBetStore stored_;
    PerBetStore shown_;
    std::vector<Ref<Symbol>> symbols_;
    bool featureChanged_ = false;
    bool needPauseBeforeWinAnimation_ = false;
    bool isGiftrotationsActive_ = false;
    int rememberedBet_ = -1;
};

} // namespace solvenna::engine
