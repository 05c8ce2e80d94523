/*
 * Runs a bonus round on a pick board: the intro leads to the setup, each pick goes to the server
 * with the current step, and the reply passes through parseParams to the board. The board answers
 * through the hooks that setBoard fills in, and proceedNextStep takes win and balance from the
 * stored reply once the board calls it final. A resumed round skips the intro and feeds the saved
 * reply to the board.
 */
#include "engine/games/slotgame/bonus/board/PickBoardGame.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/controller/HideHudElementsInPaytable.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

void PickBoardGame::initBase() {
    showScene();
    if (casinoShared().isMobile())
        host().sendMessageExclude(HideHudElementsInPaytable::BONUS_HIDE);
}

void PickBoardGame::showHud() {
    if (casinoShared().isMobile())
        host().sendMessageExclude(HideHudElementsInPaytable::BONUS_SHOW);
}

void PickBoardGame::playIntro(const Frame& start) {
    scene().playFromTo(start, LABEL_STOP, this, [this] {
        reportIfFailing([this] {
            setUp();
            onContainerShow();
        });
    });
    // The board may be built at this label, before the intro ends. The callback at the end calls
    // setUp too, which covers an intro that did not reach the label.
    scene().onFrame(LABEL_INIT, this, [this] { reportIfFailing([this] { setUp(); }); });
}

void PickBoardGame::reportIfFailing(const Callback& work) {
    if (runtime().loop().trap(work))
        return;
    // Without its board the game has no way out, so the lobby must close it.
    scene().cancelCallbacks(this);
    // The callbacks are cancelled first, so a failure at the label keeps the end of the intro from
    // showing an unfinished board.
    host().ReportError("The bonus game could not show its board");
}

void PickBoardGame::setUp() {
    // The flag is set before the work starts, so a second call does nothing, even after a setup
    // that failed.
    if (!std::exchange(isSetUp_, true))
        onInitContainer();
}

void PickBoardGame::resume(const Value& document, const Frame& frame) {
    initBase();
    scene().gotoAndStop(frame);
    step = serverInterface().lastStep;
    lastReply_ = document["bonus"]["restore"];
    parseParams(lastReply_["data"]);
    // The board must exist before restore is called on it.
    setUp();
    onContainerShow();
    board_->restore(lastReply_);
    playAmbient();
}

void PickBoardGame::setBoard(const Ref<PickBoard>& board) {
    board_ = board;
    // The hooks are in place before init, so the board can use them from its first moment.
    board_->sendRequest = [this](int index) { sendRequest(index); };
    board_->proceed = [this] { proceedNextStep(); };
    board_->winTypeReaction = [this](std::optional<int> winType) { winTypeReaction(winType); };
    board_->init();
}

void PickBoardGame::sendRequest(int index) {
    scene().setInputEnabled(false);
    // The board counts from 0 and the request from 1, so index 0 is sent as 1.
    host().GetBonusData(index + 1, step, [this](const Value& reply) { responseRecieved(reply); });
}

void PickBoardGame::responseRecieved(const Value& reply) {
    lastReply_ = reply;
    parseParams(reply["data"]);
    if (board_)
        board_->gotResponse(reply);
    else
        onOpened();
    // The step rises after the reply is handled, so the next pick carries the next number.
    ++step;
}

void PickBoardGame::proceedNextStep() {
    if (board_->isFinal(lastReply_)) {
        win = lastReply_["win"].numberOr(0);
        // A reply without a balance leaves the one that the server interface holds.
        balance = lastReply_["balance"].numberOr(serverInterface().GetBalance());
        delayedCall(this, finishDelay_, [this] { onFinished(); });
    }
    scene().setInputEnabled(true);
}

void PickBoardGame::playSound(std::string_view name) {
    host().SoundPlayInGroup(CSoundsList::GROUP_BG, name);
}

void PickBoardGame::playAmbient() {
    host().SoundPlayInGroup(CSoundsList::GROUP_BG, SOUND_BACKGROUND, true);
}

void PickBoardGame::playAmbientAfter(std::string_view name) {
    host().SoundPlayInGroup2(CSoundsList::GROUP_BG, name, this, [this] { playAmbient(); });
}

void PickBoardGame::dispose() {
    if (board_)
        board_->dispose();
}

} // namespace solvenna::engine
