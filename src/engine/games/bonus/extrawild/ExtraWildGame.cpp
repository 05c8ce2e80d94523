/*
 * Asks the server for the wild symbol, lets an animation show it and then starts the free spins.
 * The reply only sets the animation's target; the finish event is what leads to handOver. Restore
 * either shows a saved symbol again along the same path or goes straight to the free spins.
 */
#include "engine/games/bonus/extrawild/ExtraWildGame.h"

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// The server's symbol as the games read it: 0 for none.
std::uint32_t symbolOf(const Value& value) {
    return static_cast<std::uint32_t>(value.integer());
}

} // namespace

std::vector<std::string> ExtraWildGame::bonusSounds() const {
    if (rules_.animation == ExtraWildRules::Animation::Changer)
        return {SOUND_INTRO, SymbolChanger::SOUND_CHANGE, SymbolChanger::SOUND_WIN};
    return {SOUND_INTRO};
}

void ExtraWildGame::onInit() {
    showScene();
    // The animation must exist before the request is made, because onReply uses animation_ without
    // a check.
    startAnimation();
    step = GET_ADDITIONAL_WILD_STEP;
    host().GetBonusData(EMPTY_REQUEST_PARAM, step, this, [this](const Value& reply) { onReply(reply); });
    step = 1;
}

void ExtraWildGame::startAnimation() {
    if (rules_.animation == ExtraWildRules::Animation::Changer)
        animation_ = &addPart<SymbolChanger>(scene(), host());
    else
        animation_ = &addPart<WildReveal>(scene(), host());
    // Connected before any target is set, since setTarget itself may finish the animation.
    animation_->on(WildAnimation::FINISH_EVENT, this, [this] { onAnimationFinished(); });
    host().SoundPlayInGroup(rules_.introGroup, SOUND_INTRO);
}

void ExtraWildGame::onReply(const Value& reply) {
    const std::uint32_t wild = symbolOf(reply["data"]["wild"]);
    if (wild != 0 && rules_.storesWild)
        serverInterface().SetBonusOptions(concat(wild));
    // A reply that names no symbol ends the animation all the same, so that the free spins come.
    animation_->setTarget(wild);
}

void ExtraWildGame::onAnimationFinished() {
    if (rules_.delayBeforeFreeSpins)
        host().RunInTime(this, *rules_.delayBeforeFreeSpins, [this] { handOver(); });
    else
        handOver();
}

void ExtraWildGame::handOver() {
    // The optional delay also decides how the spins start: with one, the scene hides and startSpin
    // is true; without one, the scene stays and startSpin is false.
    const bool startSpin = rules_.delayBeforeFreeSpins.has_value();
    if (startSpin)
        scene().setVisible(false);
    host().RunFreeRotation(0s, startSpin, spins_, fromBonus_);
}

void ExtraWildGame::Restore(const Value& document) {
    if (rules_.showsSceneOnResume)
        showScene();
    const Value bonus = document["bonus"];
    // A counter of 7 replaces the default of 10 spins, while 0 leaves the default in place.
    if (const int counter = bonus["restore"]["counter"].integer(); counter != 0)
        spins_ = counter;
    if (const int version = bonus["version"].integer(); version != 0)
        step = version;
    // Only step 1 together with a nonzero symbol leads to showing the symbol again.
    if (step != 1 || symbolOf(bonus["restore"]["data"]["wild"]) == 0)
        return resumeFreeSpins(bonus);

    // The symbol had been named, but not yet shown: it is shown again without a request.
    if (!rules_.showsSceneOnResume)
        showScene();
    startAnimation();
    step = 2;
    // The saved "restore" node holds the symbol under the same "data" and "wild" keys as a live
    // reply, so onReply can read both.
    onReply(bonus["restore"]);
}

void ExtraWildGame::resumeFreeSpins(const Value& bonus) {
    fromBonus_ = false;
    if (rules_.storesWild) {
        // The saved options hold the symbol here, and it is handed to the server interface again
        // because onReply does not run on this path.
        if (const std::uint32_t wild = symbolOf(bonus["options"]); wild != 0)
            serverInterface().SetBonusOptions(concat(wild));
    }
    if (!rules_.showsSceneOnResume)
        host().removePreloader();
    host().RunFreeRotation(0s, false, spins_, fromBonus_);
}

} // namespace solvenna::engine
