/*
 * Fills in the prompt once the base window has shown, and makes its OK button close the prompt and
 * send the engine a click on the reels.
 */
#include "lobby/windows/freegifts/WindowFreeSpinsGiftRun.h"

#include "lobby/def/ArtDef.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

WindowFreeSpinsGiftRun::WindowFreeSpinsGiftRun(bool shade)
    : BaseWindowAnimated(ArtDef::WINDOW_FREE_SPINS_GIFT_RUN, shade, true) {}

bool WindowFreeSpinsGiftRun::initShowed() {
    // When the base reports false, the texts and buttons are left alone and the result is passed
    // on.
    if (!BaseWindowAnimated::initShowed())
        return false;
    windowsManager->hideShade();
    setTextByKey(TITLE_TF, LocalDef::ALERT_GIFT_RUN_TITLE);
    setTextByKey("message1", LocalDef::ALERT_GIFT_RUN_MESSAGE_1);
    setTextByKey("message2", LocalDef::ALERT_GIFT_RUN_MESSAGE_2);
    btnOk->setCaption(LocaleManager::getString(LocalDef::BUTTON_SPIN));
    // With the close button hidden, the player goes on through the spin button.
    btnClose->setVisible(false);
    return true;
}

void WindowFreeSpinsGiftRun::onOkClick() {
    askToClose();
    ToEngineMessagesSender::getInstance().sendReelsClick();
}

} // namespace solvenna::lobby
