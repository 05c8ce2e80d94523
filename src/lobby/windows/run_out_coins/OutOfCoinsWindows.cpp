/*
 * Gives the two windows for missing coins their shared buttons, texts and messages to the engine.
 * Setting up adds the button to the coin shop, and the run-out window adds a second one for
 * playing on. Leaving the stage unlocks the space key in the engine, whichever way the window was
 * closed.
 */
#include "lobby/windows/run_out_coins/OutOfCoinsWindows.h"

#include "lobby/def/ArtDef.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/buy_coins/ShopWindows.h"

namespace solvenna::lobby {

bool OutOfCoinsWindow::initShowed() {
    if (!BaseWindowAnimated::initShowed())
        return false;
    btnClose->onPress(this, [] { ToEngineMessagesSender::getInstance().sendUnLockSpaceKeyCoins(true); });
    addChoice("varBtnGetCoins", LocalDef::BUTTON_BUY_COINS, [this] { getCoins(); });
    return true;
}

void OutOfCoinsWindow::removedFromStageHandler() {
    BaseWindowAnimated::removedFromStageHandler();
    ToEngineMessagesSender::getInstance().sendUnLockSpaceKey();
}

void OutOfCoinsWindow::writeTexts(std::string_view titleKey, std::string_view message1Key,
                                  std::string_view message2Key) const {
    setTextByKey(TITLE_TF, titleKey);
    setTextByKey("message1", message1Key);
    setTextByKey("message2", message2Key);
}

void OutOfCoinsWindow::addChoice(std::string_view child, std::string_view captionKey, Callback action) {
    choices_.emplace_back(addButton(child, captionKey, [this, action = std::move(action)] {
        // The list is read at the tap, not when the button is made, so choices added later are
        // removed as well, and so is the tapped one.
        for (const auto& choice : choices_)
            choice->remove();
        action();
    }));
}

void OutOfCoinsWindow::getCoins() {
    // Set before the shop is asked for, so that it is already true while the shop opens.
    WindowBuyCoins::fromCoinsAlert() = true;
    windowsManager->showWindow(WindowNames::WIN_BUY_COINS);
}

WindowRunOutCoins::WindowRunOutCoins(bool shade) : OutOfCoinsWindow(ArtDef::WINDOW_RUN_OUT_COINS, shade, true) {}

bool WindowRunOutCoins::initShowed() {
    if (!OutOfCoinsWindow::initShowed())
        return false;
    addChoice("btnPlayAnyway", LocalDef::BUTTON_PLAY, [this] {
        ToEngineMessagesSender::getInstance().sendContinuePlaying();
        askToClose();
    });
    writeTexts(LocalDef::ALERT_RUN_OUT_COINS_TITLE, LocalDef::ALERT_RUN_OUT_COINS_MESSAGE_1,
               LocalDef::ALERT_RUN_OUT_COINS_MESSAGE_2);
    return true;
}

WindowZeroCoins::WindowZeroCoins(bool shade) : OutOfCoinsWindow(ArtDef::WINDOW_ZERO_COINS, shade, true) {
    // No choice is added here, so the shop is the only one.
    writeTexts(LocalDef::ALERT_ZERO_COINS_TITLE, LocalDef::ALERT_ZERO_COINS_MESSAGE_1,
               LocalDef::ALERT_ZERO_COINS_MESSAGE_2);
}

} // namespace solvenna::lobby
