/*
 * Carries a wheel bonus from its intro to the free spins, while a part made by the subclass runs
 * the wheel itself. The part reaches the game only through the callbacks set in setUpPart: it asks
 * for a request, gets the reply through gotResponse and calls proceed when done. A new game comes
 * in through onInit and a resumed one through Restore, and both end up with the same single part.
 */
#include "engine/games/slotgame/bonus/wheel/FreeSpinWheelGame.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/controller/HideHudElementsInPaytable.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

FreeSpinWheelGame::FreeSpinWheelGame(Clip& scene, WheelGameStyle style) : BonusGame(scene), style_(std::move(style)) {}

void FreeSpinWheelGame::onInit() {
    show();
    step = style_.firstStep;
    // The part is made as soon as the timeline reaches "init"; onIntroEnd asks again, which covers
    // an intro that ended without passing that label.
    scene().onFrame("init", this, [this] { setUpPart(); });
    scene().playFromTo(style_.introStart, "stop", this, [this] { onIntroEnd(); });
    for (const std::string& name : style_.introClips)
        if (Clip* clip = scene().find<Clip>(name))
            clip->gotoAndPlay(1);
    playIntroSound();
}

void FreeSpinWheelGame::Restore(const Value& document) {
    show();
    step = serverInterface().lastStep;
    // A scene without a "stop" label has no frame to rest on, so it resumes on its last frame.
    const bool atEnd = style_.resumesAtEnd || !scene().hasLabel("stop");
    scene().gotoAndStop(atEnd ? scene().totalFrames() : scene().frameOf("stop"));
    setUpPart();
    part_->restore(document["bonus"]["restore"]);
    playAmbient();
}

void FreeSpinWheelGame::show() {
    showScene();
    if (hidesHud())
        host().sendMessageExclude(HideHudElementsInPaytable::BONUS_HIDE);
}

bool FreeSpinWheelGame::hidesHud() const {
    return style_.hidesHudOnPhones && casinoShared().isMobile();
}

void FreeSpinWheelGame::playIntroSound() {
    host().SoundStopGroup(CSoundsList::GROUP_BG);
    // Phones without an intro sound go straight to the ambient loop; otherwise the loop waits for
    // the intro sound to end.
    if (casinoShared().isMobile() && !style_.hasIntroSoundOnPhones)
        playAmbient();
    else
        host().SoundPlayInGroup2(CSoundsList::GROUP_BG, WheelSoundsVO::SOUND_INTRO, this, [this] { playAmbient(); });
}

void FreeSpinWheelGame::playAmbient() {
    host().SoundPlayInGroup(CSoundsList::GROUP_BG, style_.ambientSound, true);
}

void FreeSpinWheelGame::onIntroEnd() {
    setUpPart();
    part_->showed();
    scene().setInputEnabled(true);
}

void FreeSpinWheelGame::setUpPart() {
    // Later calls leave the existing part alone, so its state and callbacks survive.
    if (part_)
        return;
    part_ = makePart();
    // The callbacks are in place before init(), so the part may use them from there on.
    part_->sendRequest = [this](int choice) { sendRequest(choice); };
    part_->proceed = [this] { proceed(); };
    part_->playSound = [this](std::string_view name, bool looped) { playEffect(name, looped); };
    part_->init();
}

void FreeSpinWheelGame::sendRequest(int choice) {
    scene().setInputEnabled(false);
    // Choices count from 0 here and from 1 in the request, so choice 0 is sent as 1. The step
    // grows only when the reply arrives: a request at step 2 carries 2, and the next one carries
    // 3.
    host().GetBonusData(choice + 1, step, this, [this](const Value& reply) {
        ++step;
        lastReply_ = reply;
        part_->gotResponse(reply);
    });
}

void FreeSpinWheelGame::playEffect(std::string_view name, bool looped) {
    // An empty name is the part's way to silence the bonus group.
    if (name.empty())
        host().SoundStopGroup(CSoundsList::GROUP_BONUS_GAME);
    else
        host().SoundPlayInGroup(CSoundsList::GROUP_BONUS_GAME, name, looped);
}

// Reads the latest reply, so it has a meaning only once a request has been answered.
int FreeSpinWheelGame::spinsWon() const {
    return lastReply_["data"]["spins"].integer();
}

std::string FreeSpinWheelGame::bonusIdWon() const {
    return lastReply_["data"]["bonus"].text();
}

void FreeSpinWheelGame::handOver(const std::string& bonusId, FirstSpin firstSpin) {
    // The same test as in show(), so the HUD is brought back just where it was hidden.
    if (hidesHud())
        host().sendMessageExclude(HideHudElementsInPaytable::BONUS_SHOW);
    serverInterface().SetBonusId(bonusId);
    const bool atOnce = firstSpin == FirstSpin::AtOnce;
    host().RunFreeRotation(0s, atOnce, spinsWon(), /*fromBonus=*/true, /*preSpin=*/atOnce);
    host().RemoveSelf();
}

void FreeSpinWheelGame::dispose() {
    // The game may end before the scene reached "init", with no part made yet.
    if (part_)
        part_->dispose();
}

} // namespace solvenna::engine
