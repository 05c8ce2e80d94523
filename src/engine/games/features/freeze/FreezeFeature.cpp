/*
 * Carries free spins in which one scatter symbol turns into a frozen wild held over its cell. A
 * spin's reply queues the loose cells; the bonus start, or the last reel's stop when there are no
 * wins to show, plays the turning clips, and the end of the first of them brings in the frozen
 * ones. A cell thus moves from _symbolsToChangeIdx to changing_ and then to a frozen cover in
 * held_. _needToChangeSymbols holds up the game from the reply until the turning ends, and
 * END_FREE_ROTATION clears this state.
 */
#include "engine/games/features/freeze/FreezeFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/games/features/freeze/FrozenRespins.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

using Rules = FreezeRules;
using FreeSpins = CExtraFreeRotationMessages;

/// The win controller makes one, of either kind, for a reply with wins or bonus cells to show.
bool hasWinDisplay() {
    return !slotServer().GetWinPosition().empty() || !slotServer().GetBonusPosition().empty();
}

} // namespace

FreezeFeature::FreezeFeature(const Rules& rules, const FeatureContext& context)
    : rules_(rules), held_(*this, context.reelsView, context.reelsView) {}

void FreezeFeature::init() {
    if (!shared().isWeb())
        loadSounds();
    onStart();
}

void FreezeFeature::loadSounds() {
    FeatureSoundsLoader::load(this, {std::string(Rules::SOUND_FEATURE_TO_WILD)});
}

int FreezeFeature::ProcessMessage(const Envelope& msg) {
    // Raised by checkFeatureSymbols and lowered by onTransformEnd, so the game waits from the
    // reply until the turning has finished.
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return _needToChangeSymbols ? HOLD_FOR_ANIMATION : 0;
    if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY))
        return _needToChangeSymbols;

    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        loadSounds();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (slotServer().GetBonusId() == rules_.bonusId)
            startRun();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        onNextSpin();
        _symbolsToChangeIdx.clear();
        _needToChangeSymbols = false;
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        removeAnimations();
    } else {
        return handleSpin(msg);
    }
    return 1;
}

int FreezeFeature::handleSpin(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        checkFeatureSymbols();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        if (isTurningDue())
            startTurning();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED) && isTurningDue() && !hasWinDisplay()) {
        // No win display is there to say when its wins have been seen, so nothing else would start the turning.
        startTurning();
    } else {
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    }
    return 1;
}

void FreezeFeature::dispose() {
    for (const int cell : std::exchange(changing_, {}))
        held_.uncover(cell);
    held_.release(rules_.frozen);
    disposeCount();
    CCollectFeaturePopupHandler::dispose();
}

// The start of a run

void FreezeFeature::startRun() {
    if (RunStart::isResumed()) {
        // A resumed run covers the cells that hold the frozen symbol; those still showing the
        // turning symbol are covered too only if the record's hash is this feature's bonus id.
        const Value hash = RunStart::restoreRecord()["data"]["bonus"]["hash"];
        restoreFreezedSymbols(hash.exists() && hash.text() == rules_.bonusId);
        return;
    }
    // A run that is not resumed can still have a record. The turning symbols on the wheel are then
    // covered as frozen straight away, without a turning clip.
    if (RunStart::restoreRecord().exists())
        restoreFreezedSymbols(true);
    else
        fillIgnoreSymbolsArrays();
    showSpinsWon();
}

void FreezeFeature::restoreFreezedSymbols(bool withTurning) {
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int cell = 0; cell < countOf(wheel); ++cell)
        if (wheel[cell] == rules_.frozen || (withTurning && wheel[cell] == rules_.turning))
            if (Clip* frozen = held_.cover(cell, Rules::MC_WILD_FREEZED))
                frozen->gotoAndPlay(1);
    _symbolsToChangeIdx.clear();
    fillIgnoreSymbolsArrays();
}

void FreezeFeature::showCountPopup() {
    Clip& popup = countPopup_.open();
    if (!_btfFreeRotationCount)
        _btfFreeRotationCount = BitmapTextField::initBitmapText(popup, Rules::TXT_FREESPINS_COUNT);
    const int spins = FreeSpins::state().FreeSpinNumber;
    // Without a positive count in the state, the server's bonus options are shown as they stand.
    if (_btfFreeRotationCount)
        _btfFreeRotationCount->setText(spins > 0 ? concat(spins) : slotServer().GetBonusOptions());
}

void FreezeFeature::takeCountPopupAway() {
    disposeCount();
    remove();
}

void FreezeFeature::disposeCount() {
    // Emptying the member makes a second call harmless and lets the next pop-up bind its own text
    // field.
    if (const Ref<BitmapTextField> count = std::exchange(_btfFreeRotationCount, nullptr))
        count->dispose();
}

// One spin

void FreezeFeature::fillIgnoreSymbolsArrays() const {
    held_.tellMovers(_symbolsToChangeIdx);
}

void FreezeFeature::checkFeatureSymbols() {
    if (slotServer().GetBonusId() != rules_.bonusId)
        return;
    for (const int cell : held_.findLoose(rules_.turning))
        _symbolsToChangeIdx.push_back(cell);
    _needToChangeSymbols = !_symbolsToChangeIdx.empty();
    // Within a run the free spins are paused and the movers told of the queued cells at once; on a
    // spin outside a run neither is sent from here.
    if (_needToChangeSymbols && shared().IsFreeRotating) {
        SendMessageExclude(FreeSpins::PAUSE);
        fillIgnoreSymbolsArrays();
    }
}

void FreezeFeature::startTurning() {
    FrozenRespins::collectShownWin(*this);
    if (!shared().IsFreeRotating)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    transformateSymbols();
}

/// The first clip that can be placed sets the pace. Without any, the turning ends at once, and only once.
void FreezeFeature::transformateSymbols() {
    turning_ = true;
    const bool hadCells = !_symbolsToChangeIdx.empty();
    bool waits = false;
    // With cells 4, 7 and 9 queued and no clip to place on 4, cell 7 carries the end callback and
    // 9 just plays. Taking the queue first leaves it empty before onTransformEnd can run.
    for (const int cell : std::exchange(_symbolsToChangeIdx, {})) {
        Clip* clip = held_.cover(cell, Rules::MC_SCATTER_TO_WILD);
        if (clip == nullptr)
            continue;
        changing_.push_back(cell);
        if (waits) {
            clip->playOnce();
            continue;
        }
        clip->playOnce(this, [this] { onTransformEnd(); });
        waits = true;
    }
    if (hadCells)
        sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, Rules::SOUND_FEATURE_TO_WILD);
    if (!waits)
        onTransformEnd();
}

void FreezeFeature::onTransformEnd() {
    // Both flags drop before the messages below go out, so that a pause or ready query raised by
    // them finds the turning over.
    _needToChangeSymbols = false;
    turning_ = false;
    addFreezedSymbols();
    // Inside a run this undoes the pause from checkFeatureSymbols. Outside one it shows the spins
    // won, starts the bonus and gives back the HUD that startTurning disabled.
    if (shared().IsFreeRotating) {
        SendMessageExclude(FreeSpins::UNPAUSE);
        SendMessageExclude(FreeSpins::READY_TO_SPIN);
        return;
    }
    showSpinsWon();
    SendMessageExclude(BonusGameHolderMessages::START);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

/// A cell whose frozen clip is missing is left uncovered.
void FreezeFeature::addFreezedSymbols() {
    for (const int cell : std::exchange(changing_, {})) {
        held_.uncover(cell);
        if (Clip* frozen = held_.cover(cell, Rules::MC_WILD_FREEZED))
            frozen->gotoAndPlay(1);
    }
}

// The end of a run

void FreezeFeature::removeAnimations() {
    // A run can end with cells still turning, so these are uncovered as well as the frozen ones,
    // and the cleared flags keep a later pause query from waiting on them.
    for (const int cell : std::exchange(changing_, {}))
        held_.uncover(cell);
    held_.release(rules_.frozen);
    _symbolsToChangeIdx.clear();
    _needToChangeSymbols = false;
    turning_ = false;
    releaseMovers();
}

} // namespace solvenna::engine
