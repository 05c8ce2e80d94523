/*
 * Runs the free spins of the active symbols from messages. The start message decodes the bonus
 * mask into symbols, their cells and a spin count; the later INITIATED message uses these to frame
 * the cells on the web build and then open the pop-up, so the two must arrive in that order. Wild
 * reels are framed as they stop outside free spins. The frames share one list, which the next spin
 * or the pop-up empties. The rules object supplies what differs between the games.
 */
#include "engine/games/features/freespincounts/ElementSpins.h"

#include "engine/basecore/CDelay.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameParams.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

enum Delay { POPUP_DELAY = 1 };

/// The run has been won on the reels and not yet begun.
bool isFresh() {
    // A run whose last step is 2 or more counts as under way, so it is not presented again.
    return slotServer().lastStep <= 1;
}

} // namespace

ElementSpins::ElementSpins(const FeatureContext& context, const ElementRules& rules)
    : rules_(rules),
      reels_(context.reelsView),
      cellPositions_(context.reelsView.symbolsPositions()),
      layer_(context.layer) {}

bool ElementSpins::isFreshOwnRun() {
    return slotServer().GetBonusId() == BONUS_ID && isFresh();
}

// An empty result means that the message was no query. A plain 0 would not do, since 0 is itself a
// valid answer to the win-sound query.
std::optional<int> ElementSpins::answer(const Envelope& msg) const {
    if (msg.is(rules_.isNotPlayWin))
        return isFreshOwnRun() ? 1 : 0;
    if (msg.is(rules_.isLive))
        return 1;
    return std::nullopt;
}

int ElementSpins::ProcessMessage(const Envelope& msg) {
    if (const std::optional<int> answered = answer(msg))
        return *answered;
    if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        if (!shared().IsFreeRotating) {
            frameWildReel(*reel);
            wildFramesAdded_ = true;
        }
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (slotServer().GetBonusId() == BONUS_ID)
            readActiveSymbols();
        else
            setFreeSpinCounts(FREE_SPINS_COUNT);
    } else if (msg.is(CExtraFreeRotationMessages::INITIATED)) {
        if (isFreshOwnRun())
            presentRun();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        wildFramesAdded_ = false;
        remove();
        removeFrames();
    } else if (msg.isAnyOf(SlotReelsMessages::HIDE_SLOTS, SlotReelsMessages::SHOW_SLOTS)) {
        showFrames(msg.is(SlotReelsMessages::SHOW_SLOTS));
    } else {
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    }
    return 1;
}

// Frames

void ElementSpins::frameWildReel(int reel) {
    const std::vector<int>& wheel = slotServer().GetWheel();
    // Cells are stored reel by reel: with three rows, reel 2 covers cells 6 to 8. A wheel too
    // short for the reel counts as not wild.
    const int first = reel * CSlots::Height();
    for (int cell = first; cell < first + CSlots::Height(); ++cell)
        if (!hasIndex(wheel, cell) || wheel[cell] != SYMBOL_WILD)
            return;
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_WILD_FRAME);
    // Reels count from 0 here but from 1 in getReelPos.
    addFrame(WILD_FRAME_CLASS_NAME, reels_.getReelPos(reel + 1));
}

void ElementSpins::frameEveryWildReel() {
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        frameWildReel(reel);
}

void ElementSpins::addFrame(std::string_view name, Point position) {
    // Frames of one name may show at once, so each is an instance of its own.
    const Ref<Clip> frame = asset(name).newInstance();
    frame->setPosition(position);
    place(this, *layer_, frame);
    frames_.push_back(frame);
    frame->playOnce(this, [&shown = *frame] { shown.loop(FRAME_LOOP, shown.totalFrames()); });
}

void ElementSpins::removeFrames() {
    for (const Ref<Clip>& frame : std::exchange(frames_, {})) {
        // Cancelled first, so that a frame taken away during its first play does not start looping
        // afterwards.
        frame->cancelCallbacks(this);
        frame->removeFromParent();
    }
}

void ElementSpins::showFrames(bool shown) {
    for (const Ref<Clip>& frame : frames_)
        frame->setVisible(shown);
}

// The start of the run

void ElementSpins::readActiveSymbols() {
    // Each run names its own symbols: what an earlier one chose is not shown again.
    active_.clear();
    activeCells_.clear();
    // Bit n stands for FEATURE_SYMBOL[n]. Options of "5" set bits 0 and 2, so symbols 2 and 4
    // become active, the strips swap 2 with 14 and 4 with 16, and a fresh run gets 10 spins.
    const int mask = toInt(toNumber(slotServer().GetBonusOptions()));
    const std::vector<int>& wheel = slotServer().GetWheel();
    for (int bit = 0; bit < countOf(FEATURE_SYMBOL); ++bit) {
        if ((mask & (1 << bit)) == 0)
            continue;
        const int symbol = FEATURE_SYMBOL[bit];
        active_.push_back(symbol);
        strips_.swap(symbol, symbol + FEATURE_SYMBOLS_DIV);
        for (int cell = 0; cell < countOf(wheel); ++cell)
            if (wheel[cell] == symbol)
                activeCells_.push_back(cell);
    }
    // Must follow the reading of the mask above, which this erases.
    if (rules_.clearsBonusOptions)
        slotServer().SetBonusOptions("");
    setFreeSpinCounts(isFresh() && active_.size() >= 2 ? BONUS_FREE_SPINS_COUNT : FREE_SPINS_COUNT);
}

void ElementSpins::setFreeSpinCounts(int spins) {
    // The free-spin mode counts the run from these, after this message.
    shared().Game->Params.FreeSpinCount = {spins, spins, spins};
}

void ElementSpins::presentRun() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    if (!shared().isWeb())
        return showElementsPopup();
    // Reels that stopped outside free spins have already been checked and framed, and the flag
    // keeps them from getting a second frame. It is still false when no such stop has come since
    // the last START_SLOTS.
    if (!wildFramesAdded_) {
        frameEveryWildReel();
        wildFramesAdded_ = true;
    }
    for (const int cell : activeCells_)
        addFrame(SYMBOL_FRAME_CLASS_NAME, at(cellPositions_, cell, "the cells of the reels"));
    updater().add<CDelay>(POPUP_DELAY, TIME_BEFORE_POPUP, [this] { showElementsPopup(); });
}

void ElementSpins::showElementsPopup() {
    removeFrames();
    showPopup();
    if (rules_.popupIgnoresPointer)
        _popup->setInputEnabled(false);
    Clip& popup = _popup->GetPopupSprite();
    popup.gotoAndPlay(1);
    // A run of no symbol shows the art of one.
    Clip& symbols = popup.child<Clip>(MC_POPUP);
    symbols.gotoAndStop(std::max(1, countOf(active_)));
    // Symbol ids start at 2 and the art's frames at 1, so symbol 4 shows frame 3.
    for (int place = 1; place <= countOf(active_); ++place)
        symbols.child<Clip>(concat(MC_POPUP_SYMBOL, place)).gotoAndStop(active_[place - 1] - 1);
    popup.onLastFrame(this, [this] { handOver(); });
}

// The HUD was disabled by presentRun. Without a start button it is restored at once; with one it
// stays disabled until the press moves it to the free-spin state.
void ElementSpins::handOver() {
    DisplayObject* start = rules_.startButton.empty() ? nullptr : _popup->GetPopupSprite().find(rules_.startButton);
    if (start == nullptr) {
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
        return;
    }
    start->onClick(*_popup, [this] { SendMessageToAll(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN); });
}

} // namespace solvenna::engine
