/*
 * Connects a sliding list in the HUD with a subclass that knows what its items mean. The toggle
 * message opens or closes the list, and other messages about play and buttons close it. A click
 * goes from the list through onItemClicked() to the subclass's choose(), and fill() then refreshes
 * the list. Subclasses reach the list through list(), which is valid only after init() has made
 * it.
 */
#include "engine/slot/controller/SlideTableController.h"

#include "engine/core/CCasinoSounds.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/ui/SlideList.h"
#include "engine/slot/view/SlotHudView.h"

namespace solvenna::engine {

SlideTableController::SlideTableController(SlotHudView& view, std::string_view tableName, const Message<>& toggle,
                                           const Message<>& hide)
    : view_(view), tableName_(tableName), toggle_(toggle), hide_(hide) {}

void SlideTableController::init() {
    list_ =
        make<SlideList>(view_->hud().child<Container>(tableName_), [this](int number, bool) { onItemClicked(number); });
    list_->init();
    // Comes last because a subclass fills the list through list(), which needs it to exist.
    fill();
}

int SlideTableController::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY)) {
        RemoveSelf();
        return 1;
    }
    if (msg.is(toggle_)) {
        // Filled before the toggle, so the list opens with the current texts and selection.
        fill();
        list_->toggle();
    } else if (msg.isAnyOf(hide_, MessagesVO::START_SLOTS, CLinesMessages::HIDE_LINES, MessagesVO::SHOW_LINES)) {
        list_->hide();
    } else if (msg.isAnyOf(SlotReelsMessages::HIDE_SLOTS, CLineButtonsMessages::DISABLE_BUTTONS)) {
        list_->hide(true);
    }
    return 0;
}

void SlideTableController::dispose() {
    // There is no list if the module goes before init() has run.
    if (list_)
        list_->dispose();
    view_->dispose();
    CModule::dispose();
}

SlotHudView& SlideTableController::view() const {
    return *view_;
}

SlideList& SlideTableController::list() const {
    return *list_;
}

void SlideTableController::onItemClicked(int number) {
    // The list counts from 1 and choose() from 0: item 3 arrives as index 2. A refused item leaves
    // the list open and makes no sound, but the list is filled again either way, so its selection
    // matches the real choice.
    if (choose(number - 1)) {
        list_->hide();
        sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
    }
    fill();
}

} // namespace solvenna::engine
