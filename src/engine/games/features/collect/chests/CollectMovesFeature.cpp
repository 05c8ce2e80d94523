/*
 * Turns the server's feature fields into four counters and acts on what changed between two
 * readings. A reading replaces the record, and update() compares it with the copy taken just
 * before to choose what blinks, which overlay plays and whether the map opens. Closing the map
 * leads to the bonus, to the combo pop-up or back to play, and each way restores the HUD that
 * opening it disabled. A complete record stays until the next START_SLOTS resets it. A starting
 * run of free spins takes its count from the record or the scatter table.
 */
#include "engine/games/features/collect/chests/CollectMovesFeature.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/basecore/sound/CSoundChannel.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/CCollectedPopup.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/features/collect/chests/ChestCounters.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/tween/Tween.h"

namespace solvenna::engine {

namespace {

// The order follows the Counter enum, which also indexes texts_, highlights_ and the strings in
// showTexts(). A name moved here alone would put one counter's value in another's field.
constexpr std::array<std::string_view, 4> TEXTS{"txtMoves", "txtSpins", "txtSnow", "txtPrince"};
constexpr std::string_view HIGHLIGHT_POSTFIX = "HighLight";
constexpr std::string_view SPINS_TEXT = "TxtWinBonusGame";
// A pop-up may lack this field; prepareFreeSpins() then leaves the number out, and the run keeps
// its count.
constexpr std::string_view OPTIONAL_ART[] = {SPINS_TEXT};
constexpr OptionalArt ART{OPTIONAL_ART};
/// Spins that the meter's reset writes, which the next reading replaces.
constexpr int RESET_SPINS = 5;
constexpr int ROWS = 3;
constexpr int FEWEST_SCATTER_REELS = 3;

} // namespace

void CollectMovesFeature::setUp() {
    for (std::size_t counter = 0; counter < COUNTERS; ++counter) {
        texts_[counter] = addText(TEXTS[counter]);
        highlights_[counter] = &art().child<TextField>(concat(TEXTS[counter], HIGHLIGHT_POSTFIX));
        highlights_[counter]->setVisible(false);
    }
    snow_ = &art().child<Clip>("mcSnow");
    prince_ = &art().child<Clip>("mcPrince");
    snowDis_ = &art().child<Clip>("mcSnowDis");
    princeDis_ = &art().child<Clip>("mcPrinceDis");
    snowDis_->gotoAndStop(1);
    princeDis_->gotoAndStop(1);
    const bool pendingBonus = Value(serverInterface().GetBonusId()).integer() > 1;
    if (pendingBonus || shared().IsFreeRotatingFromLobby || shared().IsGiftFreeRotatingFromLobby)
        setVisible(false);
    // This first reading is compared with nothing, so counts collected earlier neither blink nor
    // open the map. The next update() measures from here.
    read();
    showTexts();
    hideCompleteOverlays();
}

int CollectMovesFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(UPDATE_AND_CHECK_PAUSE)) {
        // Asked before this spin's reading: the moves have just run out in auto-spin, and the map is to open.
        const bool ranOut = FeatureFields::current().integer(1) == 0 && record_.movesLeft > 0;
        // The record is left as it was, so the update() that follows still sees the moves fall to
        // 0 and opens the map.
        return shared().IsAutoStart && ranOut ? 1 : 0;
    }
    if (msg.isAnyOf(MessagesVO::END_SLOTS, MessagesVO::FEATURE_WAS_UPDATED)) {
        update();
        return 1;
    }
    return CollectMeter::ProcessMessage(msg);
}

bool CollectMovesFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        remove();
        // The reset waits for a new spin, so prepareFreeSpins() can still take the collected spins
        // from the complete record.
        if (isComplete())
            reset();
        if (shared().IsFreeRotating)
            setVisible(false);
    } else if (msg.is(SlotReelsMessages::HIDE_SLOTS)) {
        setVisible(false);
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        // Restored data is read before prepareFreeSpins(), which may take the run's count from the
        // record.
        if (serverInterface().SetRestoredFeatureData())
            read();
        const bool fromLobby = shared().IsFreeRotatingFromLobby || shared().IsGiftFreeRotatingFromLobby;
        // Only the first step of a run sets its count and pop-up; runs from the lobby and those
        // under GIFT_SPINS_ID keep their own.
        if (serverInterface().lastStep < 2 && !fromLobby && serverInterface().GetBonusId() != GIFT_SPINS_ID)
            prepareFreeSpins();
    } else if (msg.isAnyOf(SlotReelsMessages::SHOW_SLOTS, MessagesVO::END_FREE_ROTATION)) {
        setVisible(true);
    } else {
        return false;
    }
    return true;
}

void CollectMovesFeature::remove() {
    if (const Ref<BitmapTextField> text = std::exchange(spinsText_, {}))
        text->dispose();
    CollectMeter::remove();
}

// Replaces the whole record from fields split by position; field 3 is skipped. reset() writes the
// same layout, so the two must change together.
void CollectMovesFeature::read() {
    const FeatureFields fields = FeatureFields::current();
    record_ = {.spins = fields.integer(0),
               .movesLeft = fields.integer(1),
               .movesMax = fields.integer(2),
               .snowCount = fields.integer(4),
               .snowMax = fields.integer(5),
               .princeCount = fields.integer(6),
               .princeMax = fields.integer(7)};
}

void CollectMovesFeature::showTexts() {
    const std::array<std::string, COUNTERS> shown{std::to_string(record_.movesLeft), std::to_string(record_.spins),
                                                  concat(record_.snowCount, "/", record_.snowMax),
                                                  concat(record_.princeCount, "/", record_.princeMax)};
    for (std::size_t counter = 0; counter < COUNTERS; ++counter) {
        texts_[counter].show(shown[counter]);
        highlights_[counter]->setText(shown[counter]);
    }
}

// Acts on differences alone: a second message with unchanged fields rewrites the texts but starts
// no blink, map or bonus.
void CollectMovesFeature::update() {
    const FeatureMovesVO old = record_;
    read();
    showTexts();
    if (record_.spins > old.spins) {
        blinker_.join(highlights_[SPINS]);
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
    }
    if (record_.movesLeft < old.movesLeft) {
        blinker_.join(highlights_[MOVES]);
        // In manual play each fall in moves opens the map. In auto-spin, or with a bonus id of 2
        // or more, just the fall to 0 does, so the spins run on.
        const bool manual = !shared().IsAutoStart && Value(serverInterface().GetBonusId()).integer() < 2;
        if (manual || record_.movesLeft == 0)
            openMap(old.movesLeft);
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
    }
    bool counted = false;
    if (record_.snowCount > old.snowCount) {
        counted = true;
        blinker_.join(highlights_[SNOW]);
        playOverlay(*snowDis_);
        // Being inside the check for a rise, this asks once: going from 2 to 3 of 3 passes, a
        // later reading of 3 does not. With the map shown, onMapClosed() asks instead.
        if (record_.snowCount == record_.snowMax && !map_.isShown())
            checkBonus();
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
    }
    // With the map open, the prince's rise waits unseen for the map's close.
    if (record_.princeCount > old.princeCount && !map_.isShown()) {
        counted = true;
        blinker_.join(highlights_[PRINCE]);
        playOverlay(*princeDis_);
        if (record_.princeCount == record_.princeMax)
            checkBonus();
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
    }
    if (counted)
        playSound("addOneCounter");
    hideCompleteOverlays();
}

void CollectMovesFeature::playOverlay(Clip& overlay) {
    overlay.playToEnd(this, [&overlay] { overlay.gotoAndStop(1); });
}

// Only hides; reset() shows the overlays again. An item with a maximum of 0 counts as complete.
void CollectMovesFeature::hideCompleteOverlays() {
    if (isSnowComplete())
        snowDis_->setVisible(false);
    if (isPrinceComplete())
        princeDis_->setVisible(false);
}

bool CollectMovesFeature::checkBonus() {
    if (!isComplete())
        return false;
    showPopup(true);
    startBonusAtPopupEnd();
    return true;
}

// Needs the pop-up that showPopup() or addWinPopup() has just been asked for, since the callback
// reads _popup. The bonus starts on that pop-up's last frame.
void CollectMovesFeature::startBonusAtPopupEnd() {
    carryOn(this, [this] {
        _popup->GetPopupSprite().onLastFrame(this, [this] { SendMessageExclude(BonusGameHolderMessages::START); });
    });
}

void CollectMovesFeature::reset() {
    // With maxima of 20 moves, 3 snow and 4 prince this writes "5;20;20;0;0;3;0;4", in the order
    // read() expects.
    serverInterface().SetFeatureData(Value(concat(RESET_SPINS, ";", record_.movesMax, ";", record_.movesMax, ";0;0;",
                                                  record_.snowMax, ";0;", record_.princeMax)));
    record_.spins = 0;
    record_.snowCount = 0;
    record_.princeCount = 0;
    // Refilled here too, so that the next reading, say 19 of 20, counts as a fall. Against the old
    // 0 it would go unnoticed.
    record_.movesLeft = record_.movesMax;
    snowDis_->setVisible(true);
    princeDis_->setVisible(true);
    snow_->gotoAndStop(1);
    prince_->gotoAndStop(1);
    showTexts();
}

// `fromMoves` is the count before the spin: the horse is first placed there and walks to the new
// count once the map is open. The back button stays disabled until then.
void CollectMovesFeature::openMap(int fromMoves) {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    map_.open(
        &asset("popupMap"), *ModuleManager(),
        [this, fromMoves] {
            map_.popup().child<Clip>("mcHorse").gotoAndStop(horseFrame(fromMoves));
            map_.popup().child("btnBack").setInputEnabled(false);
        },
        [this] { onMapOpen(); });
    sounds().StopGroup(CSoundsList::GROUP_WIN);
    playSound("mapOpen");
}

void CollectMovesFeature::onMapOpen() {
    Clip& horse = map_.popup().child<Clip>("mcHorse");
    const int target = std::clamp(horseFrame(record_.movesLeft), 1, horse.totalFrames());
    // The time grows with the distance: from frame 10 to frame 12 the walk, and its sound, last
    // 0.2 s.
    const Seconds walk = WALK_PER_FRAME * std::abs(target - horse.currentFrame());
    map_.walk(horse, target, WALK_PER_FRAME);
    if (sounds().HasSound("horseMove")) {
        horseSound_ = sounds().PlayInGroup2(CSoundsList::GROUP_FEATURE, "horseMove", true);
        delayedCall(this, walk, [this] {
            // The reference is weak, so the channel may be gone when the walk ends.
            if (CSoundChannel* const sound = std::exchange(horseSound_, {}).get())
                sound->Stop(false);
        });
    }
    map_.popup().child("btnBack").setInputEnabled(true);
    map_.armBack([this] { onBack(); });
}

void CollectMovesFeature::onBack() {
    map_.close([this] { onMapClosed(); });
}

void CollectMovesFeature::onMapClosed() {
    sounds().StopGroup(CSoundsList::GROUP_FEATURE);
    // Completion is asked first, as a complete record also has no moves left and would otherwise
    // get the combo pop-up.
    if (checkBonus())
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    else if (record_.movesLeft == 0)
        openCombo();
    else
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

void CollectMovesFeature::openCombo() {
    combo_ = &asset("popupCombo");
    // Frame 1 shows neither item complete, 2 the prince alone, 3 the snow alone and 4 both. From
    // onMapClosed() both cannot occur, since checkBonus() has taken that case.
    combo_->gotoAndStop(4 - (isPrinceComplete() ? 0 : 1) - (isSnowComplete() ? 0 : 2));
    place(this, *ModuleManager(), combo_);
    // The pop-up is pooled, so each opening replaces the click of the one before.
    comboBack_.replace(combo_->child("btnBack").onClick(this, [this] {
        comboBack_.cancel();
        std::exchange(combo_, {})->removeFromParent();
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    }));
}

int CollectMovesFeature::horseFrame(int moves) const {
    if (record_.movesMax <= 0)
        return 1;
    const int frames = map_.popup().child<Clip>("mcHorse").totalFrames();
    const double walked = static_cast<double>(record_.movesMax - moves) / record_.movesMax;
    return std::max(1, static_cast<int>(walked * frames));
}

void CollectMovesFeature::prepareFreeSpins() {
    FreeSpinState& run = CExtraFreeRotationMessages::state();
    if (serverInterface().GetBonusId() == BONUS_ID) {
        // After checkBonus() the pop-up is already there and is kept. Otherwise one is added: for
        // a restored bonus it leads on to the bonus start, else it is stopped.
        if (!_popup) {
            const bool restored = serverInterface().LastSpin["bonus"]["restore"].exists();
            addWinPopup(restored, true);
            carryOn(this, [this, restored] {
                if (restored)
                    startBonusAtPopupEnd();
                else
                    _popup->GetPopupSprite().stop();
            });
        }
        run.FreeSpinNumber = record_.spins;
    } else {
        showPopup();
        run.FreeSpinNumber = scatterFreeSpins();
    }
    run.FreeSpinsFromBonus = true;
    // The count is copied into the callback, so a later change to the shared run state does not
    // alter the number shown.
    carryOn(this, [this, spins = run.FreeSpinNumber] {
        Clip& popup = _popup->GetPopupSprite();
        if (!ART.find<TextField>(popup, SPINS_TEXT))
            return;
        spinsText_ = BitmapTextField::initBitmapText(popup, SPINS_TEXT);
        _popup->keepText(spinsText_);
        spinsText_->setText(std::to_string(spins));
    });
}

// The table starts at three reels: with counts of 10, 15 and 20, four reels showing the first
// scatter symbol give index 1, so 15. Fewer than three reels, or more than the table covers, give
// 0.
int CollectMovesFeature::scatterFreeSpins() const {
    const std::vector<int>& scatters = shared().Game->Params.Scatter;
    if (scatters.empty())
        return 0;
    const int reels = reelsShowing(serverInterface().GetWheel(), scatters.front(), ROWS);
    const std::vector<int>& counts = shared().Game->Params.FreeSpinCount;
    const int index = reels - FEWEST_SCATTER_REELS;
    return index >= 0 && index < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(index)] : 0;
}

} // namespace solvenna::engine
