/*
 * Hides the header for the length of the bonus, shows it again before the win is submitted, and
 * has a creature react to each pick.
 */
#include "engine/games/bonus/ladder/TuvessleBonus4.h"

#include "engine/games/bonus/ladder/LadderRows.h"
#include "engine/slot/view_controller/CHeader.h"

namespace solvenna::engine {

TuvessleBonus4::TuvessleBonus4(Clip& scene) : StageLadder(scene, ladder::TUVESSLE) {}

void TuvessleBonus4::onStart() {
    host().sendMessageExclude(CHeader::HIDE);
}

void TuvessleBonus4::collect() {
    host().sendMessageExclude(CHeader::SHOW);
    StageLadder::collect();
}

void TuvessleBonus4::onStageMade() {
    // Runs for each new stage, so the creature that reacts is the one on the current board frame.
    bacterium_ = make<Bacterium>(board());
    bacterium_->scope().nestIn(*this);
}

void TuvessleBonus4::onAnswer(double value) {
    playEffect(value > 0 ? "win" : "lose");
    bacterium_->play(value > 0);
    playEffect("bubbles");
}

} // namespace solvenna::engine
