// Trundlemere's rainbow respins on six reels: every wild and every unicorn that lands stays frozen on its cell for the
// rest of the respins, and a first reel full of unicorns stands as one stack. In each respin the reels after the
// first are stopped one at a time by a rainbow that runs over the reel, lets it stop, outlines its runs of frozen
// symbols with frames and hands over to the next reel; after the last reel the next respin is asked for. Reels that
// are already fully frozen, or that the respin leaves still, are passed over. The frozen symbols go back into the
// reels at the first spin after the respins.
#pragma once

#include "engine/games/features/freeze/RespinFreezeFeature.h"

#include <map>
#include <optional>
#include <set>

namespace solvenna::engine {

class TrundlemereFreezeSymbolsFeature final : public RespinFreezeFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "TrundlemereFreezeSymbolsFeature";
    static constexpr std::string_view BONUS_ID = "3";
    static constexpr int ID_WILD_SYMBOL = 1;
    static constexpr int ID_UNICORN_SYMBOL = 3;
    static constexpr int ID_FIRST_REEL = 0;
    static constexpr int ID_LAST_REEL = 5;
    static constexpr std::string_view SYMBOL_WILD_REGULAR = "SymbolRegular1";
    static constexpr std::string_view SYMBOL_UNICORN_REGULAR = "SymbolRegular3";
    static constexpr std::string_view SYMBOL_STACK = "SymbolStack3";
    static constexpr std::string_view REEL_ANIMATION = "ReelAnimation";
    static constexpr std::string_view LABEL_ROTATING = "rotating";
    static constexpr std::string_view LABEL_INIT_FRAME = "init_frame";
    static constexpr std::string_view FRAME_PREFIX = "FeatureFrame";
    static constexpr std::string_view SOUND_SYMBOL_STOP = "FeatureSymbolStop";
    static constexpr std::string_view SOUND_SLOT_FIRE = "SlotFire";

    /// Answered 1 while the first reel's stack is held.
    static constexpr Message<> IS_ACTIVE{"IS_ACTIVE"};
    static constexpr RespinFreezeRules RULES{.bonusId = BONUS_ID, .leftAs = ID_WILD_SYMBOL};

    explicit TrundlemereFreezeSymbolsFeature(const FeatureContext& context);

    void init() override;
    /// The cells that a frame outlines, each the top of its run, with the run's length, in rising order.
    std::vector<std::pair<int, int>> frames() const;
    bool hasStack() const { return _mcStackSymbol != nullptr; }

private:
    std::optional<int> answer(const Envelope& msg) const override;
    void onRespinsStart() override { active_ = true; }
    void onRespinsEnd() override;
    /// The respins run as a chain of rainbows, reel by reel.
    int handle(const Envelope& msg) override;
    /// The reels show the frozen wilds and unicorns as plain symbols, and every reel sounds its stop again.
    void removeAnimations() override;

    bool isFrozenSymbol(int symbol) const { return symbol == ID_WILD_SYMBOL || symbol == ID_UNICORN_SYMBOL; }
    bool isFullyFrozen(int reel) const;
    bool isPassedOver(int reel) const;

    void addSymbols(int reel);
    void addStack();
    Clip* coverFrozen(int cell, int symbol);
    void startRespin(const std::optional<std::vector<int>>& movingReels);
    void addRainbow(int reel);
    void passOver(int reel);
    void releaseReel(int reel);
    void onReelStopped(int reel);
    void hideRainbow(int reel);
    void onRainbowEnd(int reel);
    void chainOn(int reel);
    void askForNextRespin();
    void initFrame(int reel);
    void removeFrame(int cell);
    void removeRainbow(int reel);

    Container& stackLayer_;
    Container& frameLayer_;
    Container& rainbowLayer_;
    std::vector<int> _freezedSymbols;
    Ref<Clip> _mcStackSymbol;
    std::map<int, Ref<Clip>> _mcRainbows;
    struct SlotFrame {
        Ref<Clip> clip;
        int length = 0;
    };
    /// By the top cell of the run that each outlines.
    std::map<int, SlotFrame> _mcSlotFrames;
    /// The reels that this respin moves; none stands for all.
    std::optional<std::vector<int>> movingReels_;
    /// Reels released without a rainbow, because the art has none to spare: the chain goes on at their stop.
    std::vector<int> bareReels_;
    /// The frozen symbols whose first clip has been placed since the last clearing: their later clips are copies.
    std::set<int> clonedKinds_;
    bool _isRemove = false;
    /// The chain has come to its end while the reels still turn: the next respin waits for them.
    bool nextRespinDue_ = false;
};

} // namespace solvenna::engine
