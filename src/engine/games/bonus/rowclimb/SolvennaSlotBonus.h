// Solvenna's own row-climbing games: the first reads the level reply, the second the items reply.
#pragma once

#include "engine/games/bonus/rowclimb/RowClimbGame.h"

namespace solvenna::engine {

class SolvennaSlotBonus final : public RowClimbGame {
public:
    explicit SolvennaSlotBonus(Clip& scene);
};

/// The items reply: the row number in `data.level`, typed items, coins for the total. The board's total shows plain
/// digits, and the pop-up also shows the coins that the win makes, and the full bet.
class SolvennaSlotBonus2 final : public RowClimbGame {
public:
    explicit SolvennaSlotBonus2(Clip& scene);

private:
    RowReply read(const Value& data) const override;
    bool won(const RowItem& item) const override;
    void setUpTotal(Container& container) override;
    void showCoins(Container& popup) override;
};

} // namespace solvenna::engine
