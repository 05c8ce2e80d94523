// Marks the wins of the later falls of a cascading spin: those of the second with "mcX2", those of the third and on
// with "mcX3", each on the last winning cell of its line. The marks only show; the server has counted the win.
#pragma once

#include "engine/basecore/CModule.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/vo/WinEntry.h"

namespace solvenna::engine {

class TuvessleMultiplierFeature final : public CModule {
public:
    static constexpr std::string_view ANIMATION_X2 = "mcX2";
    static constexpr std::string_view ANIMATION_X3 = "mcX3";

    explicit TuvessleMultiplierFeature(const FeatureContext& context)
        : reels_(context.reelsView), layer_(context.layer) {}

    void init() override;
    int ProcessMessage(const Envelope& msg) override;

    /// The cell that a win's mark goes on: that of the last reel of the run from the first reel, or, for a win that
    /// has no cell on the first reel, its last cell. Empty for a win without cells.
    static std::optional<int> markedCell(const WinEntry& win, int rows);

private:
    void placeMarks();

    CSlots& reels_;
    Weak<Container> layer_;
    std::vector<Point> cells_;
    /// The falls of this spin whose wins have been shown.
    int sets_ = 0;
};

} // namespace solvenna::engine
