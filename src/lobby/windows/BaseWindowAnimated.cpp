#include "lobby/windows/BaseWindowAnimated.h"

#include "lobby/Tweens.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/ui/ButtonWithTf.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <array>

namespace solvenna::lobby {

namespace {

constexpr Seconds BUTTON_FADE_TIME = 1s;
constexpr int BEFORE_OTHER_HANDLERS = 1;
constexpr std::string_view BTN_SHARE = "btnShare";
/// The longest the window waits for the art of its poses before it opens regardless: the shade behind it is already
/// up, and holds off the player.
constexpr int MOST_FRAMES_HIDDEN = 12;
/// The frames of the opening whose art is made ahead: the one at rest, holding every part at its own size, then the
/// second and the first, which are drawn exactly before the art counts as growing. The frames between are drawn from
/// the smaller rasters of growing art, or from the one at rest.
constexpr int OPENING_POSES = 3;

} // namespace

BaseWindowAnimated::BaseWindowAnimated(std::string_view artName, bool shade, bool isClassName)
    : BaseWindow(artName, shade, isClassName) {
    // A queued window must neither spend its opening unseen nor lock the game before it shows.
    graphicMC->stop();
}

void BaseWindowAnimated::addedToStageHandler() {
    BaseWindow::addedToStageHandler();
    if (opened_ || graphicMC->isOnLastFrame()) {
        open();
        return;
    }
    setVisible(false);
    prepareOpening();
    if (!opened_)
        onFrameStart(preparing_, [this] { prepareOpening(); });
}

void BaseWindowAnimated::whenShown(Callback shown) {
    if (opened_)
        shown();
    else
        whenShown_.push_back(std::move(shown));
}

void BaseWindowAnimated::closing() {
    if (opened_)
        return;
    preparing_.close();
    whenShown_.clear();
}

void BaseWindowAnimated::prepareOpening() {
    const std::array<int, OPENING_POSES> frames{graphicMC->totalFrames(), 2, 1};
    const Stage& stage = runtime().stage();
    while (pose_ < OPENING_POSES && framesHidden_ < MOST_FRAMES_HIDDEN) {
        const int frame = std::min(frames.at(pose_), graphicMC->totalFrames());
        if (graphicMC->currentFrame() != frame)
            graphicMC->gotoAndStop(frame);
        // A renderer takes the object that it has just made ready as ready still: poses in a row go by turns to the
        // window and to its art.
        const DisplayObject& posed = pose_ % 2 == 0 ? static_cast<const DisplayObject&>(*graphicMC) : *this;
        if (!stage.prepareToShow(posed)) {
            ++framesHidden_;
            return;
        }
        ++pose_;
    }
    graphicMC->gotoAndStop(1);
    open();
}

void BaseWindowAnimated::open() {
    preparing_.cancelAll();
    const bool first = !std::exchange(opened_, true);
    setVisible(true);
    if (!graphicMC->isOnLastFrame())
        graphicMC->playToEnd();
    onFrameEnd(
        links_, [this] { onExitFrame(); }, BEFORE_OTHER_HANDLERS);
    if (first)
        for (const Callback& shown : std::exchange(whenShown_, {}))
            shown();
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
    preparing_.cancelAll();
    releaseLinks();
    BaseWindow::removedFromStageHandler();
}

} // namespace solvenna::lobby
