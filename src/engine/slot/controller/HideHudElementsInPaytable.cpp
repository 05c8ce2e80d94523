/*
 * Collects the HUD parts to hide once, at init(), and then switches them together as the paytable
 * and bonus messages arrive. One flag remembers whether they are shown, and the feature panel and
 * the statistics are told of each change by message. The line background is handled apart from
 * that flag.
 */
#include "engine/slot/controller/HideHudElementsInPaytable.h"

#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/view/SlotHudView.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

HideHudElementsInPaytable::HideHudElementsInPaytable(SlotHudView& view) : view_(view) {}

void HideHudElementsInPaytable::init() {
    using enum SlotHudView::ButtonId;
    // A part that the HUD's art lacks is skipped, so parts_ holds no null.
    const auto addPart = [this](std::string_view name) {
        if (DisplayObject* part = view_->hud().find(name))
            parts_.emplace_back(part);
    };
    for (const int id : {BUTTON_PAYTABLE, BUTTON_SPIN, BUTTON_MAX_LINES, BUTTON_BET_DEC, BUTTON_BET_INC,
                         BUTTON_LINES_DEC, BUTTON_LINES_INC})
        addPart(concat(SlotHudView::UI_BUTTONS[id], SlotHudView::DISABLED_POSTFIX));
    addPart("FeaturePanel");
    addPart("hudText");
    bgLine_ = view_->hud().find("bgLine");
}

int HideHudElementsInPaytable::ProcessMessage(const Envelope& msg) {
    // This does not depend on shown_: a bonus that starts with the paytable open still hides the
    // line background, though the other parts are hidden already.
    if (msg.isAnyOf(BONUS_HIDE, BONUS_SHOW) && bgLine_)
        bgLine_->setVisible(msg.is(BONUS_SHOW));
    if (msg.isAnyOf(MessagesVO::PAYTABLE_OPEN, BONUS_HIDE))
        setShown(false);
    else if (msg.isAnyOf(MessagesVO::PAYTABLE_CLOSE, BONUS_SHOW))
        setShown(true);
    return 0;
}

void HideHudElementsInPaytable::setShown(bool shown) {
    // Hiding is not counted: after PAYTABLE_OPEN and BONUS_HIDE, the first message to show brings
    // everything back. A repeated message sends nothing on.
    if (std::exchange(shown_, shown) == shown)
        return;
    for (const auto& part : parts_)
        part->setVisible(shown);
    SendMessageExclude(FeaturePanelMessages::VISIBLE, shown);
    SendMessageExclude(SlotStatsMessages::VISIBLE, shown);
}

} // namespace solvenna::engine
