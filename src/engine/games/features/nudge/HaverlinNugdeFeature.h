// Haverlin's nudge before its free spins. After the first pass of the wins of a spin that awards them, each reel with a
// bonus symbol that shows only one end of a stacked group slides one row, under a strip of symbols, so that the
// group's other end stands beside it. The nudged symbols become the spin's, and the symbols' transform follows.
#pragma once

#include "engine/games/blocks/RunPause.h"
#include "engine/games/features/nudge/NudgeBase.h"
#include "engine/slot/features/FeatureContext.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace solvenna {
class Random;
}

namespace solvenna::engine {

class HaverlinNugdeFeature final : public NudgeBase {
public:
    /// The strip, of the feature's own name: cells "mcSymbol0" to "mcSymbol7" from the top, a row apart.
    static constexpr std::string_view FEATURE_CLASS_NAME = "HaverlinNugdeFeature";
    static constexpr std::string_view ANIMATION_SLOT_NUGDE = "AnimationSlotNudge";
    static constexpr std::string_view MC_SYMBOL = "mcSymbol";
    static constexpr int NUDGE_SLOT_HEIGHT = 8;
    /// The strip's cells 2 to 5 stand for the four rows of the window.
    static constexpr int NUDGE_SLOT_FILL_OFFSET = 2;
    static constexpr int RANDOM_SYMBOLS[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr std::string_view FREE_ROTATION_ID = "2";
    static constexpr Seconds TIME_NUDGE_PER_CELL = 1s;
    static constexpr std::string_view SOUND_ADD_FLASH = "addFlash";

    using Strip = std::array<int, NUDGE_SLOT_HEIGHT>;

    /// One reel's move: the strip that it shows, its group's missing end written in, and +1 to slide up a row or -1
    /// down.
    struct Nudge {
        Strip strip{};
        int direction = 0;
        /// What the reel shows afterwards, from the top.
        std::vector<int> column() const;
    };

    explicit HaverlinNugdeFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// The reel's strip around the window where it holds `column` in full, else `column` between fillers.
    static Strip stripAround(const std::vector<int>& reelStrip, const std::vector<int>& column, Random& random);
    /// Nothing when the reel shows both ends of its group or neither.
    static std::optional<Nudge> nudgeOf(const NudgedReel& nudged, Strip strip);

private:
    void listReels();
    void startNudges();
    void nudgeNextReel();
    void nudge(const NudgedReel& nudged, const Nudge& move);
    void showStrip(const NudgedReel& nudged, const Nudge& move);
    void playFlash(int reel);
    void endReel();
    void takeClipsDown();
    std::vector<int> reelStrip(int reel) const;
    bool isFreeSpinsBonus() const;

    double rowHeight_ = 0;
    std::vector<Point> symbolsPositions_;
    Ref<Clip> strip_;
    Ref<Clip> flash_;
    bool started_ = false;
    RunPause pause_{*this};
};

} // namespace solvenna::engine
