// What the nudge features share: the reels that wait their turn, and the effect and the sound of the one that moves.
#pragma once

#include "engine/games/features/nudge/NudgeGroups.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "platform/movie/Clip.h"

#include <deque>

namespace solvenna::engine {

class CSlots;
class CSoundChannel;

class NudgeBase : public CSlotBaseController {
public:
    /// Holds the spin's end while a reel waits.
    int ProcessMessage(const Envelope& msg) override;

protected:
    static constexpr std::string_view ANIMATION_UP = "AnimationNudgeUp";
    static constexpr std::string_view ANIMATION_DOWN = "AnimationNudgeDown";

    NudgeBase(CSlots& reelsView, Container& effectLayer);

    NudgedReel takeNextReel();
    /// Puts the group into the working copy of the symbols, from that row down and as far as the window goes.
    /// Returns the indexes of the cells.
    std::vector<int> writeGroup(const NudgedReel& nudged, int firstRow);
    void startEffect(int reel, bool upward);
    void endEffect();

    Weak<CSlots> reelsView_;
    Ref<Container> effectLayer_;
    NudgeGroups groups_;
    std::vector<int> _wheel;
    std::deque<NudgedReel> queue_;

private:
    void stopAmbient();

    Ref<Clip> effect_;
    Weak<CSoundChannel> ambient_;
};

} // namespace solvenna::engine
