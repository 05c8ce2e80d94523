/*
 * Adapts the pick-one flow to art whose targets carry a moving sign and whose scene holds a
 * separate outro per pick. The targets are made through makeTarget, and onRevealed selects the
 * outro that ends in the free spins.
 */
#include "engine/games/bonus/pickone/GruntavelBonus.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// Its sign moves for as long as the pointer is on it.
class Target final : public ChoiceTarget {
public:
    Target(Clip& clip, int index, const PickOneRules& rules)
        : ChoiceTarget(clip, index, rules.labels, std::string(rules.hitArea)) {
        resetTable();
    }

private:
    void onRunStarted() override {
        ChoiceTarget::onRunStarted();
        if (Clip* table = findTable(); table && state() == OVER)
            table->gotoAndPlay(1);
    }

    // The sign returns to frame 1 only when the roll-out has ended, so it does not jump while the
    // target is still moving.
    void onRunEnded() override {
        if (state() == OUT)
            resetTable();
    }

    void resetTable() const {
        if (Clip* table = findTable())
            table->gotoAndStop(1);
    }

    Clip* findTable() const { return clip().find<Clip>("mcTable"); }
};

constexpr PickOneRules ownRules(PickOneRules rules) {
    rules.container = "mcPopup";
    // With no label the intro begins on frame 1.
    rules.introAt = {};
    rules.musicFollowsIntroSound = false;
    return rules;
}

} // namespace

GruntavelBonus::GruntavelBonus(Clip& scene) : PickOneBonus(scene, ownRules(SPIN_TABLE_RULES)) {}

ChoiceTarget& GruntavelBonus::makeTarget(Clip& clip, int index) {
    return addPart<Target>(clip, index, rules());
}

void GruntavelBonus::onRevealed() {
    // Outros count from 1: pick 0 plays on to "outro1_end", while pick 2 first jumps to "outro3".
    const std::string variant = concat(picked() + 1);
    // The first outro follows the pick screen.
    if (const std::string start = concat("outro", variant); picked() > 0 && scene().hasLabel(start))
        scene().gotoAndStop(start);
    playOutro(variant);
}

} // namespace solvenna::engine
