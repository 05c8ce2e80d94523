// Plays an animation behind each reel that stops on one of certain symbols, for as long as a goal, a number of such
// reels, can still be met. It rests during free spins.
#pragma once

#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/vo/GameVO.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

class CSlots;

class ReelHighlightController final : public CSlotBaseController {
public:
    /// Any reels count.
    static constexpr std::string_view CONDITION_REGULAR = "regular";
    /// Only an unbroken run of reels counts, from the configured offset on.
    static constexpr std::string_view CONDITION_SEQUENTIAL = "sequential";
    static constexpr std::string_view ANIMATION_END_POSTFIX = "End";

    ReelHighlightController(CSlots& view, const ReelHighlightVO& options);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

private:
    struct Highlight {
        int reel;
        /// Empty when the game has too few instances; the reel counts towards the goal all the same.
        Ref<Clip> clip;
    };

    void takeWheel();
    void checkReel(int reel);
    void checkRegular(int reel, bool counts);
    void checkSequential(int reel, bool counts);
    void show(int reel);
    void endShown();
    /// The reel's own instance of that art, put behind the reel. May be null.
    Clip* place(std::string_view name, int reel);

    Weak<CSlots> view_;
    ReelHighlightVO options_;
    std::vector<int> wheel_;
    std::vector<Highlight> shown_;
};

} // namespace solvenna::engine
