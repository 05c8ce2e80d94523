/*
 * Turns the extra scatters of a free spin into counts that fly to the spins-left counter, and
 * holds the free spins back meanwhile. GOT_SPIN collects the cells and pauses the run. The end of
 * the spin or the start of the bonus holder then calls showCounts, and from there animation
 * callbacks lead through flyCounts, fly and burst to finish, which lets the run go on. While
 * _needToChangeSymbols is set, counts are still due, and the message handlers answer by it; clear
 * resets it together with the rest of the spin's state.
 */
#include "engine/games/features/juvrenne/JuvrenneAdditionalSpinsFeature.h"

#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/FlightPath.h"
#include "engine/games/blocks/SymbolReveal.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

} // namespace

JuvrenneAdditionalSpinsFeature::JuvrenneAdditionalSpinsFeature(const FeatureContext& context)
    : _animationsLayer(placeNew<Container>(this, context.reelsView)),
      _addAnimationsLayer(add<Container>()),
      _symbolPositions(context.reelsView.symbolsPositions()),
      reelsView_(context.reelsView) {}

int JuvrenneAdditionalSpinsFeature::ProcessMessage(const Envelope& msg) {
    using Hold = CCollectFeaturePopupHandlerMessages;
    // This message is a question: a value other than 0 asks the sender to wait for the counts.
    if (msg.is(Hold::UPDATE_AND_CHECK_PAUSE))
        return _needToChangeSymbols ? Hold::HOLD_FOR_ANIMATION : 0;
    // The counts show the added spins, and the run goes on when they have landed.
    if (msg.is(FreeSpins::MANUAL_SHOW_MORE_SPINS))
        return _needToChangeSymbols ? 1 : 0;

    if (msg.is(FreeSpins::INITIATED)) {
        // The field is held weakly and may never be handed over, so targetPoint checks it before
        // each use.
        SendMessageExclude(FreeSpins::GET_TEXFIELD, {std::string(SPINS_LEFT_TEXT), [this](TextField* field) {
                                                         if (field)
                                                             _winTextfield = *field;
                                                     }});
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        ToTop();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        if (shared().IsFreeRotating)
            collectScatters();
        if (_needToChangeSymbols)
            SendMessageExclude(FreeSpins::PAUSE);
    } else if (msg.is(SymbolReveal::ENDED)) {
        // The reveal let the run go on, and the counts are still to fly.
        if (_needToChangeSymbols && shared().IsFreeRotating)
            SendMessageExclude(FreeSpins::PAUSE);
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // A new spin drops whatever the last one left, including counts still on their way.
        clear();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        // With a reveal still playing, the reveal's own end of the spin comes back here.
        if (_needToChangeSymbols && shared().IsFreeRotating && !Checker::isWin() &&
            SendMessageExclude(SymbolReveal::IS_ACTIVE) == 0)
            showCounts();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // END_SLOTS passes over spins with a win, so their counts start here, after the win
        // animation and the lines have been taken away.
        if (_needToChangeSymbols && shared().IsFreeRotating) {
            SendMessageExclude(CWinAnimationMessages::DESTROY);
            SendMessageExclude(CLinesMessages::HIDE_LINES);
            SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
            showCounts();
        }
    } else {
        return 0;
    }
    return 1;
}

void JuvrenneAdditionalSpinsFeature::collectScatters() {
    clear();
    // Keeps the ids of this spin, from which showCounts later takes the number of spins and the
    // changed symbols.
    _wheels = serverInterface().GetWheel();
    // Stopping at the shorter list makes each collected cell a valid index into both the ids and
    // the positions, which the later steps rely on.
    for (int cell = 0; cell < std::min(countOf(_wheels), countOf(_symbolPositions)); ++cell)
        if (_wheels[cell] >= EXTRA_SCATTER_FIRST_SYMBOL)
            _symbolsToChangeIdx.push_back(cell);
    _needToChangeSymbols = !_symbolsToChangeIdx.empty();
}

void JuvrenneAdditionalSpinsFeature::showCounts() {
    // A spin's end may be announced twice.
    if (std::exchange(isShowing_, true))
        return;
    // Only the first count leads on to flyCounts, so the flight starts once however many cells
    // there are. The others merely remove themselves at their end.
    Ref<Clip> first;
    for (const int cell : _symbolsToChangeIdx) {
        Clip* count = findSpareAsset(MC_FEATURE_SYMBOL_ADDITIONAL_SPINS);
        if (!count)
            continue;
        // The number of spins is also the frame to show: id 21 gives 21 % 21 + 1 = 1, and id 23
        // gives 3.
        const int spins = spinsOf(_wheels[static_cast<std::size_t>(cell)]);
        for (const std::string_view name : {MC_SPINS_COUNT, MC_SPINS_TEXT})
            if (Clip* digits = count->find<Clip>(name))
                digits->gotoAndStop(spins);
        count->setPosition(_symbolPositions[static_cast<std::size_t>(cell)]);
        _addedAnimations.emplace_back(place(this, *_animationsLayer, *count));
        count->gotoAndPlay(1);
        if (!first)
            first = count;
        else
            MovieClipPlayer::onLastFrame(this, *count, [count] { count->removeFromParent(); });
    }
    // With no count to show, the counts fly at once.
    MovieClipPlayer::onLastFrame(this, first, [this, first] {
        if (first)
            first->removeFromParent();
        flyCounts();
    });
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, CSoundsList::FEATURE_ANIM_ADDITIONAL);
    // An id of 22 becomes 25 on the reels, while _wheels keeps 22.
    for (const int cell : _symbolsToChangeIdx)
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL,
                           {cell, _wheels[static_cast<std::size_t>(cell)] + EXTRA_SCATTER_OFFSET});
}

void JuvrenneAdditionalSpinsFeature::flyCounts() {
    bool any = false;
    for (const int cell : _symbolsToChangeIdx) {
        Clip* count = findSpareAsset(MC_FEATURE_ADDITIONAL_SPINS_ANIMATION);
        if (!count)
            continue;
        any = true;
        count->setPosition(cellPoint(cell, *_addAnimationsLayer));
        count->gotoAndPlay(LABEL_INTRO);
        // The intro plays over the cell, and the flight begins when the clip reaches its loop.
        MovieClipPlayer::onFrameLabel(this, *count, LABEL_LOOP, [this, count] { fly(*count); });
        _addedAnimations.emplace_back(place(this, *_addAnimationsLayer, *count));
    }
    // With nothing in flight no burst would ever call finish, and the free spins would stay
    // paused.
    if (!any)
        MovieClipPlayer::onLastFrame(this, nullptr, [this] { finish(); });
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, CSoundsList::ADD_FLASH);
}

void JuvrenneAdditionalSpinsFeature::fly(Clip& count) {
    FlightPath(count.position(), targetPoint())
        .fly(this, count, ADDITIONAL_SPINS_ANIMATION_DURATION,
             [this, &count] { burst(count, !std::exchange(hasLanded_, true)); },
             {.ease = Ease::QuadOut, .stepsFrames = false});
}

void JuvrenneAdditionalSpinsFeature::burst(Clip& count, bool isFirst) {
    count.gotoAndPlay(LABEL_BOOM);
    // Later bursts only play out. If each of them went on to finish, the free spins would be told
    // to continue more than once.
    if (!isFirst) {
        MovieClipPlayer::onLastFrame(this, count, {});
        return;
    }
    // The clip passes this label without stopping, since finish waits for its last frame.
    MovieClipPlayer::onFrameLabel(this, count, LABEL_UPDATE,
                                  [this] { SendMessageExclude(FreeSpins::SET_FREE_SPIN_COUNT); }, {.stop = false});
    MovieClipPlayer::onLastFrame(this, count, [this] { finish(); });
}

void JuvrenneAdditionalSpinsFeature::finish() {
    // Must come before the messages: while _needToChangeSymbols is set, this feature still answers
    // that the run has to wait.
    clear();
    SendMessageExclude(FreeSpins::UNPAUSE);
    SendMessageExclude(FreeSpins::READY_TO_SPIN);
}

/// The middle of the counter's text, where it has one; else where the counts flew last.
Point JuvrenneAdditionalSpinsFeature::targetPoint() {
    if (_winTextfield && !_winTextfield->text().empty()) {
        const int last = static_cast<int>(_winTextfield->text().size()) - 1;
        const std::optional<Rect> head = _winTextfield->characterBox(0);
        const std::optional<Rect> tail = _winTextfield->characterBox(last);
        if (head && tail) {
            // Spans the first to the last character: with the first starting at 10 and the last
            // ending at 34, the middle is 10 + 24 / 2 = 22.
            const Point middle{head->x + (tail->right() - head->x) / 2, head->y + head->height / 2};
            const Point local = globalToLocal(_winTextfield->localToGlobal(middle));
            // Stored in the member so that a later flight can fall back on it. A middle at (400,
            // 300) gives (328, 244).
            TARGET_POINT = {local.x - TARGET_POINT_OFFSET.x, local.y - TARGET_POINT_OFFSET.y};
        }
    }
    return TARGET_POINT;
}

Point JuvrenneAdditionalSpinsFeature::cellPoint(int cell, const Container& into) const {
    // Symbol positions are in the coordinates of the reels, so they go through global ones to
    // reach the layer in which the counts fly.
    return into.globalToLocal(reelsView_->localToGlobal(_symbolPositions[static_cast<std::size_t>(cell)]));
}

void JuvrenneAdditionalSpinsFeature::clear() {
    // The list taken out here keeps the clips alive until the loop ends, which matters because
    // finish gets here from a clip's own callback. Cancelling the callbacks keeps an old count
    // from acting on the next spin.
    for (const Ref<Clip>& clip : std::exchange(_addedAnimations, {})) {
        clip->cancelCallbacks(this);
        clip->stop();
        clip->removeFromParent();
    }
    _animationsLayer->removeAllChildren();
    _addAnimationsLayer->removeAllChildren();
    _symbolsToChangeIdx.clear();
    // Resetting isShowing_ and hasLanded_ lets the next spin show its counts and have a first
    // landing of its own.
    _needToChangeSymbols = isShowing_ = hasLanded_ = false;
}

} // namespace solvenna::engine
