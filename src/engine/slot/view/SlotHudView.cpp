#include "engine/slot/view/SlotHudView.h"

#include "engine/basecore/CEnDisButton.h"
#include "engine/basecore/Updater.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/CBaseResources.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/ui/UpdatableToggleButton.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/display/Stage.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view TOGGLE_MARKER = "Toggle";
constexpr std::string_view ALWAYS_ENABLED_MARKER = "En";

bool isMarked(std::string_view name, std::string_view marker) {
    return name.find(marker) != std::string_view::npos;
}

} // namespace

SlotHudView::SlotHudView() : hud_(ResourcesManager::getRes("Hud", shared().BaseResources->Hud)) {
    if (!hud_)
        throw Error("The game has no art named Hud");
    setPointerEnabled(false);
    if (Clip* under = findAsset("UnderHud"))
        addChild(*under).setInputEnabled(false);
    if (shared().Game->HudParams)
        hud_->setPosition(configuredOffset());
    colorContainer_ = hud_->find<Container>(COLOR_CONTAINER_NAME);
    // It leaves the view when the view is disposed of; the under-HUD art stays.
    leaveWith(this, addChild(hud_)).setPointerEnabled(false);
}

Point SlotHudView::configuredOffset() {
    const HudParamsVO place = shared().Game->HudParams.value_or(HudParamsVO{});
    return {place.xPosition + place.xPositionOffset, place.yPosition + place.yPositionOffset};
}

void SlotHudView::initButtons(Updater& updater, const ClickHandler& onClick) {
    for (int id = 0; id < std::ssize(UI_BUTTONS); ++id)
        if (controls().has(UI_BUTTONS[id]))
            addButton(id, updater, onClick);
}

void SlotHudView::addButton(int id, Updater& updater, const ClickHandler& onClick) {
    const std::string_view name = UI_BUTTONS[id];
    const auto press = [onClick](int pressed) { onClick(pressed, false); };
    IButton* button = nullptr;
    if (isMarked(name, TOGGLE_MARKER))
        button =
            &updater.add<UpdatableToggleButton>(id, controls().child<Clip>(name), false, onClick, id == TOGGLE_TURBO);
    else if (isMarked(name, ALWAYS_ENABLED_MARKER))
        button = &updater.add<CEnButton>(id, controls().find(name), nullptr, press);
    else
        button = &updater.add<CEnDisButton>(id, controls().find(name), controls().find(concat(name, DISABLED_POSTFIX)),
                                            press);
    button->init();
    buttons_.emplace_back(button);
}

void SlotHudView::enableHoldForAutoSpin(Callback listener) {
    if (auto* spin = dynamic_cast<CEnDisButton*>(getButton(BUTTON_SPIN)))
        spin->setHoldListener(std::move(listener));
}

void SlotHudView::resize() {
    const Rect screen = runtime().stage().area();
    const Point bottomLeft{0, screen.height};
    const Point bottomRight{screen.width, screen.height};
    hud_->setScale(1);
    // Art without a width cannot be fitted, and a scale of infinity would hide it.
    if (const double width = hud_->width(); width > 0)
        hud_->setScale((hud_->globalToLocal(bottomRight).x - hud_->globalToLocal(bottomLeft).x) / width);
    else
        logLine("The HUD art has no width; it keeps its own size");
    hud_->setPosition(globalToLocal(bottomLeft));
}

void SlotHudView::dispose() {
    scope().close();
    for (const auto& button : std::exchange(buttons_, {}))
        button->dispose();
}

IButton* SlotHudView::getButton(int id) const {
    for (const auto& button : buttons_)
        if (button->id() == id)
            return button.get();
    return nullptr;
}

} // namespace solvenna::engine
