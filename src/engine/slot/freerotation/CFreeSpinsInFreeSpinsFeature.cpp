/*
 * Presents free spins won during free spins and credits them to the run. SHOW_WINGS starts a
 * collection, which takes one of two ways: lamps that light cell by cell, each crediting a share,
 * or a pop-up that credits everything when it has played. If the art or the cells are lacking,
 * creditAll gives what is left at once. Each way ends in checkToStartSpin, which lets the run go
 * on; until then collecting_ answers the modules that ask whether to wait.
 */
#include "engine/slot/freerotation/CFreeSpinsInFreeSpinsFeature.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationCollectMoveAnimation.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/CSlotSymbolsUtils.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view/IReelsViewHolder.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view LAMP_CLIP = "LampAnim";
constexpr std::string_view POPUP_CLIP = "collectFreespinPopup";
constexpr const char* MISMATCH_LINE = "SERVER RESPONSE BUG :)";
constexpr int SCANNED_REELS = 5;
constexpr int SCANNED_ROWS = 3;

void playCollectSound() {
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::FREE_SPIN_COLLECTED);
}

void fillPopup(Clip& popup, int spins) {
    if (const auto* counts = popup.find<Container>("collectCountContainer")) {
        const std::vector<TextField*> fields = counts->descendants<TextField>("collectCount");
        for (TextField* field : fields)
            field->setText(concat(fields.size() == 1 ? "+" : "", spins));
    }
    // The singular, then the plural.
    if (Clip* description = popup.find<Clip>("collectDescriptionContainer"))
        description->gotoAndStop(spins > 1 && description->totalFrames() > 1 ? 2 : 1);
}

} // namespace

// Picks the share of the next lamp so that each later cell still has at least one spin. With 10
// spins on 3 cells, 2 are kept back and 8 are spare, so the draw is below(5) and the share is 1 to
// 4; the last cell takes all that remains.
int CFreeSpinsInFreeSpinsFeature::generateAddCountForOneSymbol(int spins, int cells) {
    if (spins < cells)
        logLine(MISMATCH_LINE);
    if (spins <= cells)
        return 1;
    if (cells <= 1)
        return spins;
    const int spare = spins - (cells - 1);
    // Drawing from half of the spare spins keeps the first lamps from taking nearly everything;
    // max turns a drawn 0 into 1.
    return std::max(runtime().random().below(spare / 2 + 1), 1);
}

void CFreeSpinsInFreeSpinsFeature::init() {
    setInputEnabled(false);
    container_ = findAsset(CONTAINER_CLIP);
    // Placed at the origin because positions read inside the container go to the flight layer
    // without conversion.
    if (container_)
        addChild(container_).setPosition({0, 0});
    if (!CFreeRotationCollectMoveAnimation::isActivated())
        return;
    const DisplayObject* target = container_ ? container_->find("targetPoint") : nullptr;
    // Without a target flights_ stays null, and each lamp then credits its share directly.
    if (!target)
        return logLine("COLLECT FEATURE CONTAINER ERROR");
    flightTarget_ = target->position();
    flights_ = Add<CFreeRotationCollectMoveAnimation>();
}

int CFreeSpinsInFreeSpinsFeature::ProcessMessage(const Envelope& msg) {
    // Answers 1 from the start of a collection until checkToStartSpin, and 0 otherwise.
    if (msg.isAnyOf(COLLECTING_IN_PROGRESS, MessagesVO::IS_WIN_PAUSED))
        return collecting_;
    if (const int* spins = msg.as(SHOW_WINGS))
        addAnim(*spins);
    else if (msg.is(MessagesVO::START_SLOTS))
        unloadAssets(LAMP_CLIP);
    else if (msg.is(MessagesVO::END_FREE_ROTATION))
        RemoveSelf();
    else
        return msg.is(IS_LIVE);
    return 1;
}

void CFreeSpinsInFreeSpinsFeature::dispose() {
    // The lamps go before their art is unloaded.
    removeLamps();
    unloadAssets(LAMP_CLIP);
    if (flights_)
        flights_->RemoveSelf();
    CModule::dispose();
}

void CFreeSpinsInFreeSpinsFeature::addAnim(int spins) {
    collecting_ = true;
    // Drops lamps left from an earlier collection before new cells are looked up.
    removeLamps();
    findCells();
    spinsToGive_ = spins;
    if (!hasAsset(LAMP_CLIP)) {
        showCollectFreespinPopup();
    } else if (cells_.empty()) {
        logLine(MISMATCH_LINE);
        creditAll();
    } else {
        lightNextLamp();
    }
}

void CFreeSpinsInFreeSpinsFeature::findCells() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    cells_.clear();
    for (int row = 0; row < SCANNED_ROWS; ++row)
        for (int reel = 0; reel < SCANNED_REELS; ++reel)
            if (const int index = reel * SCANNED_ROWS + row;
                index < countOf(wheel) && wheel[index] == gameParams().SymbolToAddFreespin)
                cells_.push_back({row, reel});
}

void CFreeSpinsInFreeSpinsFeature::lightNextLamp() {
    // Lamps are made as they are needed and dropped afterwards, so they take no memory between collections.
    Clip* lamp = findNewAsset(LAMP_CLIP);
    // Credits only the spins that earlier lamps have not given yet.
    if (!lamp)
        return creditAll();
    // Worked out before the cell is popped, since the count must include this cell.
    const int share = generateAddCountForOneSymbol(spinsToGive_, countOf(cells_));
    const Cell cell = cells_.front();
    cells_.pop_front();
    spinsToGive_ -= share;

    // Cells count rows from 0, while this message and getSymbolInSlotsCoordinate take the row plus
    // one.
    SendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, {cell.reel, cell.row + 1});
    lamps_.emplace_back(container_ ? container_->addChild(*lamp) : addChild(*lamp));
    // Must come before the flight is added, which starts from the lamp's position.
    placeOnCell(*lamp, cell);
    // The end of this run calls addBoom, which lights the next lamp or finishes, so the lamps
    // follow one another.
    lamp->playFromTo(2, lamp->totalFrames(), this, [this] { addBoom(); });
    showText(lamp, "text.count", concat("+", share));
    playCollectSound();
    if (flights_)
        flights_->addAnimation(lamp->position(), flightTarget_, share);
    else
        SendMessageExclude(CExtraFreeRotationMessages::COLLECTED_SPIN_BOOM, share);
}

void CFreeSpinsInFreeSpinsFeature::placeOnCell(Clip& lamp, Cell cell) const {
    lamp.setPosition(CSlotSymbolsUtils::getSymbolInSlotsCoordinate(cell.reel, cell.row + 1).value_or(Point{}));
    if (const auto* reels = ModuleManager()->GetModule<IReelsViewHolder>()) {
        // The lamp takes the scale of the first reel, so it matches symbols on scaled reels.
        const Clip& firstReel = reels->GetView().reelClip(0);
        lamp.setScale(firstReel.scaleX(), firstReel.scaleY());
    }
}

void CFreeSpinsInFreeSpinsFeature::addBoom() {
    if (!cells_.empty())
        return lightNextLamp();
    removeLamps();
    // Sent once, after the last lamp, to bring back the symbols that HIDE_ALONE_SYMBOL hid one at
    // a time.
    SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
    checkToStartSpin();
}

void CFreeSpinsInFreeSpinsFeature::removeLamps() {
    // The list is emptied before the loop, so a call made from within it finds no lamp to remove
    // twice.
    for (const Ref<Clip>& lamp : std::exchange(lamps_, {})) {
        lamp->cancelRun();
        lamp->removeFromParent();
    }
}

void CFreeSpinsInFreeSpinsFeature::showCollectFreespinPopup() {
    takeDown(popup_);
    popup_ = findAsset(POPUP_CLIP);
    if (!popup_) {
        logLine(concat("The game has no clip \"", POPUP_CLIP, "\" to show added spins with"));
        return creditAll();
    }
    playCollectSound();
    addChild(popup_).playOnce(this, [this] {
        takeDown(popup_);
        creditAll();
    });
    // spinsToGive_ still holds the full number here, since creditAll runs only when the clip has
    // played.
    fillPopup(*popup_, spinsToGive_);
}

void CFreeSpinsInFreeSpinsFeature::creditAll() {
    // Zeroed as it is sent, so the same spins are not credited again.
    SendMessageExclude(CExtraFreeRotationMessages::COLLECTED_SPIN_BOOM, std::exchange(spinsToGive_, 0));
    SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
    checkToStartSpin();
}

void CFreeSpinsInFreeSpinsFeature::checkToStartSpin() {
    // Cleared before the messages below, so a module that asks during them is no longer told to
    // wait.
    collecting_ = false;
    // START_SPIN_IF_READY goes out only when no collect pop-up is visible. A nonzero answer to
    // either message ends the method here, without releasing the run.
    if (SendMessageExclude(CCollectFeaturePopupHandlerMessages::IS_POPUP_VISIBLE) != 0 ||
        SendMessageExclude(START_SPIN_IF_READY) != 0)
        return;
    // The pause is lifted first, so that the run is not still held by it when READY_TO_SPIN
    // arrives.
    SendMessageExclude(CExtraFreeRotationMessages::UNPAUSE);
    SendMessageExclude(CExtraFreeRotationMessages::READY_TO_SPIN);
}

} // namespace solvenna::engine
