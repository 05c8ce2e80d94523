/*
 * Lets the player pick the HUD's colour: choose stores a one-based id, and fill reads it back,
 * marks its row and puts the colour's filter on the art. The number of items in the list decides
 * between the palettes of three and six colours, so the list must have its items before an id is
 * tested or looked up.
 */
#include "engine/slot/controller/ColorsTableController.h"

#include "engine/core/SharedObjectManager.h"
#include "engine/slot/ui/ColorAdjust.h"
#include "engine/slot/ui/SlideList.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/vo/GameVO.h"

namespace solvenna::engine {

namespace {

// By colour id. An empty entry stands for the art's own colours.

constexpr double BRIGHTNESS = -0.28;
constexpr double CONTRAST = 0.3;
constexpr std::array<std::optional<double>, 3> COLORS{180, 90, std::nullopt};

constexpr std::array<std::optional<ColorAdjustFilter>, 6> NEW_COLORS{
    ColorAdjustFilter{.brightness = 1.2, .saturation = 1.2, .hue = -70},
    std::nullopt,
    ColorAdjustFilter{.saturation = 1.2, .hue = 80},
    ColorAdjustFilter{.saturation = 1.1, .hue = 180},
    ColorAdjustFilter{.brightness = 0.7, .saturation = 1.1, .hue = 155},
    ColorAdjustFilter{.brightness = 0.8, .saturation = 1.1, .hue = 131},
};

} // namespace

void ColorsTableController::fill() {
    const int id = colorId();
    // Rows count from 0 and ids from 1, so id 3 marks row 2.
    list().setSelectedValueById({id - 1});
    if (Container* art = view().colorContainer())
        art->setFilters(filtersOf(id));
}

bool ColorsTableController::choose(int index) {
    if (!isColor(index + 1))
        return false;
    SharedObjectManager::getInstance().setData(SHARED_PARAM_HUD_COLOR, index + 1);
    return true;
}

/// The stored id may be that of a game with more colours.
int ColorsTableController::colorId() const {
    // A stored 5 in a game of three colours is passed over for the game's own HudColor and, if
    // that does not fit either, for DEFAULT_COLOR_ID.
    const int stored = SharedObjectManager::getInstance().getData(SHARED_PARAM_HUD_COLOR).integer();
    for (const int id : {stored, params().HudColor})
        if (isColor(id))
            return id;
    return DEFAULT_COLOR_ID;
}

bool ColorsTableController::hasSixColors() const {
    return list().itemsCount() > std::ssize(COLORS);
}

bool ColorsTableController::isColor(int id) const {
    return id >= 1 && id <= (hasSixColors() ? std::ssize(NEW_COLORS) : std::ssize(COLORS));
}

FilterList ColorsTableController::filtersOf(int id) const {
    if (hasSixColors()) {
        // The id indexes the palette directly, so it must lie in the range that isColor accepts.
        const auto& look = NEW_COLORS[id - 1];
        return look ? FilterList{*look} : FilterList{};
    }
    const auto& hue = COLORS[id - 1];
    return hue ? FilterList{ColorAdjust().brightness(BRIGHTNESS).contrast(CONTRAST).hue(*hue).filter()} : FilterList{};
}

} // namespace solvenna::engine
