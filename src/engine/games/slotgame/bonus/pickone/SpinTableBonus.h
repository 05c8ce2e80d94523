// A pick-one game whose three targets stand for known runs of free spins, whatever the reply says.
#pragma once

#include "engine/games/slotgame/bonus/pickone/PickOneBonus.h"
#include "engine/games/slotgame/bonus/pickone/SpinChoices.h"

namespace solvenna::engine {

class SpinTableBonus : public PickOneBonus {
protected:
    static constexpr PickOneRules RULES{
        .labels = ChoiceTarget::Labels::GoodOther,
        .hitArea = "mcHitZone",
        .mostTargets = SpinChoices::COUNT,
        .introAt = "intro",
        .pickAt = "select",
        .musicFollowsIntroSound = true,
        .version = 0,
    };

    explicit SpinTableBonus(Clip& scene, const PickOneRules& rules = RULES) : PickOneBonus(scene, rules) {}

    /// The reply's own figures are not read.
    Award readAward(const Value& data) const override;

    /// Plays the scene on up to the end of "outro" + `variant`, with the sound of that name, and hands over.
    void playOutro(std::string_view variant = {});
};

} // namespace solvenna::engine
