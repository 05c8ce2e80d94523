/*
 * Drives a bonus of a single pick from intro to free spins, steered by rules_. Targets are
 * collected first, then offered, and a click sends one request. The reply is turned into award_,
 * which is stored before the reveals start because overrides read it there. When the picked target
 * has finished its reveal, onRevealed hands over to the free spins.
 */
#include "engine/games/bonus/pickone/PickOneBonus.h"

#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

void PickOneBonus::onInit() {
    // The version travels as the step of the request. Restore leaves it alone when it opens on the
    // pick screen.
    step = rules_.version;
    showScene().setInputEnabled(false);
    const Callback onPickScreen = [this] {
        offerPick();
        if (!rules_.musicFollowsIntroSound)
            playMusic(SOUND_AMBIENT, true);
    };
    // The targets must exist before offerPick runs, since it adds listeners only to those already
    // collected.
    playIntro(
        scene(), {rules_.introAt, rules_.targetsAt, rules_.pickAt}, [this] { addTargets(); }, onPickScreen);
    if (rules_.musicFollowsIntroSound)
        playMusicThenLoop(rules_.introSound, SOUND_AMBIENT);
    else
        playMusic(rules_.introSound);
}

void PickOneBonus::Restore(const Value& /*document*/) {
    if (!rules_.resumesAtPick)
        return onInit();
    skipIntro(showScene(), rules_.pickAt);
    addTargets();
    offerPick();
    playMusic(SOUND_AMBIENT, true);
}

ChoiceTarget& PickOneBonus::makeTarget(Clip& clip, int index) {
    return addPart<ChoiceTarget>(clip, index, rules_.labels, std::string(rules_.hitArea));
}

void PickOneBonus::addTargets() {
    if (auto* container = scene().find<Container>(rules_.container))
        for (Clip* clip : container->numbered<Clip>("mcTarget", 0))
            if (countOf(targets_) < rules_.mostTargets)
                targets_.emplace_back(makeTarget(*clip, countOf(targets_)));
    // A missing container ends here too, as does one without numbered clips.
    if (targets_.empty())
        throw Error(concat("The bonus has no targets in \"", rules_.container, "\""));
}

void PickOneBonus::offerPick() {
    for (const Ref<ChoiceTarget>& target : targets_)
        target->addListeners([this](int index) { sendRequest(index); });
    if (rules_.labels == ChoiceTarget::Labels::WinLose)
        scene().on(PickTarget::EVENT_OVER, this, [this] { playMusic("bonus_item_over"); });
    scene().setInputEnabled(true);
}

void PickOneBonus::sendRequest(int index) {
    // Set before anything else, because clickSound and the reveals may depend on picked().
    picked_ = index;
    if (rules_.labels == ChoiceTarget::Labels::WinLose)
        targets_[index]->toFront();
    // Input closes with the first click, so one request is sent.
    scene().setInputEnabled(false);
    // The server counts from 1: target 2 is requested as 3.
    host().GetBonusData(index + 1, step, this, [this](const Value& reply) { responseRecieved(reply); });
    playMusic(clickSound());
}

void PickOneBonus::responseRecieved(const Value& reply) {
    award_ = readAward(reply["data"]);
    // The bonus id and the spin count are published before any reveal, so they are in place
    // whenever the hand-over comes.
    serverInterface().SetBonusId(concat(award_.bonusId));
    CExtraFreeRotationMessages::state().FreeSpinNumber = award_.spins;
    for (const Ref<ChoiceTarget>& target : targets_) {
        if (target->number() == picked_)
            revealPicked(*target);
        else
            revealOther(*target);
    }
}

namespace {

/// Of a reply's "spinsPosition".
constexpr int MYSTERY_BONUS_ID_OFFSET = 2;

} // namespace

PickOneBonus::Award PickOneBonus::readAward(const Value& data) const {
    switch (rules_.awardFrom) {
    case AwardFrom::SpinTable: {
        const Award award{SpinChoices::BONUS_ID_OFFSET + picked(),
                          at(SpinChoices::FREESPINS_COUNT, picked(), "the spin table")};
        logLine(concat("SetBonusId ", award.bonusId));
        logLine(concat("FreeSpinNumber ", award.spins));
        return award;
    }
    case AwardFrom::Reply: {
        // A position that cannot be read names no bonus: the id is 0, as for no position at all.
        const double position = data.numberAt("spinsPosition", NOT_A_NUMBER);
        // A "spinsPosition" of 3 gives bonus id 5.
        return {std::isnan(position) ? 0 : toInt(position + MYSTERY_BONUS_ID_OFFSET), data["spins"].integer()};
    }
    case AwardFrom::PickedVariant: break;
    }
    // With a firstBonusId of 3, picking target 1 gives bonus id 4.
    return {rules_.firstBonusId + picked(), data["spins"].integer()};
}

void PickOneBonus::revealPicked(ChoiceTarget& target) {
    // Only the picked target gets a callback, so the reveals of the others cannot cause a second
    // hand-over.
    target.showResult([this] { onRevealed(); }, false);
}

void PickOneBonus::revealOther(ChoiceTarget& target) {
    if (rules_.dimsOthers)
        target.dim();
    else
        target.showResult({}, true);
}

void PickOneBonus::runFreeRotation() {
    host().RunFreeRotation(0s, true, award_.spins);
}

void PickOneBonus::playOutro(std::string_view variant) {
    stopMusic();
    playMusic(concat("bonus_outro", variant));
    // Plays from the current frame, so a caller that needs another start must move the scene
    // first. An empty variant plays "bonus_outro" up to "outro_end".
    scene().playTo(concat("outro", variant, "_end"), this, [this] { runFreeRotation(); });
}

Clip* PickOneBonus::showFrameOf(Clip& holder, std::string_view name, std::span<const int> valuesByFrame, int value) {
    Clip* child = holder.find<Clip>(name);
    const auto found = std::ranges::find(valuesByFrame, value);
    if (child == nullptr || found == valuesByFrame.end())
        return nullptr;
    // Frames count from 1: in the list {3, 4} the value 4 is at position 1 and shows frame 2.
    // Where a value is repeated, its first position counts.
    child->gotoAndStop(static_cast<int>(found - valuesByFrame.begin()) + 1);
    return child;
}

} // namespace solvenna::engine
