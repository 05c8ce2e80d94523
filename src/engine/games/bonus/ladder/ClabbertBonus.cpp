/*
 * Puts a hint clip between the server's answer and the reveal of the picked item. That reveal
 * starts only when the hint has reached its last frame, together with the win or lose sound, and
 * the base's pacing goes on from there. Winning a stage silences the sound group in which the
 * result was played.
 */
#include "engine/games/bonus/ladder/ClabbertBonus.h"

#include "engine/games/bonus/ladder/LadderRows.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

ClabbertBonus::ClabbertBonus(Clip& scene) : StageLadder(scene, ladder::CLABBERT) {}

void ClabbertBonus::onStageMade() {
    idea_ = board().child<Clip>("idea");
    idea_->gotoAndStop(1);
}

int ClabbertBonus::hintFor(int picked, double value) const {
    if (value > 0)
        return picked;
    std::vector<int> winning;
    for (const Ref<LadderTarget>& item : items())
        if (valueOf(item->number()).value_or(0) > 0)
            winning.push_back(item->number());
    // A stage with nothing to win shows the pick itself.
    if (winning.empty())
        return picked;
    return winning.at(runtime().random().below(static_cast<int>(winning.size())));
}

std::string ClabbertBonus::resultSound(double value) const {
    // Of four stages, 1 and 4 take the sounds ending in "1", 2 and 3 those ending in "2".
    const bool outerStage = stage() == 1 || stage() == rules().stages;
    return concat(value < 0 ? "lose" : "win", outerStage ? "1" : "2");
}

void ClabbertBonus::revealPicked(LadderTarget& item, double value, Callback then) {
    Clip& hinted = idea_->child<Clip>("items");
    // On stage 2, a losing pick of 1 with item 3 drawn as the hint gives "mcItem23".
    const std::string label = concat("mcItem", stage(), hintFor(item.number(), value));
    if (hinted.hasLabel(label))
        hinted.gotoAndStop(label);
    else
        logLine(concat(hinted.path(), " has no frame ", label));
    idea_->gotoAndPlay(1);
    idea_->onLastFrame(this, [this, &item, value, then = std::move(then)] {
        idea_->stop();
        playInGroup(CSoundsList::GROUP_FEATURE, resultSound(value));
        StageLadder::revealPicked(item, value, then);
    });
}

void ClabbertBonus::onStageWon() {
    host().SoundStopGroup(CSoundsList::GROUP_FEATURE);
}

} // namespace solvenna::engine
