/*
 * Fills the texts on construction and captions the OK button once the base has been shown; OK asks
 * the window to close and then sends the unlock of the space key.
 */
#include "lobby/windows/badges/WindowBadgeFiveInARow.h"

#include "lobby/def/ArtDef.h"
#include "lobby/ui/ButtonWithTf.h"

namespace solvenna::lobby {

WindowBadgeFiveInARow::WindowBadgeFiveInARow(bool shade, std::string address)
    : BaseWindowAnimated(ArtDef::WINDOW_BADGE_FIVE_IN_A_ROW, shade, true), imgUrl(std::move(address)) {
    setTextByKey(TITLE_TF, LocalDef::ALERT_FIVE_IN_ROW_TITLE);
    setTextByKey(MESSAGE_TF, LocalDef::ALERT_FIVE_IN_ROW_TITLE);
}

bool WindowBadgeFiveInARow::initShowed() {
    // A false from the base ends the setup here, before btnOk is touched.
    if (!BaseWindowAnimated::initShowed())
        return false;
    btnOk->setCaption(LocaleManager::getString(LocalDef::BUTTON_SPIN));
    return true;
}

void WindowBadgeFiveInARow::onOkClick() {
    askToClose();
    ToEngineMessagesSender::getInstance().sendUnLockSpaceKey();
}

} // namespace solvenna::lobby
