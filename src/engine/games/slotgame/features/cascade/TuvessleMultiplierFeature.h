// Marks the wins of a cascading game's later sets: each win of the spin's second set gets a times-two mark, and each of
// the third and later sets a times-three mark, on the last winning cell of its line. The marks only show; the server
// has already multiplied the wins.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/games/slotgame/features/FeatureContext.h"
#include "engine/games/slotgame/vo/WinEntry.h"

#include <optional>

namespace solvenna::engine {

class TuvessleMultiplierFeature final : public CModule {
public:
    static constexpr std::string_view ANIMATION_X2 = "mcX2";
    static constexpr std::string_view ANIMATION_X3 = "mcX3";

    explicit TuvessleMultiplierFeature(const FeatureContext& context);

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// The cell that carries a win's mark: the last of the run of winning reels from reel 0, or, for a win that leaves
    /// reel 0 out, its last winning cell. None for a win without cells.
    static std::optional<int> markedCell(const WinEntry& win, int rows);

private:
    void placeMarks();
    void mark(std::string_view clipName, int cell);

    CSlots& reelsView_;
    Weak<Container> layer_;
    std::vector<Point> cellPositions_;
    /// The win presentations finished in this spin.
    int countOfSets_ = 0;
};

} // namespace solvenna::engine
