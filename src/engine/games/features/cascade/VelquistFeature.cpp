/*
 * Follows a cascading spin through messages and turns its number of winning sets into free spins.
 * `GOT_SPIN` stores the whole win and holds the big-win notice back if the chain has falls; every
 * `LAST_REEL_STOPED` then settles one board. A winning board moves the meter, and the first one
 * without a win closes the chain, releases the notice and starts the bonus. When the free spins
 * are announced, the count found here is written into their shared state.
 */
#include "engine/games/features/cascade/VelquistFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/CSoundsList.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view GIFT_BONUS_ID = "10";
/// The free spins were won by the spin just played; the run has not begun after a reconnect.
constexpr int WON_NOW = 0;
constexpr int RESUMED_BEFORE_FIRST_SPIN = 1;

} // namespace

void VelquistFeature::init() {
    meter_ = layer_->addChild(asset(FEATURE_CLASS_NAME));
    meter_->gotoAndStop(1);
    flash_ = meter_->find<Clip>(MC_FLASH);
    if (flash_)
        flash_->gotoAndStop(1);
    sets_.reset();
    // Off the web the sounds load at once; on the web they wait for `START_SOUNDS_ON_LOAD`.
    if (!shared().isWeb())
        loadSounds();
}

void VelquistFeature::loadSounds() {
    std::vector<std::string> names;
    for (int set = 1; set <= MAX_COUNT_OF_SETS; ++set)
        names.push_back(concat(FREESPIN_WIN_PREFIX, set));
    FeatureSoundsLoader::load(this, names);
}

int VelquistFeature::ProcessMessage(const Envelope& msg) {
    if (msg.isAnyOf(MessagesVO::START_SLOTS, MessagesVO::END_FREE_ROTATION)) {
        reset();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        // Kept from the moment the spin arrives, since `endChain` has to put the whole win back
        // before the big-win notice is chosen.
        spinWin_ = slotServer().GetWin();
        if (!slotServer().GetRecursionWin().empty())
            shared().isCantStartBigWin = true;
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        onBoard();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        handOverFreeSpins();
    } else if (msg.is(CSlotSoundsController::START_SOUNDS_ON_LOAD)) {
        if (shared().isWeb())
            loadSounds();
    } else {
        return 0;
    }
    return 1;
}

void VelquistFeature::reset() {
    freeSpinCount_ = 0;
    sets_.reset();
    setSoundPlayed_ = false;
    CSoundsList::resetSmallWinId();
    // A meter that already rests on its first frame needs no run back.
    if (meter_->currentFrame() > 1)
        tween(this, meter_, METER_TIME).frame(1);
}

/// The reels rest: on the spin's first board, and again after every fall.
void VelquistFeature::onBoard() {
    if (sets_.settle(slotServer().GetWinPosition()))
        countSet();
    else
        endChain();
    setSoundPlayed_ = false;
    // The count is at most 11, so it stays inside the table. Five winning boards leave 3 here; the
    // sixth, without a win, does not change the count, and `endChain` finds those 3 spins and
    // starts the bonus.
    freeSpinCount_ = FS_COUNT[sets_.count()];
}

void VelquistFeature::countSet() {
    const int count = sets_.count();
    tween(this, meter_, METER_TIME).frame(concat(count));
    // The flash accompanies sets 1 to 10; the full meter does without it.
    if (flash_ && count < MAX_COUNT_OF_SETS)
        flash_->playOnce();
    // The set's sound belongs to free spins that are won and not played automatically.
    if (shared().IsFreeRotating && slotServer().GetWin() > 0 && !shared().IsAutoStart && !setSoundPlayed_) {
        setSoundPlayed_ = true;
        sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, concat(FREESPIN_WIN_PREFIX, count));
    }
}

void VelquistFeature::endChain() {
    // Reads and clears the hold in one step, so a spin without falls skips this block and the
    // notice is given once for a chain.
    if (std::exchange(shared().isCantStartBigWin, false)) {
        slotServer().SetWin(spinWin_);
        if (CSlotSoundsController::processBigWins(slotServer().GetJackpotWin() > 0) && !Checker::hasRespin())
            SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    }
    if (freeSpinCount_ > 0)
        SendMessageExclude(BonusGameHolderMessages::START);
}

/// Gift spins keep their own count, and a run that is already under way restores its own.
void VelquistFeature::handOverFreeSpins() {
    const CSlotGameServerInterface& server = slotServer();
    if (server.GetBonusId() == GIFT_BONUS_ID || shared().IsGiftFreeRotatingFromLobby ||
        shared().IsFreeRotatingFromLobby)
        return;
    // After a reconnect no board has settled here, so the count is taken from the chain itself.
    // Five entries are four winning falls and a last losing one; with the spin's own win that
    // makes five sets, or 3 free spins.
    if (server.lastStep == RESUMED_BEFORE_FIRST_SPIN)
        freeSpinCount_ = FS_COUNT[sets_.ofChain(slotServer().GetRecursionWin())];
    else if (server.lastStep != WON_NOW)
        return;
    // Without a chain there are no spins of ours to give, and the free-spin mode counts them as it otherwise would.
    if (freeSpinCount_ == 0)
        return;
    FreeSpinState& run = CExtraFreeRotationMessages::state();
    run.FreeSpinsFromBonus = true;
    run.FreeSpinNumber = freeSpinCount_;
}

} // namespace solvenna::engine
