/*
 * Runs both popups off the frame labels of their clips and turns those moments into events on the
 * dispatcher. The intro plays through to its last frame without input. The outro waits at "stop"
 * for the collect button, or leaves at once when the art has none, and reports its end after the
 * rest of the clip has played.
 */
#include "engine/games/features/single/bramquist/popups/FreespinsPopups.h"

#include "engine/basecore/CEnDisButton.h"
#include "engine/basecore/MovieClipPlayer.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

namespace {

constexpr AtFrame PLAY_ON{.stop = false};
constexpr Seconds COUNT_TIME = 1s;
constexpr int BUTTON_COLLECT = 0;

} // namespace

void FreespinsIntroPopup::init() {
    AbstractFeaturePopup::init();
    // Wins and lines are cleared and the HUD is disabled before the clip shows; onRemove() moves
    // the HUD on to its free spin state.
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);

    const auto showCount = [this] {
        showText(_mcPopup.get(), "mcContent.txtFreespinsCount", serverInterface().GetBonusOptions());
    };
    const auto askForBackground = [this] { _eventDispatcher->dispatchEvent(EVENT_ADD_BACKGROUND); };
    whenShown([this, showCount, askForBackground] {
        _mcPopup->gotoAndPlay(1);
        MovieClipPlayer::onFrameLabel(this, _mcPopup, "init", showCount, PLAY_ON);
        MovieClipPlayer::onFrameLabel(this, _mcPopup, "addBackground", askForBackground, PLAY_ON);
        MovieClipPlayer::onLastFrame(this, _mcPopup, [this] { _eventDispatcher->dispatchEvent(EVENT_END); });
    });
}

void FreespinsIntroPopup::onRemove() {
    _mcPopup->stop();
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN);
}

void FreespinsOutroPopup::init() {
    AbstractFeaturePopup::init();
    whenShown([this] {
        _mcPopup->gotoAndPlay(1);
        MovieClipPlayer::onFrameLabel(
            this, _mcPopup, "init", [this] { showTotal(); }, PLAY_ON);
        MovieClipPlayer::onFrameLabel(this, _mcPopup, "stop", [this] { waitForCollect(); });
    });
}

DisplayObject* FreespinsOutroPopup::collectButton() const {
    return _mcPopup->find("mcContent.btnCollect");
}

void FreespinsOutroPopup::showTotal() {
    // The button takes no input while the total counts up; waitForCollect() enables it at "stop".
    if (DisplayObject* button = collectButton())
        button->setInputEnabled(false);
    const auto text =
        addWinText<UpdatableWinText>(updater(), _mcPopup->find<Container>("mcContent"), "txtWin", COUNT_TIME, true);
    if (!text)
        return;
    // The text starts at 0, and a total of 0 stays there without a count.
    text->set(0);
    if (const double total = serverInterface().GetFreeSpinsTotalWin(); total > 0)
        text->update(total);
}

void FreespinsOutroPopup::waitForCollect() {
    _eventDispatcher->dispatchEvent(EVENT_STOP);
    DisplayObject* button = collectButton();
    if (!button) {
        leave();
        return;
    }
    button->setInputEnabled(true);
    updater().add<CEnDisButton>(BUTTON_COLLECT, button, nullptr, [this](int id) { onButtonClick(id); });
    registerButtonHandler(BUTTON_COLLECT, [this] { leave(); });
}

void FreespinsOutroPopup::leave() {
    // Input goes off first, so a second click cannot start the outro again.
    if (DisplayObject* button = collectButton())
        button->setInputEnabled(false);
    if (_mcPopup->hasLabel("outro"))
        _mcPopup->gotoAndPlay("outro");
    else
        _mcPopup->play();
    // Listeners hear of the collect at once, but of the end only when the clip has reached its
    // last frame.
    MovieClipPlayer::onLastFrame(this, _mcPopup, [this] { _eventDispatcher->dispatchEvent(EVENT_END); });
    _eventDispatcher->dispatchEvent(EVENT_COLLECT_CLICK);
}

} // namespace solvenna::engine
