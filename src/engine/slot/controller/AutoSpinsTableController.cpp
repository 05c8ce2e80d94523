/*
 * Slides a table of auto-spin counts in and out, and starts auto spin when a count is chosen.
 * After init has found the table, placed it and made the panel, the derived class supplies the
 * items. From then on messages open or close the panel, while a chosen item calls back into
 * choose.
 */
#include "engine/slot/controller/AutoSpinsTableController.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/SlotHudView.h"
#include "engine/slot/view/components/AutoSpinsItems.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr Seconds OPEN_TIME = 1s;

} // namespace

AutoSpinsTableBase::AutoSpinsTableBase(SlotHudView& view) : view_(view) {}

void AutoSpinsTableBase::init() {
    try {
        table_ = view_->hud().child<Container>(TABLE_NAME);
        table_->moveBy(offset().x, offset().y);
        raise();
        panel_.emplace(*table_, SlidingPanel::Motion{OPEN_TIME, closeTime()});
        // The items come last because their callback uses the panel. If making them throws, the
        // panel already exists and still answers messages.
        makeItems(*table_);
    } catch (const std::exception& error) {
        logLine(concat("[ERROR] The auto-spin table: ", error.what()));
    }
}

int AutoSpinsTableBase::ProcessMessage(const Envelope& msg) {
    // The panel is absent until init has got as far as making it, so a table that was not found
    // ignores all messages.
    if (!panel_)
        return 0;
    if (msg.is(TOGGLE))
        toggle();
    else if (msg.isAnyOf(HIDE, MessagesVO::START_SLOTS, CLinesMessages::HIDE_LINES, MessagesVO::SHOW_LINES))
        panel_->close();
    else if (msg.is(SlotReelsMessages::HIDE_SLOTS))
        panel_->close(true);
    return 0;
}

void AutoSpinsTableBase::dispose() {
    if (panel_)
        panel_->dispose();
    // The list is emptied before the items are disposed of, so a repeated call finds none left.
    for (const auto& item : std::exchange(items_, {}))
        item->dispose();
    view_->dispose();
    CModule::dispose();
}

/// A masked table reaches out over the reels, so it has to lie above whatever is on them. It is placed there when it
/// comes out of the HUD, and later only brought to the top again.
void AutoSpinsTableBase::raise() {
    DisplayObject* mask = view_->hud().find(TABLE_MASK);
    // Art without a mask leaves the table where it is in the HUD.
    if (!mask)
        return;
    Container& top = *ModuleManager();
    (table_->parent() == &top ? top.addChild(table_) : place(this, top, table_)).setMask(mask);
}

void AutoSpinsTableBase::toggle() {
    if (panel_->isOpen()) {
        panel_->close();
    } else {
        // Done at every opening, since other children may have been added above the table in the
        // meantime.
        raise();
        panel_->open();
    }
}

void AutoSpinsTableBase::choose(int spins) {
    panel_->close();
    // The count is set before the HUD is told to change state, so that it is in place when the
    // message is handled.
    serverInterface().SetAutoStart(spins);
    const bool hasOwnSound = sounds().HasSound(CSoundsList::BUTTON_AUTO_START);
    sounds().PlayInGroup(CSoundsList::GROUP_HUD,
                         hasOwnSound ? CSoundsList::BUTTON_AUTO_START : CSoundsList::BUTTON_CLICK);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_AUTOSPIN);
}

Point AutoSpinsTableController::offset() const {
    return SlotHudView::configuredOffset();
}

void AutoSpinsTableController::makeItems(Container& table) {
    const auto& counts = params().AutoSpinsArray;
    // A missing clip is skipped without shifting the rest: with no "item_1", "item_2" still gets
    // counts[2].
    for (int index = 0; index < std::ssize(counts); ++index)
        if (auto* clip = table.find<Clip>(concat("item_", index)))
            addItem<AutoSpinsListItem>(*clip, counts[index]);
}

void AutoSpinsTableControllerOld::makeItems(Container& table) {
    constexpr std::string_view MARKER = "count";
    const auto& counts = params().AutoSpinsArray;
    for (const auto& child : table.children()) {
        std::string name = child->name();
        const std::size_t marker = name.find(MARKER);
        if (marker == std::string::npos || !child->as<Clip>())
            continue;
        // The number in the name starts at 1: "count1" leaves "1" and gets counts[0]. With five
        // counts, "count6" is out of range but still becomes an item, with 0 spins.
        const int number = toInt(name.erase(marker, MARKER.size()));
        addItem<CAutoTableListItem>(*child->as<Clip>(),
                                    number >= 1 && number <= std::ssize(counts) ? counts[number - 1] : 0);
    }
}

} // namespace solvenna::engine
