/*
 * Turns a feature's settings into a ready object: the kind named there is looked up in the three
 * family tables, its factory builds the feature, and the shared fields are filled in afterwards.
 * The counted helpers build the step and resume replies that the spin-counting features share.
 */
#include "devserver/features/Kinds.h"

#include <stdexcept>

namespace solvenna::devserver {
namespace {

class GiftSpins : public Feature {
public:
    Json step(Play& play, Bonus& bonus, const StepRequest&) const override {
        return countedStep(play, bonus, play.payOut(play.spin({}), bonus));
    }

    Json restore(Play& play, const Bonus& bonus) const override { return countedRestore(play, bonus); }
};

// Families are searched in the order listed, so a name used twice yields the first row; an unknown
// name yields null.
const Kind* findKind(std::string_view name) {
    for (const auto family : {spinKinds(), bonusGameKinds(), meterKinds()})
        for (const Kind& kind : family)
            if (kind.name == name)
                return &kind;
    return nullptr;
}

} // namespace

Json countedStep(Play& play, const Bonus& bonus, Json node) {
    // The current step is still included in stepsLeft(), so with 1 left the counter becomes 0 and
    // the bonus ends. Extra spins must be granted before this call.
    const int left = bonus.stepsLeft() - 1;
    if (left <= 0)
        play.finish();
    return {{"counter", left},
            {"gamewin", coins(bonus.triggerWin)},
            {"summ", coins(bonus.totalWin)},
            {"data", std::move(node)}};
}

Json countedRestore(const Play& play, const Bonus& bonus) {
    if (bonus.step == 1)
        return play.describeTrigger(bonus);
    return {{"all", bonus.granted},
            {"counter", bonus.stepsLeft()},
            {"gamewin", coins(bonus.triggerWin)},
            {"summ", coins(bonus.totalWin)}};
}

std::unique_ptr<Feature> makeFeature(const std::string& name, const Json& settings) {
    const std::string kindName = settings.at("kind");
    const Kind* kind = findKind(kindName);
    if (!kind)
        throw std::runtime_error("the feature " + name + " is of the unknown kind " + kindName);

    auto feature = kind->make(settings);
    // Set only after construction, so a feature's constructor cannot rely on its name, which
    // meters use as their progress key.
    feature->name = name;
    feature->outcome = kind->outcome;
    feature->bonusId = settings.value("id", 0);
    feature->enabled = settings.at("enabled");
    return feature;
}

std::unique_ptr<Feature> makeGiftSpins() {
    constexpr int GIFT_BONUS_ID = 10;
    auto feature = std::make_unique<GiftSpins>();
    feature->name = GIFT_SPINS_NAME;
    feature->bonusId = GIFT_BONUS_ID;
    return feature;
}

} // namespace solvenna::devserver
