/*
 * Carries the figures of a pick board into the free spins that it awards. Replies update
 * `params_`, each pick's reaction plays its sound and copies the figures to the status bar, and
 * the end of the board hides the scene and hands over to the subclass's startFreeSpins. The
 * subclass must call setStatusBar before the first reaction, which uses the bar without a null
 * check.
 */
#include "engine/games/bonus/spinboard/FreeSpinBoardGame.h"

#include "engine/games/bonus/spinboard/Target.h"

namespace solvenna::engine {

using namespace spinboard;

// A missing field keeps its earlier value: after 8 spins, a reply that names only the multiplier
// leaves 8.
void BonusParams::parseParams(const Value& data) {
    spins = data["spins"].integerOr(spins);
    spinsMultiplier = data["spinsMultiplier"].integerOr(spinsMultiplier);
}

FreeSpinBoardGame::FreeSpinBoardGame(Clip& scene, std::string multiplierSound, std::string freespinsSound)
    : PickBoardGame(scene, DELAY_START_FREESPINS),
      multiplierSound_(std::move(multiplierSound)),
      freespinsSound_(std::move(freespinsSound)) {}

void FreeSpinBoardGame::onInit() {
    initBase();
    scene().gotoAndStop(1);
    scene().setVisible(false);
    requestOpening();
}

void FreeSpinBoardGame::Restore(const Value& document) {
    resume(document, LABEL_STOP);
    // Left between the last pick and the first spin: there is nothing more to pick.
    if (board().isFinal(lastReply()))
        board().showOther();
}

void FreeSpinBoardGame::setStatusBar(Container& bar, std::string_view freespinsPath, std::string_view multiplierPath) {
    statusBar_ = make<StatusBar>(bar, freespinsPath, multiplierPath);
    // Replaces the defaults that the bar shows on construction, which matters for a resumed board.
    statusBar_->setValues(params_.spins, params_.spinsMultiplier);
}

void FreeSpinBoardGame::winTypeReaction(std::optional<int> winType) {
    if (winType == Target::WIN_TYPE_MULTIPLIER)
        playMusic(multiplierSound_);
    else if (winType == Target::WIN_TYPE_FREESPINS)
        playMusic(freespinsSound_);
    else if (winType == Target::WIN_TYPE_COLLECT)
        playMusic(SOUND_WIN_COLLECT);
    // Refreshes the bar even when the win type is empty or matches none of the three.
    statusBar_->setValues(params_.spins, params_.spinsMultiplier);
}

void FreeSpinBoardGame::onFinished() {
    stopMusic();
    scene().setInputEnabled(false);
    scene().setVisible(false);
    setHudPartsShown(true);
    startFreeSpins();
}

} // namespace solvenna::engine
