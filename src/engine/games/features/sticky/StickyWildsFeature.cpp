/*
 * Covers the wilds that land in free spins and keeps the next spin waiting until the covers have
 * come. ProcessMessage is the way in: messages about runs are handled at any time, those about a
 * spin only while a run is active. A reply fills newCells_ and sets pending_, the win display is
 * then adjusted to the held cells, and transformateSymbols empties newCells_ into held_. The end
 * of the first cover clears pending_ and resumes play. A restored run enters held_ directly and
 * leaves nothing pending.
 */
#include "engine/games/features/sticky/StickyWildsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/games/blocks/SpinChoices.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationBG.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using Rules = StickyWildsRules;

// Takes no arguments, so that it also serves as the frame action of a cover.
void playTransformSound() {
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, Rules::SOUND_FEATURE_TO_WILD);
}

} // namespace

// held_ is initialised before rules_, so the choice of layer reads the parameter and not the
// member. The context's extra layer is dereferenced only for ExtraAniLayer.
StickyWildsFeature::StickyWildsFeature(const Rules& rules, const FeatureContext& context)
    : held_(*this, context.reelsView, rules.layer == Rules::Layer::ReelView ? context.reelsView : *context.layer),
      rules_(rules) {}

void StickyWildsFeature::init() {
    // On the web the sounds wait for START_SOUNDS_ON_LOAD.
    if (!shared().isWeb())
        loadSounds();
    if (rules_.hidesFeaturePanel && shared().isMobile())
        SendMessageExclude(FeaturePanelMessages::VISIBLE, false);
}

void StickyWildsFeature::loadSounds() {
    std::vector<std::string> names{std::string(Rules::SOUND_FEATURE_TO_WILD)};
    // A stop sound that is also the transform sound, as in Wezzlin's row, is listed once.
    if (!rules_.stopSound.empty() && rules_.stopSound != names.front())
        names.emplace_back(rules_.stopSound);
    FeatureSoundsLoader::load(this, names);
}

int StickyWildsFeature::ProcessMessage(const Envelope& msg) {
    // Both questions are answered from pending_ alone, before any look at active_.
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return pending_ ? HOLD_FOR_ANIMATION : 0;
    if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY))
        return pending_;

    if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD)) {
        loadSounds();
    } else if (const std::string* bonusId = msg.as(MessagesVO::START_FREE_ROTAION)) {
        startRun(*bonusId);
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        endRun();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        remove();
        // Cells left uncovered by the last spin must not hold this one back, so pending_ goes with
        // them.
        forgetNewCells();
        _backgroundChanged = false;
    } else {
        return active_ && handleSpin(msg);
    }
    return 1;
}

// A message whose extra condition fails counts as not handled. Without a win the covers come when
// the last reel stops; with one they wait for the bonus holder's START, after the wins have been
// seen.
bool StickyWildsFeature::handleSpin(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN) && shared().IsFreeRotating) {
        checkFeatureSymbols();
    } else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED); reel && !rules_.stopSound.empty()) {
        reelStop(*reel);
    } else if (msg.is(MessagesVO::CREATING_ANIMATION) && rules_.inWins != Rules::InWins::AsReported) {
        setFeaturedSymbols();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED) && isTransformationDue() && slotServer().GetWin() == 0) {
        transformateSymbols();
    } else if (msg.is(BonusGameHolderMessages::START) && isTransformationDue()) {
        clearWins();
        transformateSymbols();
    } else {
        return false;
    }
    return true;
}

void StickyWildsFeature::dispose() {
    held_.release(endSymbol());
    CCollectFeaturePopupHandler::dispose();
}

// The start and the end of a run

void StickyWildsFeature::startRun(const std::string& bonusId) {
    // The mask and the background serve every kind of free spins, while only the bonus of the
    // rules makes wilds stick.
    if (!rules_.mask.empty())
        held_.maskWith(rules_.mask);
    if (bonusId == rules_.bonusId)
        activate();
    if (!RunStart::isResumed() && RunStart::restoreRecord().exists())
        showChosenRun(toInt(toNumber(bonusId)));
    if (!rules_.backgroundPrefix.empty())
        showBackground(bonusId);
}

void StickyWildsFeature::activate() {
    active_ = true;
    if (RunStart::isResumed() || RunStart::restoreRecord().exists())
        restoreFreezedSymbols();
}

void StickyWildsFeature::showFreeRotationPopup(int bonusId) {
    // Guards the index into FREESPINS_COUNT below.
    if (bonusId < SpinChoices::BONUS_ID_OFFSET || bonusId >= SpinChoices::BONUS_ID_OFFSET + SpinChoices::COUNT)
        return;
    // Bonus 3 asks for frame 3 - 2 = 1.
    Clip* content = FreeSpinStartPopup::showVariant(startPopup_.open(), MC_FREESPINS_POPUP_CONTENT,
                                                    bonusId - BONUS_ID_FRAME_OFFSET);
    // The text shows what grantSpins returns, which need not be read from the table again.
    const int spins =
        FreeSpinStartPopup::grantSpins(SpinChoices::FREESPINS_COUNT[bonusId - SpinChoices::BONUS_ID_OFFSET]);
    startPopup_.showText(content, TXT_FREESPINS_COUNT, concat(spins));
    startPopup_.awaitStart(BTN_START_FREESPINS);
}

void StickyWildsFeature::showBackground(const std::string& bonusId) {
    const std::string background = concat(rules_.backgroundPrefix, bonusId);
    // The asset is tested first, so a missing one leaves the flag unset. Once the flag is set, a
    // repeated start before the next spin adds no second background. For bonus 3 the prefix
    // "featureBackground" gives "featureBackground3".
    if (hasAsset(background) && !std::exchange(_backgroundChanged, true))
        Add<CFreeRotationBG>(background);
}

void StickyWildsFeature::restoreFreezedSymbols() {
    const bool withWilds = RunStart::isResumed() || rules_.restoresWildsBeforeFirstSpin;
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int cell = 0; cell < countOf(wheel); ++cell) {
        const int symbol = wheel[cell];
        // With stickyFrom at 14 a 15 is held too; with stickyFrom at 0 and sticky at 14 it is not.
        const bool isSticky = rules_.stickyFrom > 0 ? symbol >= rules_.stickyFrom : symbol == rules_.sticky;
        if (isSticky || (withWilds && symbol == rules_.wild))
            restoreCell(cell);
    }
    // The restored cells have their covers already, so none may be left to transform. The movers
    // are still told, with an empty list of new cells.
    newCells_.clear();
    onCellsFound();
}

void StickyWildsFeature::restoreCell(int cell) {
    // The last frame shows the cover as it stands after playing, without the animation or a wait.
    if (Clip* cover = held_.cover(cell, MC_STICKY_WILD))
        cover->gotoAndStop(cover->totalFrames());
}

void StickyWildsFeature::endRun() {
    held_.release(endSymbol());
    forgetNewCells();
    held_.resetMovers();
    active_ = false;
}

void StickyWildsFeature::forgetNewCells() {
    newCells_.clear();
    pending_ = false;
}

// One spin

void StickyWildsFeature::checkFeatureSymbols() {
    newCells_ = held_.findLoose(rules_.wild);
    // Set before the reels stop, so that the next spin is held back from the reply on.
    // onTransformEnd clears it.
    pending_ = !newCells_.empty();
    if (!pending_)
        return;
    SendMessageExclude(CExtraFreeRotationMessages::PAUSE);
    onCellsFound();
}

void StickyWildsFeature::reelStop(int reel) const {
    // However many wilds the reel shows, the sound is started once.
    if (ArrayUtils::contains(CSlots::windowOf(slotServer().GetWheel(), reel), rules_.wild))
        sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, rules_.stopSound);
}

void StickyWildsFeature::setFeaturedSymbols() {
    switch (rules_.inWins) {
    case Rules::InWins::WildWithNewCells: {
        // In the order of the cells, whichever of the two they are.
        std::vector<int> cells = held_.cells();
        // Held cells 1 and 8 with a new cell 4 go out as 1, 4, 8.
        cells.insert(cells.end(), newCells_.begin(), newCells_.end());
        std::ranges::sort(cells);
        showInWins(cells, rules_.wild);
        break;
    }
    case Rules::InWins::Sticky: showInWins(held_.cells(), rules_.sticky); break;
    case Rules::InWins::LeftOut: leaveOutOfWins(); break;
    case Rules::InWins::AsReported: break;
    }
}

void StickyWildsFeature::writeSymbol(int cell, int symbol) {
    // A cell past the end is ignored. Only the upper bound is tested, so the cell must not be
    // negative.
    if (std::vector<int>& wheel = slotServer().GetWheel(); cell < countOf(wheel))
        wheel[cell] = symbol;
}

void StickyWildsFeature::showInWins(const std::vector<int>& cells, int symbol) {
    for (const int cell : cells) {
        // The server's list and the reels change together, so that both give the win display the
        // same symbol.
        writeSymbol(cell, symbol);
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, symbol});
    }
}

void StickyWildsFeature::leaveOutOfWins() const {
    if (!shared().IsFreeRotating || !(slotServer().GetWin() > 0))
        return;
    // Positions count rows from 1, and 0 means no symbol on that reel. With a height of 3, row 1
    // on reel 2 is cell 2 * 3 + 1 - 1 = 6. Writing 0 through the reference takes the held cell out
    // of the win.
    for (WinEntry& win : slotServer().GetWinPosition())
        for (int reel = 0; reel < countOf(win.Positions); ++reel)
            if (int& row = win.Positions[reel]; row > 0 && held_.holds(reel * CSlots::Height() + row - 1))
                row = 0;
}

bool StickyWildsFeature::isTransformationDue() const {
    // transformateSymbols empties the list, so a spin's new wilds are due only once.
    return hasNewCells() && (shared().IsFreeRotating || !rules_.needsFreeSpinsRunning);
}

void StickyWildsFeature::clearWins() {
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
}

/// The first new cell sets the pace. Play resumes only after all are covered, since that may start the next spin.
void StickyWildsFeature::transformateSymbols() {
    // Taken out before any cover plays, so that a message arriving meanwhile does not find the
    // same cells due again.
    const std::vector<int> cells = std::exchange(newCells_, {});
    bool waits = false;
    for (const int cell : cells) {
        Clip* cover = coverNewCell(cell);
        if (cover == nullptr)
            continue;
        const bool isFirst = cell == cells.front();
        playCover(*cover, [this, isFirst] {
            if (isFirst)
                onTransformEnd();
        });
        waits |= isFirst;
    }
    if (rules_.soundsOnce)
        playTransformSound();
    // Without a clip on the first cell no callback would end the wait. For cells 4 and 7 with a
    // clip only on 7, that one plays but play resumes at once.
    if (!waits)
        onTransformEnd();
}

void StickyWildsFeature::playCover(Clip& cover, Callback onEnd) {
    cover.playOnce(this, std::move(onEnd));
    // A cover without the label plays silently here.
    if (rules_.soundsAtLabel && cover.hasLabel(LABEL_SOUND))
        cover.onFrame(LABEL_SOUND, this, playTransformSound);
}

void StickyWildsFeature::onTransformEnd() {
    // Cleared first, because resumePlay may start the next spin, and START_SPIN_IF_READY is
    // answered from this flag.
    pending_ = false;
    resumePlay();
}

void StickyWildsFeature::resumePlay() {
    // The free spins may have stopped while the covers played; the bonus holder then gets its
    // START in place of a further spin.
    if (rules_.needsFreeSpinsRunning && !shared().IsFreeRotating) {
        SendMessageExclude(BonusGameHolderMessages::START);
        return;
    }
    // Undoes the PAUSE of checkFeatureSymbols before the next spin is asked for.
    SendMessageExclude(CExtraFreeRotationMessages::UNPAUSE);
    SendMessageExclude(CExtraFreeRotationMessages::READY_TO_SPIN);
}

} // namespace solvenna::engine
