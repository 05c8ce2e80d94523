/*
 * Drives four optional clips from display to removal, all as children of the mode. A run opens in
 * one of two ways: `showStart` either keeps a start-win clip for `playStartWin` to show later, or
 * opens a pop-up whose button puts the HUD into its free-spin state. Clips that play are started
 * through `startWhenReady`, which drops the start if the clip has gone by the time its art
 * arrives. `removeAll` clears everything but the multiplier, which stays until `removeMultiplier`.
 */
#include "engine/slot/freerotation/FreeSpinPopups.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"
#include "platform/display/ShowWhenReady.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view MORE_CLIP = "FreeRotationMore";
constexpr std::string_view MORE_EVENT = "more_free_spins";

std::string multiplierText() {
    return concat("x", CExtraFreeRotationMessages::state().FreeSpinMultiplier);
}

void showCount(Clip& clip, int spins) {
    auto* holder = clip.find<Container>("free_spins_col");
    showText(holder ? holder : &clip, "free_spins_col_text_field", concat(spins));
}

/// What the game's configuration promises for the scatters of the last free spin.
int spinsAddedByScatters() {
    // Three scatters are index 0, so 3, 4 and 5 give 5, 10 and 15 unless configured. With a
    // configured list of {8}, three give 8 and four still give 10.
    constexpr int FEWEST_SCATTERS = 3;
    constexpr int USUAL[] = {5, 10, 15};
    const WinEntries& positions = slotServer().GetBonusPosition();
    const int index = (positions.empty() ? 0 : positions.front().cellCount()) - FEWEST_SCATTERS;
    // Fewer than 3 scatters or more than 5 add nothing, even if the configured list is longer.
    if (index < 0 || index >= countOf(USUAL))
        return 0;
    const std::vector<int>& configured = gameParams().FreeSpinInFreeSpinsCount;
    return index < countOf(configured) ? configured[index] : USUAL[index];
}

/// Shows the clip once its art is ready, and starts its run then, unless it has been taken down meanwhile.
void startWhenReady(Owner owner, Ref<Clip>& held, std::function<void(Clip&)> start) {
    // `held` is captured by reference and read when the art arrives, so it has to be a member that
    // lives that long, not a local. The weak copy tells whether it still holds the same clip.
    showWhenReady(owner, *held, [&held, shown = Weak<Clip>(held), start = std::move(start)] {
        if (held && held.get() == shown.get())
            start(*held);
    });
}

} // namespace

FreeSpinPopups::FreeSpinPopups(CModule& mode, int bonusId) : mode_(mode), bonusId_(bonusId) {}

void FreeSpinPopups::showMultiplier() {
    constexpr std::string_view NAME = "FreeRotationMultiplier";
    // The plain name wins here and the bonus id is the fallback, the reverse of
    // `findAssetOfBonus`.
    multiplier_ = hasAsset(NAME) ? findAsset(NAME) : findAsset(concat(NAME, bonusId_));
    if (!multiplier_)
        return;
    showText(multiplier_.get(), "txtMultiplier", multiplierText());
    mode_->addChild(multiplier_);
}

void FreeSpinPopups::removeMultiplier() {
    takeDown(multiplier_);
}

void FreeSpinPopups::showStart(int spins) {
    startWin_ = findAsset("FreeRotationWin");
    if (!startWin_) {
        open(findAssetOfBonus("FreeRotationStart", bonusId_), "btnStart");
        showText(popup_.get(), "txtFreespinsCount", concat(spins));
        showText(popup_.get(), "txtMultiplier", multiplierText());
        return;
    }
    // Transparent rather than dropped: `playStartWin` still finds the clip and plays it through,
    // only unseen.
    if (gameParams().DiasableFreeRotationTable)
        startWin_->setAlpha(0);
    if (mode_->SendMessageExclude(FeatureQuestions::LEADS_INTO_FREE_SPINS) == 0)
        mode_->SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
}

void FreeSpinPopups::showGiftStart() {
    // On a phone the lobby has announced the gift, and the HUD's Spin button starts it.
    if (!shared().isMobile())
        open(findAsset("GiftRotationStart"), "btnStart");
}

bool FreeSpinPopups::showRestore(bool isGift) {
    Clip* giftPopup = isGift ? findAsset("GiftRotationRestore") : nullptr;
    open(giftPopup ? giftPopup : findAsset("FreeRotationRestore"), "btnContinue");
    return static_cast<bool>(popup_);
}

// A null pop-up changes neither the input nor the HUD.
void FreeSpinPopups::open(Clip* popup, std::string_view buttonName) {
    if (!popup)
        return;
    // On a phone this is the instance of the run before.
    popup_ = mode_->addChild(*popup);
    // Its opening waits with it for its art.
    popup->gotoAndStop(1);
    startWhenReady(this, popup_, [](Clip& shown) { shown.gotoAndPlay(1); });
    mode_->setInputEnabled(true);
    // The HUD is disabled only if there is a button, since it is `onButton` that moves it on to
    // the free-spin state.
    if (DisplayObject* button = popup->find(buttonName)) {
        button->onClick(this, [this] { onButton(); });
        mode_->SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    }
}

// Leaves the pop-up in place; `removeAll` takes it down.
void FreeSpinPopups::onButton() {
    mode_->SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN);
    mode_->setInputEnabled(false);
    sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
}

void FreeSpinPopups::playStartWin(int spins) {
    if (!startWin_)
        return;
    mode_->addChild(startWin_).gotoAndStop(1);
    startWhenReady(this, startWin_, [](Clip& shown) { shown.playOnce(); });
    showCount(*startWin_, spins);
    // For 10 spins the label is "_count10"; a clip without it stays on the frame it has.
    const std::string label = concat("_count", spins);
    if (Clip* count = startWin_->find<Clip>("FreeSpinCount"); count && count->hasLabel(label))
        count->gotoAndStop(label);
}

bool FreeSpinPopups::canShowMore() const {
    return !more_ && hasAsset(MORE_CLIP);
}

// To be called only after `canShowMore` has said yes: a clip already in `more_` would be replaced
// without being taken down.
void FreeSpinPopups::showMore(Callback onEnd) {
    const auto end = [this, onEnd = std::move(onEnd)] {
        // The event and the last frame share this handler. Whichever comes first empties `more_`,
        // so `onEnd` runs once.
        if (!more_)
            return;
        removeMore();
        onEnd();
    };
    more_ = mode_->addChild(asset(MORE_CLIP));
    more_->on(MORE_EVENT, this, end);
    more_->gotoAndStop(2);
    showCount(*more_, spinsAddedByScatters());
    startWhenReady(this, more_, [](Clip& shown) { shown.gotoAndPlay(2); });
    // For art that never raises the event.
    more_->onLastFrame(this, end);
}

void FreeSpinPopups::removeMore() {
    if (!more_)
        return;
    // The handlers go first, so a clip that `removeAll` cuts short does not call the `onEnd` given
    // to `showMore`.
    more_->off(this);
    more_->cancelCallbacks(this);
    more_->stop();
    takeDown(more_);
}

void FreeSpinPopups::removeAll() {
    removeMore();
    takeDown(startWin_);
    takeDown(popup_);
    mode_->setInputEnabled(false);
}

} // namespace solvenna::engine
