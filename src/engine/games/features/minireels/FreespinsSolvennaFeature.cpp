/*
 * Turns scatters that land into a queue of little slots, and their results into a free spin count.
 * The reply resets the count and stores the wheel; a stopping reel may then start a looping clip,
 * whose outcome is drawn and counted at once. The last reel's stop sets off runQueue, stopMiniReel
 * and endMiniReel, which follow one another through clip callbacks until miniReels_ is empty.
 * After that the spin ends, or the pop-up comes if the bonus was won outside free spins.
 */
#include "engine/games/features/minireels/FreespinsSolvennaFeature.h"

#include "engine/basecore/CDelay.h"
#include "engine/basecore/MovieClipPlayer.h"
#include "engine/basecore/sound/CSoundChannel.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

enum Delay { POPUP_DELAY = 1 };

/// Symbols 1 and 13 are of kind 0, and 14 to 16 of kinds 1 to 3.
constexpr int NO_TYPE = -1;
// The index is the symbol's id, 0 to 18, so symbol 15 reads 2.
constexpr int PARAMS_BY_SCATTER[] = {NO_TYPE, 0,       NO_TYPE, NO_TYPE, NO_TYPE, NO_TYPE, NO_TYPE,
                                     NO_TYPE, NO_TYPE, NO_TYPE, NO_TYPE, NO_TYPE, NO_TYPE, 0,
                                     1,       2,       3,       NO_TYPE, NO_TYPE};

/// The little slots turn only from the first three reels on.
constexpr int FIRST_REELS = 3;

} // namespace

std::optional<int> FreespinsSolvennaFeature::scatterTypeOf(int symbol) {
    // The range is tested first, so an id beyond the table counts as no scatter instead of reading
    // past its end.
    if (!hasIndex(PARAMS_BY_SCATTER, symbol) || PARAMS_BY_SCATTER[symbol] == NO_TYPE)
        return std::nullopt;
    return PARAMS_BY_SCATTER[symbol];
}

const std::vector<FreespinsSolvennaFeature::Outcome>& FreespinsSolvennaFeature::outcomesOf(int type) {
    // The row is the kind that scatterTypeOf returns: symbol 15 is kind 2, which adds 5 spins,
    // leaves symbol 23 and shows face 2 on all three reels. Outcomes of one kind must share one
    // count, since startRun reads just the first.
    static const std::vector<std::vector<Outcome>> PARAMS{
        {{0, 19, {1, 2, 3}}, {0, 20, {2, 3, 1}}, {0, 21, {3, 1, 2}}},
        {{3, 22, {1, 1, 1}}},
        {{5, 23, {2, 2, 2}}},
        {{10, 24, {3, 3, 3}}},
    };
    return at(PARAMS, type, "the kinds of scatter");
}

FreespinsSolvennaFeature::FreespinsSolvennaFeature(const FeatureContext& context)
    : positions_(context.reelsView.symbolsPositions()), layer_(placeNew<Container>(this, *context.layer)) {}

int FreespinsSolvennaFeature::ProcessMessage(const Envelope& msg) {
    // The layer holds a clip from startMiniReel to endMiniReel, so a child in it means that a
    // little slot has yet to finish.
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return layer_->numChildren() > 0 ? HOLD_FOR_ANIMATION : 0;
    if (msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS))
        return 1;

    if (msg.is(MessagesVO::START_SLOTS)) {
        remove();
        scatterAdded_ = false;
        pause_.release();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        // This must happen before the first reel stops, because startMiniReel adds to the number.
        FreeSpins::state().FreeSpinNumber = COUNT_FREESPINS_BASE;
        wheel_ = serverInterface().GetWheel();
    } else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        checkReel(*reel);
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        runQueue();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (serverInterface().lastStep < 2 && serverInterface().GetBonusId() == BONUS_ID)
            startRun();
    } else {
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    }
    return 1;
}

/// One scatter a reel, the topmost; a later reel counts only once one of the first three has a scatter.
void FreespinsSolvennaFeature::checkReel(int reel) {
    for (int row = 0; row < CSlots::Height(); ++row) {
        // The wheel lists reel after reel, top row first: with three rows, reel 2 and row 1 give
        // cell 7.
        const int cell = reel * CSlots::Height() + row;
        if (!hasIndex(wheel_, cell))
            return;
        if (const std::optional<int> type = scatterTypeOf(wheel_[static_cast<std::size_t>(cell)])) {
            if (reel < FIRST_REELS || scatterAdded_)
                startMiniReel(cell, *type);
            // The first scatter ends the search even when it may not start a little slot, so one
            // further down never takes its place.
            return;
        }
    }
}

void FreespinsSolvennaFeature::startMiniReel(int cell, int type) {
    scatterAdded_ = true;
    // The loop follows a start that plays; a game without the start sound has no loop either.
    if (CSoundChannel* loopStart = sounds().PlayInGroup2(CSoundsList::GROUP_FEATURE, CSoundsList::LOOP_START))
        loopStart->AddOnEndFunc(this, [this] {
            // Several start sounds can end in one spin; the flag lets just the first of them begin
            // the loop, until runQueue clears it.
            if (!loopSound_)
                loopSound_ = sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, CSoundsList::LOOP_AMBIENT, true);
        });
    const Outcome outcome = runtime().random().pick(outcomesOf(type));
    FreeSpins::state().FreeSpinNumber += outcome.count;
    Clip* clip = findSpareAsset(MC_ANIMATION_SYMBOL);
    if (!clip) {
        logLine(concat("FreespinsSolvennaFeature can not find resource: ", MC_ANIMATION_SYMBOL));
        return;
    }
    clip->setPosition(at(positions_, cell, "the cells of the reels"));
    place(this, *layer_, *clip);
    // The clip circles between the two loop labels until runQueue cancels that run.
    clip->playFromTo(1, LABEL_LOOP_END, this, [clip] { clip->loop(LABEL_LOOP_START, LABEL_LOOP_END); });
    miniReels_.push_back({clip, outcome, cell});
}

void FreespinsSolvennaFeature::runQueue() {
    if (!miniReels_.empty()) {
        // The spin's end waits for the little slots, and so does a free spin asked for meanwhile.
        pause_.hold();
        // The front entry stays queued while it plays, since both callbacks read it there;
        // endMiniReel erases it and calls back here for the next.
        Clip& first = *miniReels_.front().clip;
        first.cancelRun();
        first.play();
        // Without a stop at this label the clip runs on to its last frame, which is where
        // stopMiniReel waits for it.
        MovieClipPlayer::onFrameLabel(this, first, LABEL_INIT, [this] { stopMiniReel(); }, {.stop = false});
        return;
    }
    pause_.release();
    loopSound_ = false;
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    if (serverInterface().GetBonusId() != BONUS_ID)
        return void(SendMessageExclude(MessagesVO::END_SLOTS));
    if (!shared().IsFreeRotating) {
        updater().add<CDelay>(POPUP_DELAY, DELAY_SHOW_POPUP, [this] { showCountPopup(); });
        return;
    }
    serverInterface().ResetBonus();
    serverInterface().SetBonusPosition({});
    SendMessageExclude(FreeSpins::MANUAL_SHOW_MORE_SPINS);
    SendMessageExclude(MessagesVO::END_SLOTS);
}

void FreespinsSolvennaFeature::stopMiniReel() {
    const MiniReel& miniReel = miniReels_.front();
    Clip& clip = *miniReel.clip;
    const bool adds = miniReel.outcome.count > 0;
    clip.child<TextField>(concat(MC_TEXT, 0, ".", TXT_CAPTION))
        .setText(adds ? concat("+", miniReel.outcome.count) : "");
    clip.child<TextField>(concat(MC_TEXT, 1, ".", TXT_CAPTION)).setText(adds ? std::string(CAPTION_SPINS) : "");
    for (int reel = 0; reel < COUNT_MINI_REELS; ++reel)
        clip.child<Clip>(concat(MC_REEL, reel)).gotoAndStop(miniReel.outcome.frames[static_cast<std::size_t>(reel)]);
    MovieClipPlayer::onLastFrame(this, clip, [this] { endMiniReel(); });
}

void FreespinsSolvennaFeature::endMiniReel() {
    // Taken by value, because the erase below would leave a reference to the front entry dangling.
    const MiniReel ended = miniReels_.front();
    miniReels_.erase(miniReels_.begin());
    SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {ended.cell, ended.outcome.symbol});
    ended.clip->removeFromParent();
    runQueue();
    // Played after runQueue, which stops this whole sound group once the queue is empty and would
    // cut the sound off.
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, CSoundsList::LOOP_END);
}

void FreespinsSolvennaFeature::showCountPopup() {
    showPopup(true);
    // Outcomes of 3 and 10 make the number 18, and the pop-up shows 13.
    _popup->GetPopupSprite().child<TextField>(TXT_COUNT).setText(
        concat(FreeSpins::state().FreeSpinNumber - COUNT_FREESPINS_BASE));
    SendMessageExclude(BonusGameHolderMessages::START);
}

/// After a reconnect the count is made again from every scatter on the reels.
void FreespinsSolvennaFeature::startRun() {
    FreeSpins::state().FreeSpinsFromBonus = true;
    if (!RunStart::restoreRecord().exists())
        return;
    int spins = COUNT_FREESPINS_BASE;
    // Symbols 14 and 16 on the wheel give 5 + 3 + 10 = 18 spins. No draw is needed, as the
    // outcomes of a kind agree in their count.
    for (const int symbol : serverInterface().GetWheel())
        if (const std::optional<int> type = scatterTypeOf(symbol))
            spins += outcomesOf(*type).front().count;
    FreeSpins::state().FreeSpinNumber = spins;
    showCountPopup();
}

} // namespace solvenna::engine
