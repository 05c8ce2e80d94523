// Wilds that walk across the reels: where a wild symbol lands on a reel without filling it, a figure stands over the
// reel, and at every following spin it steps one reel further, walking while the reels spin, until it steps off them.
// The reels under a figure may stop anywhere, since it covers them; the feature holds the reels until the walks are
// over, and the win display and the spin's end until new figures have played their intros. The server counts every
// win, wilds included. A game's own class is its row of `MovingWildsRules`.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/blocks/EventDispatcher.h"
#include "engine/games/blocks/RunPause.h"
#include "engine/games/features/movingwild/MovingWild.h"
#include "engine/slot/features/FeatureContext.h"

#include <span>

namespace solvenna::engine {

struct MovingWildsRules {
    /// A free-spin variant whose figures have clips of their own, and the wild symbol that makes them.
    struct Variant {
        int bonusId;
        int wildSymbol;
        /// +1 to the right, -1 to the left.
        int direction;
    };

    static constexpr std::string_view MC_REELS_MASK = "MovingAnimationMask";
    static constexpr std::string_view MOVING_WILD = "MovingWild";
    static constexpr std::string_view MOVING_WILD_MOVE = "MovingWildMove";
    static constexpr std::string_view MOVING_WILD_LEFT = "MovingWildLeft";
    static constexpr std::string_view MOVING_WILD_RIGHT = "MovingWildRight";

    /// With variants, figures come only in their free spins, by their own clips ("MovingWild" and "MovingWildMove"
    /// followed by the bonus id) and walk their own way; those left at the end slide off with their reels under the
    /// mask. Without, `wildSymbol` makes figures in every spin, right in the base game and left in free spins; the
    /// base game's stand in the server's feature data, and leave when free spins end or the feature is cleared.
    std::span<const Variant> variants = {};
    int wildSymbol = 1;
    /// No figure lands on a reel where one stands after this spin's steps, and the wins under figures are not shown.
    bool keepsReelsUnderFigures = false;
};

class MovingWildsFeature : public CModule {
public:
    void init() override;
    void Update() override;
    int ProcessMessage(const Envelope& msg) override;

    const std::vector<Ref<MovingWild>>& wilds() const { return _wildsPool; }
    /// The reels on which figures stand, in the order of the pool.
    std::vector<int> standingReels() const;

protected:
    MovingWildsFeature(const MovingWildsRules& rules, const FeatureContext& context);

private:
    bool hasVariants() const { return !rules_.variants.empty(); }
    const MovingWildsRules::Variant* variant() const;
    /// That of the current variant, or none.
    std::optional<int> wildSymbol() const;
    bool isActive() const { return !hasVariants() || _isFeatureActive; }
    int handleSpin(const Envelope& msg);
    int handleRun(const Envelope& msg);

    MovingWild& getMovingWild();
    MovingWildLook lookOf(int bonusId) const;
    void checkArt() const;
    bool isWildsPresentOnReels() const;
    bool standsOn(int reel) const;
    bool checkIfSomeWildsNotReadyForSpins() const;
    bool holdsSpin() const { return !_idxsToAddWild.empty() || checkIfSomeWildsNotReadyForSpins(); }

    void restoreWildsFromFeatureData();
    void restoreWilds();
    void restoreOn(int reel);
    void hideAllWilds();

    void onStartSlots();
    void parseSpin();
    void addWilds(int reel);
    void onFreeSpinsStart();
    void onFreeSpinsEnd();
    void releaseReels();
    void removeAnimationsUnderWilds() const;

    void onLoopWasEnded();
    void onStartHiding();
    void onStartMoving();
    void onMovingComplete();
    void onIntroWasShown();

    void setReelsMaskForMoving();
    void removeReelsMaskForMoving();
    void slideWithReels();

    MovingWildsRules rules_;
    CSlots& reelsView_;
    std::vector<Point> reelPositions_;
    Ref<Container> _animationLayer;
    Ref<EventDispatcher> events_ = make<EventDispatcher>();
    std::vector<Ref<MovingWild>> _wildsPool;
    std::vector<int> _idxsToAddWild;
    bool _isMovingSoundWasPlayed = false;
    /// From the spin's start to its last reel's stop.
    bool _isReelsSpinning = false;
    bool _isFeatureActive = false;
    int _bonusId = 0;
    Ref<Clip> _mask;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
