/*
 * Runs the requests of a bonus game and connects them to its board. `sendRequest` blocks input,
 * `responseRecieved` stores the reply and passes it to the board, and the board's `proceed` leads
 * to `proceedNextStep`. A resumed game feeds the saved record through the same `parseParams` and
 * label hooks, without a request.
 */
#include "engine/games/blocks/PickBoardGame.h"

#include "engine/Tweens.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

void PickBoardGame::initBase() {
    showScene();
    setHudPartsShown(false);
}

void PickBoardGame::playBoardIntro(const Frame& start) {
    const Callback setUp = [this] { onInitContainer(); };
    playIntro(scene(), {start, LABEL_INIT, LABEL_STOP}, setUp, [this] { onContainerShow(); });
}

void PickBoardGame::resume(const Value& document, const Frame& frame) {
    initBase();
    skipIntro(scene(), frame);
    // Taken from the server interface so that the next pick continues the saved count.
    step = serverInterface().lastStep;
    lastReply_ = document["bonus"]["restore"];
    parseParams(lastReply_["data"]);
    onInitContainer();
    onContainerShow();
    // Needs the board, so one of the two hooks above must have called `setBoard`.
    board_->restore(lastReply_);
    playMusic(SOUND_BACKGROUND, true);
}

void PickBoardGame::setBoard(const Ref<PickBoard>& board, const PickBoard::TargetMaker& makeTarget) {
    board_ = board;
    board_->scope().nestIn(*this);
    // The callbacks are in place before the board is initialised and any target can be clicked.
    board_->sendRequest = {this, [this](int index) { sendRequest(index); }};
    board_->proceed = {this, [this] { proceedNextStep(); }};
    board_->winTypeReaction = {this, [this](std::optional<int> winType) { winTypeReaction(winType); }};
    board_->init();
    board_->addTargets(makeTarget);
}

void PickBoardGame::sendRequest(int index) {
    scene().setInputEnabled(false);
    // The opening's -1 is sent as 0, and target 0 as 1.
    host().GetBonusData(index + 1, step, this, [this](const Value& reply) { responseRecieved(reply); });
}

void PickBoardGame::responseRecieved(const Value& reply) {
    lastReply_ = reply;
    parseParams(reply["data"]);
    // Without a board yet, this is the answer to the opening request.
    if (board_)
        board_->gotResponse(reply);
    else
        onOpened();
    ++step;
}

void PickBoardGame::proceedNextStep() {
    if (board_->isFinal(lastReply_)) {
        win = lastReply_.numberAt("win", 0);
        // The account's balance stands in when the reply brings none.
        balance = lastReply_.numberAt("balance", serverInterface().GetBalance());
        delayedCall(this, finishDelay_, [this] { onFinished(); });
    }
    scene().setInputEnabled(true);
}

} // namespace solvenna::engine
