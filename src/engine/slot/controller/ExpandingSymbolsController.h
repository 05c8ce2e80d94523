// Covers a reel with a looping animation when a certain symbol lands on it. The cover rides away with the reel at the
// next spin, and the simple win display leaves the cells beneath it alone.
#pragma once

#include "engine/slot/controller/SymbolEffectController.h"
#include "engine/slot/vo/GameVO.h"

#include <map>

namespace solvenna::engine {

class ExpandingSymbolsController final : public SymbolEffectController {
public:
    static constexpr Message<> IS_LIVE{"IS_LIVE"};

    ExpandingSymbolsController(CSlots& view, Container& extraAniLayer, const ExpandingSymbolVO& options);

    void Update() override;
    int ProcessMessage(const Envelope& msg) override;
    void dispose() override;

private:
    struct Expansion {
        int reel;
        Ref<Clip> clip;
    };

    void searchReel(int reel);
    void onReelStopped(int reel);
    bool configWinCondition(int reel) const;
    void expand(int reel, int row);
    void playLooped(Clip& clip);
    void dropCoveredWins();
    void removeIf(const std::function<bool(const Expansion&)>& isOver);
    void removeAll();

    ExpandingSymbolVO options_;
    /// By reel: the row from which it expands when it stops.
    std::map<int, int> foundRows_;
    std::vector<Expansion> expansions_;
};

} // namespace solvenna::engine
