/*
 * Builds an alert from its layout during construction: the localized texts are written first, then
 * the buttons are wired. OK, the close button and any further answer share one scope, and the
 * answer that closes the alert closes that scope too, so a second press brings no second answer.
 * The close event is raised last. If the layout says that a game may be waiting, leaving the stage
 * sends that game its messages.
 */
#include "lobby/windows/alerts/BaseAlert.h"

#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/ui/CustomTextField.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

// The base is initialised before layout_, so the art is read before the layout is moved from.
BaseAlert::BaseAlert(AlertLayout layout, bool isClassName)
    : Popup(layout.art, isClassName), layout_(std::move(layout)) {
    writeTexts();
    initBtns();
}

void BaseAlert::writeTexts() const {
    if (!layout_.title.empty())
        setTextByKey(TITLE_TF, layout_.title);
    const auto& keys = layout_.messages;
    for (std::size_t index = 0; index < keys.size(); ++index)
        setTextByKey(keys.size() == 1 ? std::string(MESSAGE_TF) : concat(MESSAGE_TF, index + 1), keys[index]);
}

void BaseAlert::initBtns() {
    // The lambda calls the virtual handler at the time of the press, so a derived alert's override
    // runs although the wiring happens in the base constructor.
    linkToBtnOk = addAnswer(BTN_OK, layout_.okCaption, [this] { btnOkMouseDown(); });
    if (linkToBtnClose)
        linkToBtnClose->onPress(unanswered_, [this] { btnCloseMouseDown(); });
    if (!layout_.buyCoinsCaption.empty()) {
        // Without a click: the shop has its own sound.
        addAnswer("btnBuyCoins", layout_.buyCoinsCaption, [this] {
            unanswered_.close();
            windowsManager->showWindow(WindowNames::WIN_BUY_COINS);
            raise(std::string(WindowNames::EVENT_CLOSE_ALERT));
        });
    }
}

ButtonWithTf& BaseAlert::addAnswer(std::string_view child, std::string_view captionKey, Callback action) {
    return addButton(child, captionKey, ownedBy(unanswered_, std::move(action)));
}

// The window comes first, so the alert's close fades the windows' shade behind it as every alert's close does.
void BaseAlert::btnOkMouseDown() {
    if (!layout_.okOpens.empty())
        windowsManager->showWindow(layout_.okOpens);
    dismiss();
}

void BaseAlert::dismiss() {
    playClick();
    unanswered_.close();
    raise(std::string(WindowNames::EVENT_CLOSE_ALERT));
}

void BaseAlert::setMessage(const std::string& text) const {
    if (auto* field = graphicMC->find<TextField>(MESSAGE_TF))
        CustomTextField::safeSetText(*field, text);
}

// Hangs on leaving the stage and not on a button, so the game is told whichever answer closed the
// alert.
void BaseAlert::removedFromStageHandler() {
    Popup::removedFromStageHandler();
    if (!layout_.resumesGame)
        return;
    auto& game = ToEngineMessagesSender::getInstance();
    game.sendContinuePlaying();
    game.sendUnLockSpaceKey();
    game.sendUnLockSpaceKeyCoins(false);
}

} // namespace solvenna::lobby
