/*
 * Runs the start and end of free spins as a chain of messages. A spin reply that grants them marks
 * the intro as pending, the bonus start message shows it, and its end sends that start message on
 * to the rest of the slot. While `intro_` is not None, the pause check is answered with a hold, so
 * the slot waits for the intro. The end of the run brings the outro, whose pop-up events restore
 * the base reels, pay out and, where respins follow, hand over to BramquistRespinFeature with
 * RESTORE_RESPINS.
 */
#include "engine/games/features/single/bramquist/BramquistFreespinsIntroOutro.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/games/features/single/bramquist/BramquistRespinFeature.h"
#include "engine/games/features/single/bramquist/popups/FreespinsPopups.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationResults.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/vo/BonusGameVO.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;
using Pause = CCollectFeaturePopupHandlerMessages;

constexpr const char* SOUND_INTRO = "soundFreespinsIntro";
constexpr const char* SOUND_OUTRO_IN = "soundFreespinsOutroIn";
constexpr const char* SOUND_OUTRO_OUT = "soundFreesounsOutroOut";

// True for the gift bonus id and for either lobby flag, so init() also suppresses the result
// pop-up for spins that carry none of the free-spin ids.
bool isGift() {
    return slotServer().GetBonusId() == GIFT_BONUS_ID || shared().IsGiftFreeRotatingFromLobby ||
           shared().IsFreeRotatingFromLobby;
}

// The group has to be unblocked before the ambient sound is played in it, since playOutroSound()
// blocks it for as long as the outro's sound lasts.
void resumeAmbient() {
    sounds().unblockGroup(CSoundsList::GROUP_MAIN_BG);
    sounds().PlayInGroup(CSoundsList::GROUP_MAIN_BG, CSoundsList::MAIN_AMBIENT_SOUND, true);
}

} // namespace

bool BramquistFreespinsIntroOutro::areFreeSpins(int bonusId) {
    return bonusId == FREESPINS_ID || areFollowedByRespins(bonusId);
}

// Ids 4 and 8. For these the outro also restores the base wheel, keeps the HUD disabled after the
// payout and starts the respins; id 2 gets the plain outro.
bool BramquistFreespinsIntroOutro::areFollowedByRespins(int bonusId) {
    return bonusId == FEATURE_AFTER_FREESPINS_BONUS_ID || bonusId == RESPINS_FEATURE_ON_FREE_SPINS_BEFORE_RESPINS_ID;
}

void BramquistFreespinsIntroOutro::init() {
    FeaturePopupHandler::init();
    // On the web the sounds are left until START_SOUNDS_ON_LOAD arrives.
    if (!shared().isWeb())
        loadSounds();
    if (areFreeSpins(currentBonusId()) || isGift())
        FreeSpins::state().doNotShowResultPopup = true;
}

void BramquistFreespinsIntroOutro::loadSounds() {
    FeatureSoundsLoader::load(this, {SOUND_INTRO, SOUND_OUTRO_IN, SOUND_OUTRO_OUT});
}

int BramquistFreespinsIntroOutro::ProcessMessage(const Envelope& msg) {
    // A pending intro holds as well as a visible one, so nothing slips in between the reply and
    // the start message.
    if (msg.is(Pause::UPDATE_AND_CHECK_PAUSE))
        return intro_ == Intro::None ? 0 : Pause::HOLD_FOR_ANIMATION;

    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        loadSounds();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // A new spin drops whatever intro state the last one left, and lets the mode show its own
        // opening pop-up again until a reply says otherwise.
        intro_ = Intro::None;
        FreeSpins::state().doNotShowPopupOnInitialization = false;
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        onSpinReply();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // Any other start message, such as one that comes with no intro due, passes without effect
        // here.
        if (intro_ == Intro::Pending)
            showIntro();
    } else if (const FreespinsEndParamsVO* run = msg.as(MessagesVO::END_FREE_ROTATION)) {
        showOutro(*run);
    } else {
        return 0;
    }
    return 1;
}

void BramquistFreespinsIntroOutro::onSpinReply() {
    // Ids 2, 4 and 8 count only outside a run. Id 4 in the reply to a paid spin gives Pending; the
    // same id during free spins gives None, so the intro isn't repeated at every free spin.
    intro_ = areFreeSpins(currentBonusId()) && !shared().IsFreeRotating ? Intro::Pending : Intro::None;
    if (intro_ == Intro::Pending)
        FreeSpins::state().doNotShowPopupOnInitialization = true;
}

// The intro lasts as long as its clip or its sound, whichever is shorter.

void BramquistFreespinsIntroOutro::showIntro() {
    // Either the pop-up's end or the sound's end calls endIntro(). With no pop-up and no playing
    // sound it is called at once, as the slot would otherwise be held for good.
    intro_ = Intro::Showing;
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    FreeSpins::state().doNotShowResultPopup = true;
    if (addPopup<FreespinsIntroPopup>()) {
        _eventDispatcher->on(FreespinsIntroPopup::EVENT_END, this, [this] { endIntro(); });
        _eventDispatcher->on(FreespinsIntroPopup::EVENT_ADD_BACKGROUND, this, [this] { background_.show(); });
    }

    sounds().StopGroups({CSoundsList::GROUP_FEATURE_BG, CSoundsList::GROUP_MAIN_BG});
    CSoundChannel* channel = sounds().PlayInGroup2(CSoundsList::GROUP_FEATURE_BG, SOUND_INTRO);
    if (channel && !channel->isStopped())
        introSoundEnd_.replace(channel->AddOnEndFunc(this, [this] { endIntro(); }));
    else if (!_popup)
        endIntro();
}

void BramquistFreespinsIntroOutro::endIntro() {
    // Cancelled first, so that a pop-up that ends before its sound doesn't get a second
    // endIntro(), and with it a second START, when the sound runs out.
    introSoundEnd_.cancel();
    // Reset before START goes out, so that the pause check no longer holds while that message is
    // being handled.
    intro_ = Intro::None;
    SendMessageExclude(BonusGameHolderMessages::START);
    sounds().SetGroupVolume(CSoundsList::GROUP_FREE_SPIN_AMBIENT, 1);
    removePopup();
}

// The outro.

void BramquistFreespinsIntroOutro::showOutro(const FreespinsEndParamsVO& run) {
    // An outro already on screen is left alone; a second one would register its handlers, and so
    // the payout, twice.
    if (_popup)
        return;
    if (areFollowedByRespins(run.bonusId)) {
        // The wheel is replaced before the pop-up exists, because showBaseGame() later paints the
        // reels from it. The bonus id is set for the same reason: collect() and endOutro() decide
        // by the current id whether respins follow.
        takeBaseWheel(run.doc["baseWheel"]);
        serverInterface().SetBonusId(std::to_string(run.bonusId));
        serverInterface().SetBonusKey(run.bonusKey);
    }
    if (addPopup<FreespinsOutroPopup>()) {
        _eventDispatcher->on(FreespinsOutroPopup::EVENT_STOP, this, [this] { showBaseGame(); });
        _eventDispatcher->on(FreespinsOutroPopup::EVENT_COLLECT_CLICK, this, [this] { collect(); });
        _eventDispatcher->on(FreespinsOutroPopup::EVENT_END, this, [this] { endOutro(); });
    } else {
        // Not at once, as the mode is in the middle of ending its run.
        delayedCall(this, 0s, [this] {
            showBaseGame();
            collect();
            endOutro();
        });
    }
    playOutroSound();
    // The intro or init() had turned the mode's result pop-up off; from here on later runs start
    // with it allowed.
    FreeSpins::state().doNotShowResultPopup = false;
}

void BramquistFreespinsIntroOutro::playOutroSound() {
    sounds().StopGroups(
        {CSoundsList::GROUP_FEATURE_BG, CSoundsList::GROUP_MAIN_BG, CSoundsList::GROUP_FREE_SPIN_AMBIENT});
    // Keeps the main ambient sound from starting over the outro's sound. Each path below ends in
    // resumeAmbient(), at once if there is no channel, so the block is lifted again.
    sounds().blockGroup(CSoundsList::GROUP_MAIN_BG);
    if (CSoundChannel* channel = sounds().PlayInGroup2(CSoundsList::GROUP_FEATURE_BG, SOUND_OUTRO_IN))
        channel->AddOnEndFunc(this, resumeAmbient);
    else
        resumeAmbient();
}

void BramquistFreespinsIntroOutro::showBaseGame() {
    background_.remove();
    // Cells past either the wheel or the reels are skipped. With 5 reels of 3 rows, a wheel of 12
    // entries changes cells 0 to 11 and leaves the last three as they are.
    const std::vector<int> wheel = serverInterface().GetWheel();
    for (int cell = 0; cell < std::min(countOf(wheel), CSlots::Width() * CSlots::Height()); ++cell)
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, wheel[cell]});
}

void BramquistFreespinsIntroOutro::collect() {
    // The free-spin ambient sound stops before the payout, and the closing sound replaces whatever
    // the feature group still plays.
    sounds().StopGroup(CSoundsList::GROUP_FREE_SPIN_AMBIENT);
    CFreeRotationResults::payOut(*this);
    // That readied the HUD, but no paid spin may come before the respins.
    if (areFollowedByRespins(currentBonusId()))
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    sounds().StopGroups({CSoundsList::GROUP_FEATURE_BG});
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE_BG, SOUND_OUTRO_OUT);
}

void BramquistFreespinsIntroOutro::endOutro() {
    removePopup();
    // A spin made while the outro left may have won such free spins anew; theirs come later.
    if (areFollowedByRespins(currentBonusId()) && intro_ == Intro::None)
        SendMessageExclude(BramquistRespinFeature::RESTORE_RESPINS);
}

} // namespace solvenna::engine
