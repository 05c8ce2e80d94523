// The list of total bets: one for each bet that the server offers, at the present number of lines.
#pragma once

#include "engine/slot/controller/SlideTableController.h"

namespace solvenna::engine {

class BetsTableController final : public SlideTableController {
public:
    static constexpr std::string_view TABLE_NAME = "BetsTable";

    static constexpr Message<> TOGGLE{"TOGGLE"};
    static constexpr Message<> HIDE{"HIDE"};

    explicit BetsTableController(SlotHudView& view) : SlideTableController(view, TABLE_NAME, TOGGLE, HIDE) {}

private:
    void fill() override;
    bool choose(int index) override;
};

} // namespace solvenna::engine
