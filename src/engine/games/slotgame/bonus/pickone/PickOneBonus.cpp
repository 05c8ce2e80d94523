/*
 * Plays a bonus of one pick that leads to free spins. The intro first creates the targets and
 * later, at the pick frame, gives them listeners, so nothing can be picked before then. A pick
 * locks the input and goes to the server; the reply becomes the award, which is stored for the
 * free spins before the targets are revealed. The rules passed by the derived game choose labels,
 * sounds and reveal style.
 */
#include "engine/games/slotgame/bonus/pickone/PickOneBonus.h"

#include "engine/games/slotgame/freerotation/CExtraFreeRotationMessages.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

void PickOneBonus::onInit() {
    step = rules_.version;
    Clip& scene = showScene();
    scene.setInputEnabled(false);
    // Without a positive frame for the intro's label, the scene starts at frame 1.
    scene.gotoAndStop(std::max(scene.frameOf(rules_.introAt), 1));
    scene.playTo(rules_.targetsAt, this, [this, &scene] {
        addTargets();
        scene.playTo(pickFrame(), this, [this] {
            offerPick();
            if (!rules_.musicFollowsIntroSound)
                playAmbient();
        });
    });
    // The ambient sound starts from one place only: after the intro sound here, or else when the
    // pick is offered.
    if (rules_.musicFollowsIntroSound)
        host().SoundPlayInGroup2(CSoundsList::GROUP_BG, rules_.introSound, [this] { playAmbient(); });
    else
        playSound(rules_.introSound);
}

void PickOneBonus::Restore(const Value& /*document*/) {
    if (!rules_.resumesAtPick)
        return onInit();
    showScene().gotoAndStop(pickFrame());
    addTargets();
    offerPick();
    playAmbient();
}

int PickOneBonus::pickFrame() const {
    // A scene without this label offers the pick on its last frame.
    const int labelled = scene().frameOf(rules_.pickAt);
    return labelled > 0 ? labelled : scene().totalFrames();
}

ChoiceTarget& PickOneBonus::makeTarget(Clip& clip, int index) {
    return addPart<ChoiceTarget>(clip, index, rules_.labels, std::string(rules_.hitArea));
}

void PickOneBonus::addTargets() {
    if (auto* container = scene().find<Container>(rules_.container))
        for (Clip* clip : container->numbered<Clip>("mcTarget", 0))
            if (countOf(targets_) < rules_.mostTargets)
                targets_.emplace_back(makeTarget(*clip, countOf(targets_)));
    // With nothing to pick there is no way on, so the lobby must close the game.
    if (targets_.empty())
        host().ReportError(concat("The bonus has no targets in \"", rules_.container, "\""));
}

void PickOneBonus::offerPick() {
    for (const Ref<ChoiceTarget>& target : targets_)
        target->addListeners([this](int index) { sendRequest(index); });
    scene().on(ChoiceTarget::EVENT_OVER, this, [this] { playSound("bonus_item_over"); });
    scene().setInputEnabled(true);
}

void PickOneBonus::sendRequest(int index) {
    // Kept for the reply, which is matched against it to tell the picked target from the others.
    picked_ = index;
    if (rules_.labels == ChoiceTarget::Labels::WinLose)
        targets_[index]->toFront();
    scene().setInputEnabled(false);
    host().GetBonusData(index + 1, step, [this](const Value& reply) { responseRecieved(reply); });
    playSound(clickSound());
}

void PickOneBonus::responseRecieved(const Value& reply) {
    award_ = readAward(reply["data"]);
    // The id and the spins are stored before any reveal, since the end of a reveal may start the
    // free spins.
    serverInterface().SetBonusId(concat(award_.bonusId));
    CExtraFreeRotationMessages::state().FreeSpinNumber = award_.spins;
    for (const Ref<ChoiceTarget>& target : targets_) {
        if (target->number() == picked_)
            revealPicked(*target);
        else
            revealOther(*target);
    }
}

void PickOneBonus::revealPicked(ChoiceTarget& target) {
    // Only the picked target gets a callback, so the game moves on once, however many others are
    // revealed.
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

void PickOneBonus::playSound(std::string_view name, bool looped) const {
    host().SoundPlayInGroup(CSoundsList::GROUP_BG, name, looped);
}

void PickOneBonus::stopSounds() const {
    host().SoundStopGroup(CSoundsList::GROUP_BG);
}

} // namespace solvenna::engine
