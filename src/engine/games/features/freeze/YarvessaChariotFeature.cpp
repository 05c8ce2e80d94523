/*
 * Turns a reply that holds chariot pairs into a queue of clips that run one after another.
 * ProcessMessage is the way in: GOT_SPIN copies the symbols and fills the two position lists,
 * LAST_REEL_STOPED starts the queue, and each clip's end starts the next until finishChariots
 * sends the final symbols and resumes the end of the spin. START_SLOTS drops whatever the previous
 * spin left. Cells are numbered down each reel, so a cell is its reel times the height plus its
 * row, and adding the height moves one reel on in the same row.
 */
#include "engine/games/features/freeze/YarvessaChariotFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/SpinRelease.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/movie/Clip.h"

namespace solvenna::engine {

namespace {

using Pause = CCollectFeaturePopupHandlerMessages;
using FreeSpins = CExtraFreeRotationMessages;

} // namespace

YarvessaChariotFeature::YarvessaChariotFeature(const FeatureContext& context)
    : reelsView_(context.reelsView), _animationLayer(context.layer) {}

void YarvessaChariotFeature::init() {
    _symbolsPositions = reelsView_.symbolsPositions();
    reset();
}

int YarvessaChariotFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return _chariotPositions.empty() ? 0 : 1;
    if (msg.is(Pause::UPDATE_AND_CHECK_PAUSE))
        return _chariotPositions.empty() ? 0 : Pause::HOLD_FOR_ANIMATION;
    if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY))
        return _animationIsRunning ? 1 : 0;

    if (msg.is(MessagesVO::START_SLOTS)) {
        shared().isCantStartBigWin = false;
        // The old clip goes together with its callbacks, so its end can't start a chariot or
        // change symbols in the new spin.
        removeChariot();
        reset();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        if (shared().IsFreeRotating && FreeSpins::state().Count > 0) {
            SendMessageExclude(FreeSpins::UNPAUSE);
            SendMessageExclude(FreeSpins::READY_TO_SPIN);
        }
    } else {
        return handleSpin(msg);
    }
    return 1;
}

int YarvessaChariotFeature::handleSpin(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        _wheel = slotServer().GetWheel();
        findChariots();
        if (!_chariotPositions.empty()) {
            if (shared().IsFreeRotating)
                SendMessageExclude(FreeSpins::PAUSE);
            shared().isCantStartBigWin = true;
        }
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        // This asks for a pair, not for a queued chariot. A pair on the last two reels queues
        // nothing, yet it still goes through the end step, which changes the symbols at once.
        if (hasChariot())
            playChariotAnimation();
    } else {
        return 0;
    }
    return 1;
}

// Finding the chariots

/// The cell holds `first` and the same row of the next reel `second`.
bool YarvessaChariotFeature::isPair(int cell, int first, int second) const {
    const int next = cell + CSlots::Height();
    // With a height of 3, cell 4 is reel 1, row 1, and its neighbour is cell 7. The lower bound
    // turns away the -1 that firstOf gives for a missing symbol, the upper one a cell on the last
    // reel.
    return cell >= 0 && next < countOf(_wheel) && _wheel[cell] == first && _wheel[next] == second;
}

/// The first chariot wild has its horse beside it, or else the first horse wild has its chariot wild.
bool YarvessaChariotFeature::hasChariot() const {
    const auto firstOf = [this](int symbol) {
        const auto found = std::ranges::find(_wheel, symbol);
        return found == _wheel.end() ? -1 : static_cast<int>(found - _wheel.begin());
    };
    return isPair(firstOf(ID_CHARIOT_WILD), ID_CHARIOT_WILD, ID_HORSE_WILD) ||
           isPair(firstOf(ID_HORSE_WILD), ID_HORSE_WILD, ID_CHARIOT_WILD);
}

void YarvessaChariotFeature::findChariots() {
    if (!hasChariot())
        return;
    const int height = CSlots::Height();
    // With a height of 3 and a row 0 that reads 14, 15, 14, 9, cell 0 starts nothing because cell
    // 6 repeats its 14, while cell 3 does, as its 15, 14 is followed by 9. An alternating stretch
    // thus gives only its last pair, and none if it reaches the last reel.
    const auto startsRun = [&](int cell, int first, int second) {
        const int after = cell + 2 * height;
        return isPair(cell, first, second) && after < countOf(_wheel) && _wheel[after] != first;
    };
    for (int cell = 0; cell < countOf(_wheel); ++cell) {
        const int symbol = _wheel[cell];
        if (symbol <= IDS_TO_CHANGE)
            continue;
        // A wild that starts no run goes into neither list, so the change positions hold only ids
        // from 16 up.
        if (startsRun(cell, ID_CHARIOT_WILD, ID_HORSE_WILD) || startsRun(cell, ID_HORSE_WILD, ID_CHARIOT_WILD))
            _chariotPositions.push_back(cell);
        else if (symbol != ID_CHARIOT_WILD && symbol != ID_HORSE_WILD)
            _changePositions.push_back(cell);
    }
}

// Running them

/// One chariot at a time, in cell order; the end step follows the last.
void YarvessaChariotFeature::playChariotAnimation() {
    if (_chariotPositions.empty())
        return finishChariots();
    _animationIsRunning = true;
    // The cell leaves the queue before its clip plays, so the chain gets shorter with each call,
    // also when a clip is missing, and ends in finishChariots. With a height of 3, cell 4 gives
    // reel 1 and row 1, and so the clip ChariotAnimationOnReel_1.
    const int cell = _chariotPositions.front();
    _chariotPositions.erase(_chariotPositions.begin());
    _featureReel = cell / CSlots::Height();
    _featureRow = cell % CSlots::Height();
    const std::string name = concat(MC_CHARIOT_ANIMATION_PREFIX, _featureReel);
    Clip* chariot = findAsset(name);
    if (chariot == nullptr) {
        // Play goes on without it: the row's symbols change at once.
        logLine(concat(typeName(typeid(*this)), " can not find resource: ", name));
        return onCompleteChariotAnimation();
    }
    _mcChariotAnimation = *chariot;
    place(this, *_animationLayer, *chariot).setPosition(_symbolsPositions.at(cell));
    watchChanges(*chariot);
    chariot->playOnce(this, [this] {
        // The clip is removed first because the completion step may store the next chariot in the
        // same member, and a later removal would take that one down.
        removeChariot();
        onCompleteChariotAnimation();
    });
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, SOUND_CHARIOT);
}

void YarvessaChariotFeature::watchChanges(Clip& chariot) {
    for (const FrameLabel& label : chariot.labels())
        if (label.name.find(LABEL_MC_REEL) != std::string::npos)
            chariot.onFrame(label.frame, this, [this, &chariot, name = label.name] { onReelFrame(chariot, name); });
}

/// The cell of that reel in the chariot's row turns if it changes, and else its turning is hidden.
void YarvessaChariotFeature::onReelFrame(Clip& chariot, const std::string& label) {
    Clip& turning = chariot.child<Clip>(label);
    // One character is read, so reels 0 to 9 can be named: "mcReel3" in row 1 with a height of 3
    // means cell 10. A label that ends right after the prefix gives reel -1 and a negative cell,
    // which is never in the list, so its child is hidden.
    const std::size_t at = label.find(LABEL_MC_REEL) + LABEL_MC_REEL.size();
    const int reel = at < label.size() ? label[at] - '0' : -1;
    if (ArrayUtils::contains(_changePositions, reel * CSlots::Height() + _featureRow)) {
        turning.setVisible(true);
        turning.playOnce();
    } else {
        turning.setVisible(false);
    }
}

void YarvessaChariotFeature::onCompleteChariotAnimation() {
    // The row has to change before the next chariot starts, since that overwrites _featureRow.
    changeSymbols(_featureRow);
    playChariotAnimation();
}

/// Of one row, or of every row.
void YarvessaChariotFeature::changeSymbols(int row) {
    for (const int cell : _changePositions)
        if (row < 0 || cell % CSlots::Height() == row)
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, _wheel.at(cell)});
}

void YarvessaChariotFeature::finishChariots() {
    constexpr int EVERY_ROW = -1;
    // This must come before reset, which empties the list. It reaches the rows that no chariot ran
    // along; rows already done are sent the same symbols again.
    changeSymbols(EVERY_ROW);
    SpinRelease::reportHeldBigWin(*this);
    reset();
    // By now reset has cleared the running flag, so START_SPIN_IF_READY is no longer answered with
    // 1. After a spin with a win these two messages are not sent from here.
    if (shared().IsFreeRotating && slotServer().GetWin() == 0) {
        SendMessageExclude(FreeSpins::UNPAUSE);
        SendMessageExclude(FreeSpins::READY_TO_SPIN);
    }
    SpinRelease::resumeSpinEnd(*this);
}

/// Only its own clip: the layer is shared with other features.
void YarvessaChariotFeature::removeChariot() {
    // The member is emptied first, so a second call does nothing, while the local reference keeps
    // the clip alive through both calls.
    if (const Ref<Clip> chariot = std::exchange(_mcChariotAnimation, nullptr)) {
        chariot->cancelCallbacks(this);
        chariot->removeFromParent();
    }
}

// The clip and the copied symbols stay untouched, so dropping a chariot that still runs takes
// removeChariot as well.
void YarvessaChariotFeature::reset() {
    _changePositions.clear();
    _chariotPositions.clear();
    _featureReel = -1;
    _featureRow = -1;
    _animationIsRunning = false;
}

} // namespace solvenna::engine
