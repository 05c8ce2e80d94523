// How the free spins of bonus 3 are counted: they start with five, and each scatter that lands turns into a little
// slot of three reels in its cell, which stops on a result worth 0, 3, 5 or 10 more spins, by the scatter's kind. After
// the last little slot of a winning spin a pop-up shows the spins added; in free spins the run announces them.
#pragma once

#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "engine/games/blocks/RunPause.h"
#include "engine/slot/features/FeatureContext.h"
#include "platform/display/Container.h"
#include "platform/movie/Clip.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace solvenna::engine {

class FreespinsSolvennaFeature final : public CCollectFeaturePopupHandler {
public:
    static constexpr int COUNT_FREESPINS_BASE = 5;
    static constexpr int COUNT_MINI_REELS = 3;
    static constexpr Seconds DELAY_SHOW_POPUP = 1.5s;
    static constexpr std::string_view BONUS_ID = "3";
    static constexpr std::string_view MC_ANIMATION_SYMBOL = "AnimationSymbolFS";
    static constexpr std::string_view MC_REEL = "mcReel";
    static constexpr std::string_view MC_TEXT = "mcText";
    static constexpr std::string_view TXT_CAPTION = "txtCaption";
    static constexpr std::string_view TXT_COUNT = "txtCount";
    static constexpr std::string_view CAPTION_SPINS = "Spins";
    static constexpr std::string_view LABEL_INIT = "init";
    static constexpr std::string_view LABEL_LOOP_START = "loop_start";
    static constexpr std::string_view LABEL_LOOP_END = "loop_end";

    /// What a little slot stops on: the spins that it adds, the symbol that the cell shows then, and each reel's face.
    struct Outcome {
        int count = 0;
        int symbol = 0;
        std::array<int, COUNT_MINI_REELS> frames{};
    };

    /// The kind of scatter that a symbol is, if it is one.
    static std::optional<int> scatterTypeOf(int symbol);
    /// The outcomes of a kind; one of them is chosen at random.
    static const std::vector<Outcome>& outcomesOf(int type);

    explicit FreespinsSolvennaFeature(const FeatureContext& context);

    int ProcessMessage(const Envelope& msg) override;

private:
    struct MiniReel {
        Ref<Clip> clip;
        Outcome outcome;
        int cell = 0;
    };

    void checkReel(int reel);
    void startMiniReel(int cell, int type);
    void runQueue();
    void stopMiniReel();
    void endMiniReel();
    void showCountPopup();
    void startRun();

    std::vector<Point> positions_;
    Ref<Container> layer_;
    std::vector<int> wheel_;
    std::vector<MiniReel> miniReels_;
    RunPause pause_{*this};
    bool scatterAdded_ = false;
    bool loopSound_ = false;
};

} // namespace solvenna::engine
