// Plays an animation and a sound on the cells where certain symbols land, for as long as they can still add up to a
// win. It holds the win display back until its animations are over, and may set the next reel on fire.
#pragma once

#include "engine/slot/controller/SymbolEffectController.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/vo/GameVO.h"

#include <map>
#include <set>

namespace solvenna::engine {

class SymbolHighlightController final : public SymbolEffectController, public SymbolHighlightMessages {
public:
    SymbolHighlightController(CSlots& view, Container& extraAniLayer, const SymbolHighlightVO& options);

    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    using Group = std::vector<int>;

    static constexpr int GAVE_UP = -1;

    int answerQuery(const Envelope& msg);
    void startOver();

    void checkReel(int reel);
    bool playsInThisSpin() const;
    bool searchReel(int reel);
    const Group* groupAt(const std::vector<int>& window, int row) const;
    bool canReachMinimum(int count, int reel) const;
    bool isInARow(const Group& group, int reel) const;
    bool onlyCounts(int symbol) const;

    void playReel(int reel);
    bool isCellVetoed(int reel, int row);
    void playAnimation(int reel, int row);
    void releaseWinsIfDone();
    void startSlotFire(int reel);
    void endSlotFire(Clip& fire);
    bool replaceStopSound(int reel);
    void removeAll();

    SymbolHighlightVO options_;
    /// How many of the configured reels have matched in this spin, or GAVE_UP.
    int step_ = 0;
    /// By reel: the rows to animate when it stops.
    std::map<int, std::vector<int>> foundRows_;
    std::map<Group, int> groupCounts_;
    /// Those that have reported that they are about to stop.
    std::set<int> announcedReels_;
    /// Empty when every reel spins.
    std::optional<std::vector<int>> movingReels_;
    bool inGiftSpins_ = false;

    std::vector<Ref<Clip>> clips_;
    std::vector<Ref<Clip>> fires_;
    /// Owns the ends of the clips and the fires' timelines.
    Scope effects_;
};

} // namespace solvenna::engine
