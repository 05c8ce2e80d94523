#include "lobby/windows/BaseWindowAnimated.h"

#include "lobby/Tweens.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/ui/ButtonWithTf.h"
#include "platform/core/Loop.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds BUTTON_FADE_TIME = 1s;
constexpr int BEFORE_OTHER_HANDLERS = 1;
constexpr std::string_view BTN_SHARE = "btnShare";

} // namespace

BaseWindowAnimated::BaseWindowAnimated(std::string_view artName, bool shade, bool isClassName)
    : BaseWindow(artName, shade, isClassName) {
    // A queued window must neither spend its opening unseen nor lock the game before it shows.
    graphicMC->stop();
}

void BaseWindowAnimated::addedToStageHandler() {
    BaseWindow::addedToStageHandler();
    // One that waits hidden for its art plays once it shows.
    if (visible())
        revealed();
    onFrameEnd(
        links_, [this] { onExitFrame(); }, BEFORE_OTHER_HANDLERS);
}

void BaseWindowAnimated::revealed() {
    if (!graphicMC->isOnLastFrame() && !graphicMC->isPlaying())
        graphicMC->playToEnd();
}

void BaseWindowAnimated::onExitFrame() {
    if (isRemoved())
        return;
    if (!inited_)
        updateAnimated();
    if (!graphicMC->isOnLastFrame())
        return;
    if (!std::exchange(inited_, true))
        inited_ = initShowed();
    updateInited();
}

bool BaseWindowAnimated::initShowed() {
    btnClose = graphicMC->find(BTN_CLOSE);
    if (!btnClose)
        return false;
    btnClose->onPress(links_, [this] { onSkip(); });
    animate(*btnClose);
    if (DisplayObject* art = graphicMC->find(BTN_OK)) {
        btnOk = addButton(BTN_OK, {}, [this] { onOkClick(); });
        animate(*art);
    }
    if (graphicMC->has(BTN_SHARE))
        btnShare = addButton(BTN_SHARE, {}, [this] { onShare(); });
    return true;
}

void BaseWindowAnimated::animate(DisplayObject& button) {
    button.setAlpha(0);
    tween(this, button, BUTTON_FADE_TIME).alpha(1);
}

void BaseWindowAnimated::onShare() {
    getModule<AdjustModule>().shareFB();
}

void BaseWindowAnimated::releaseLinks() {
    if (links_.isClosed())
        return;
    links_.close();
    removeLinks();
}

void BaseWindowAnimated::removeLinks() {
    for (const auto& button : {btnOk, btnShare})
        if (button)
            button->remove();
}

void BaseWindowAnimated::removedFromStageHandler() {
    releaseLinks();
    BaseWindow::removedFromStageHandler();
}

} // namespace solvenna::lobby
