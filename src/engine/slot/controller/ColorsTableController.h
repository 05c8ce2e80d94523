// Lets the player recolour the HUD, from three or six colours. The choice holds for every game on the device.
#pragma once

#include "engine/slot/controller/SlideTableController.h"

namespace solvenna::engine {

class ColorsTableController final : public SlideTableController {
public:
    static constexpr std::string_view TABLE_NAME = "ColorsTable";
    static constexpr std::string_view SHARED_PARAM_HUD_COLOR = "hudColor";
    static constexpr int DEFAULT_COLOR_ID = 3;

    static constexpr Message<> TOGGLE{"TOGGLE"};
    static constexpr Message<> HIDE{"HIDE"};

    explicit ColorsTableController(SlotHudView& view) : SlideTableController(view, TABLE_NAME, TOGGLE, HIDE) {}

private:
    void fill() override;
    bool choose(int index) override;

    /// From 1.
    int colorId() const;
    bool hasSixColors() const;
    bool isColor(int id) const;
    FilterList filtersOf(int id) const;
};

} // namespace solvenna::engine
