/*
 * Runs a wheel bonus from the intro to the start of the free spins. A fresh game plays the intro
 * and a resumed one skips it, but both build the part in `setUpPart`, which wires its callbacks to
 * this class. A press in the part comes back as `sendRequest`, the reply is stored and passed to
 * the part, and the part's end leads through `proceed` to `handOver`. The stored reply is what the
 * award is read from, so `spinsWon` and `bonusIdWon` have meaning after it has arrived.
 */
#include "engine/games/bonus/wheel/FreeSpinWheelGame.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

#include <algorithm>
#include <array>

namespace solvenna::engine {

namespace {

constexpr Seconds DELAY_BEFORE_RUN_FREE_ROTATIONS = 3s;
constexpr Seconds DELAY_FADE_OUT = 1.5s;
/// The number of spins of each bonus id.
constexpr std::array BONUS_IDS{0, 0, 0, 7, 10, 3, 1, 12};

} // namespace

// The index in the table is the id: 10 spins give 4. The search stops at the first match, so 0
// spins give 0.
int FreeSpinWheelGame::bonusIdOf(int spins) {
    const auto found = std::ranges::find(BONUS_IDS, spins);
    return found == BONUS_IDS.end() ? -1 : static_cast<int>(found - BONUS_IDS.begin());
}

FreeSpinWheelGame::FreeSpinWheelGame(Clip& scene, WheelGameStyle style) : BonusGame(scene), style_(std::move(style)) {}

void FreeSpinWheelGame::onInit() {
    show();
    step = style_.firstStep;
    const Callback setUp = [this] { setUpPart(); };
    playIntro(scene(), {.start = style_.introStart, .stop = "stop"}, setUp, [this] { onIntroEnd(); });
    for (const std::string& name : style_.introClips)
        if (Clip* clip = scene().find<Clip>(name))
            clip->gotoAndPlay(1);
    playIntroSound();
}

void FreeSpinWheelGame::Restore(const Value& document) {
    show();
    // A resumed game goes on from the server's last step, not from `style_.firstStep`.
    step = serverInterface().lastStep;
    skipIntro(scene(), style_.resumesAtEnd ? Frame(scene().totalFrames()) : Frame("stop"));
    setUpPart();
    part_->restore(document["bonus"]["restore"]);
    playMusic(style_.ambientSound, true);
}

void FreeSpinWheelGame::show() {
    showScene();
    if (style_.hidesHudOnPhones)
        setHudPartsShown(false);
}

void FreeSpinWheelGame::playIntroSound() {
    stopMusic();
    if (casinoShared().isMobile() && !style_.hasIntroSoundOnPhones)
        playMusic(style_.ambientSound, true);
    else
        playMusicThenLoop(WheelSoundsVO::SOUND_INTRO, style_.ambientSound);
}

// Uses `part_`, so `setUpPart` must have run earlier in the intro.
void FreeSpinWheelGame::onIntroEnd() {
    part_->showed();
    scene().setInputEnabled(true);
}

void FreeSpinWheelGame::setUpPart() {
    part_ = makePart();
    part_->scope().nestIn(*this);
    // The callbacks are set before `init`, so the part can use them from its first moment. An
    // empty sound name stops the effects.
    part_->sendRequest = {this, [this](int choice) { sendRequest(choice); }};
    part_->proceed = {this, [this] { proceed(); }};
    part_->playSound = {
        this, [this](std::string_view name, bool looped) { name.empty() ? stopEffects() : playEffect(name, looped); }};
    part_->init();
}

Ref<BaseContainer> FreeSpinWheelGame::makePart() {
    return make<WheelsPartContainer>(scene(), style_.press);
}

void FreeSpinWheelGame::proceed() {
    // The scene stands for 3 seconds and then fades for 1.5, so the hand-over comes 4.5 seconds
    // after the wheel's end.
    tween(this, scene(), DELAY_FADE_OUT).delay(DELAY_BEFORE_RUN_FREE_ROTATIONS).alpha(0).then([this] {
        handOver(std::to_string(bonusIdOf(spinsWon())), FirstSpin::AfterPopup);
    });
}

void FreeSpinWheelGame::sendRequest(int choice) {
    scene().setInputEnabled(false);
    // Choices count from 0 in the part and from 1 in the request. The step advances with the
    // reply, and the reply is stored before the part sees it, because the part's end reads the
    // award from it.
    host().GetBonusData(choice + 1, step, this, [this](const Value& reply) {
        ++step;
        lastReply_ = reply;
        part_->gotResponse(reply);
    });
}

int FreeSpinWheelGame::spinsWon() const {
    return lastReply_["data"]["spins"].integer();
}

std::string FreeSpinWheelGame::bonusIdWon() const {
    return lastReply_["data"]["bonus"].text();
}

void FreeSpinWheelGame::handOver(const std::string& bonusId, FirstSpin firstSpin) {
    if (style_.hidesHudOnPhones)
        setHudPartsShown(true);
    // The id is set before the free spins start, and the game removes itself last.
    serverInterface().SetBonusId(bonusId);
    const bool atOnce = firstSpin == FirstSpin::AtOnce;
    host().RunFreeRotation(0s, atOnce, spinsWon(), /*fromBonus=*/true, /*preSpin=*/atOnce);
    host().RemoveSelf();
}

} // namespace solvenna::engine
