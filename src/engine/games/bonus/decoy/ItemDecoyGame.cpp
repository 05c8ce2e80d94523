/*
 * Turns a scene's numbered clips into items and captions them with the won count or a decoy. The
 * first pick removes the listeners from all items before it goes on, so no further pick can
 * follow.
 */
#include "engine/games/bonus/decoy/ItemDecoyGame.h"

namespace solvenna::engine {

int ItemDecoyGame::setUp() {
    Clip& board = showScene();
    if (rules_.stopsScene)
        board.stop();
    items_.clear();
    // The count before each insertion is the item's index, so it matches the position that showWon
    // and showDecoy look up.
    for (Clip* clip : board.numbered<Clip>(rules_.prefix, 0))
        items_.emplace_back(addPart<DecoyItem>(*clip, countOf(items_), rules_.look));
    for (const Ref<DecoyItem>& item : items_)
        item->addListeners([this](int index) {
            for (const Ref<DecoyItem>& each : items_)
                each->removeListeners();
            pick(index);
        });
    return countOf(items_);
}

void ItemDecoyGame::showWon(int index, int count) {
    items_.at(index)->setCaption(captionOf(count), false);
    playEffect("winSound");
}

void ItemDecoyGame::showDecoy(int index, int value) {
    items_.at(index)->setCaption(captionOf(value), true);
}

void ItemDecoyGame::onRevealed() {
    stopMusic();
    playMusic("outroSound");
}

} // namespace solvenna::engine
