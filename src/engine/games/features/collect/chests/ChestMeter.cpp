/*
 * Turns messages into the steps of a free-spin run. takeMessage picks the step; read parses the
 * current string into chests_ and notes which chest to animate, and draw then shows counters,
 * clips and bars. At a run's start the chests are read before the spin counts are set from them,
 * and at its end the lowered chests are drawn and written back. The steps share chests_, and
 * rules_ decides which branch they take.
 */
#include "engine/games/features/collect/chests/ChestMeter.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

inline constexpr std::string_view OPTIONAL_ART[] = {"TxtWinBonusGame"};
constexpr OptionalArt ART{OPTIONAL_ART};

constexpr std::string_view SPINS_PLACE = "%s%";
constexpr std::string_view NO_FREE_SPINS_ID = "1";
// A position here is also the row of FREESPINS_AMOUNT: "3" stands at 1 and gives 5, 9 and 12.
constexpr std::array SCATTER_BONUS_IDS{"2", "3", "4"};
/// The rows of a reel in the window that the server reports to these meters.
constexpr int ROWS = 3;
constexpr int FEWEST_SCATTERS = 3;

} // namespace

// Keeps a reference to the rules, not a copy, so the row must outlive the meter.
ChestMeter::ChestMeter(const ChestRules& rules, const FeatureContext& context)
    : CollectMeter(rules.clipName),
      rules_(rules),
      reels_(context.reelsView),
      blinker_(this, HIGHLIGHT_TICKS, HIGHLIGHT_TIME) {}

void ChestMeter::setUp() {
    freeSpinsTxt_ =
        shared().TextConfig->GetTextStrict("game", "free_spins").value_or(std::string(DEFAULT_FREE_SPINS_TEXT));
    // On a phone the flashing design does not look for chest clips in the art; empty clips fill
    // the array instead, so that later code can use clips_ without a check.
    const bool chestsPlay = rules_.design != Design::Flashes || !shared().isMobile();
    for (std::size_t chest = 0; chest < clips_.size(); ++chest) {
        clips_[chest] = chestsPlay ? &art().child<Clip>(rules_.chestClips[chest]) : make<Clip>();
        clips_[chest]->gotoAndStop(1);
        texts_[chest] = addText(rules_.counters[chest]);
        if (rules_.design == Design::Flashes) {
            highTexts_[chest] = &art().child<TextField>(concat(rules_.counters[chest], TEXT_HIGH_POSTFIX));
            highTexts_[chest]->setVisible(false);
        }
    }
    if (rules_.bars && shared().isMobile())
        bars_ = SlidingBars(art());
    // The store has to be filled before read below, which takes its string from there when the
    // chests go by bet.
    if (rules_.perBet)
        store_.store(serverInterface().GetFeatureData(), serverInterface().GetCurrentBet(), rules_.clipName);
    if (rules_.design == Design::Increases)
        serverInterface().SetRestoredFeatureData();
    read(false);
    draw();
}

int ChestMeter::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    return takeMessage(msg) ? 1 : 0;
}

bool ChestMeter::takeMessage(const Envelope& msg) {
    if (msg.is(CExtraFreeRotationMessages::INITIATED)) {
        onRunInitiated();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        onRunStart();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        // The flashing design clears up at every spin start, the others only when the pop-up of a
        // won run is still visible.
        if (rules_.design == Design::Flashes || (isWin() && _popup && _popup->visible()))
            remove();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        onRunEnd();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        onSpinEnd();
    } else if (msg.is(MessagesVO::GOT_SPIN) && rules_.perBet) {
        // Free and gift spins leave the chests of the bet as they were before them.
        const bool isGiftSpins = serverInterface().GetBonusId() == GIFT_SPINS_ID || isFromLobby();
        if (!shared().IsFreeRotating && !isGiftSpins)
            store_.store(serverInterface().GetFeatureData(), serverInterface().GetCurrentBet(), rules_.clipName);
    } else if (msg.is(CTablePageMessages::UPDATE_TABLE_WIN) && rules_.perBet) {
        serverInterface().SetTableWin({});
        updateFeature();
    } else if (msg.is(IS_LIVE) && rules_.design == Design::Flashes) {
        return true;
    } else {
        return false;
    }
    return true;
}

// Between a run's start and end the counters stand still; onRunEnd catches up with one update.
void ChestMeter::onSpinEnd() {
    if (!shared().IsFreeRotating)
        updateFeature();
}

std::string ChestMeter::featureString() const {
    if (rules_.perBet)
        return store_.entry(serverInterface().GetCurrentBet(), DEFAULT_FEATURE_EMPTY_RESPONSE);
    return serverInterface().GetFeatureData().text();
}

void ChestMeter::read(bool announce) {
    const ChestCounters::Take take =
        rules_.design == Design::Increases ? ChestCounters::Take::RisesOnly : ChestCounters::Take::Everything;
    const bool changed = chests_.read(featureString(), take);
    if (announce && changed && rules_.design == Design::Chests && !rules_.perBet)
        signalChange();
    if (rules_.design == Design::Flashes && chests_.lastRisen() >= 0)
        highId_ = chests_.lastRisen();
    if (rules_.design != Design::Increases)
        findBonusChest();
}

void ChestMeter::findBonusChest() {
    // The symbol is the bonus id less one, and the chests run the other way: "2" is symbol 1 and
    // chest 2, "4" is symbol 3 and chest 0.
    const int symbol = Value(serverInterface().GetBonusId()).integer() - 1;
    // Set first, so that a bonus without a scatter symbol uses the first of the counts.
    scattersCount_ = FEWEST_SCATTERS;
    if (symbol < 1 || symbol > 3)
        return;
    if (rules_.design == Design::Chests)
        animate_[static_cast<std::size_t>(3 - symbol)] = true;
    scattersCount_ = reelsShowing(serverInterface().GetWheel(), symbol, ROWS);
}

// The arrays hold three entries and are indexed unchecked, so chests_ must not have more than
// three chests here.
void ChestMeter::draw() {
    for (int chest = 0; chest < chests_.size(); ++chest) {
        drawCounter(chest);
        // Clears the flag as it reads it: one reading plays the clip once, however often draw
        // follows.
        if (!std::exchange(animate_[static_cast<std::size_t>(chest)], false))
            continue;
        clips_[static_cast<std::size_t>(chest)]->playToEnd(
            this, [this, chest] { clips_[static_cast<std::size_t>(chest)]->gotoAndStop(1); });
    }
    if (drawBars() && rules_.design != Design::Increases)
        signalChange();
}

void ChestMeter::drawCounter(int chest, bool lowered) {
    std::string text = chests_.text(chest, lowered);
    if (rules_.design == Design::Flashes)
        highTexts_[static_cast<std::size_t>(chest)]->setText(text);
    texts_[static_cast<std::size_t>(chest)].show(std::move(text));
}

bool ChestMeter::drawBars(bool lowered) {
    if (!rules_.bars || !shared().isMobile())
        return false;
    // The call to show stands before `|| moved` below; the other way round, the first bar that
    // moved would keep the rest from being set.
    bool moved = false;
    for (int chest = 0; chest < chests_.size(); ++chest)
        moved = bars_.show(chest, chests_.share(chest, lowered)) || moved;
    return moved;
}

void ChestMeter::updateFeature() {
    read(true);
    draw();
}

// Relies on read to mark the risen chests. The Increases design draws just those, then signals
// whether or not one rose. The flashing design leaves the drawing to blink, which it reaches
// through flash, and stops after the reading when the run was resumed.
void ChestMeter::showGrowth() {
    read(false);
    if (rules_.design == Design::Increases) {
        for (int chest = 0; chest < chests_.size(); ++chest) {
            if (!chests_.rose(chest))
                continue;
            clips_[static_cast<std::size_t>(chest)]->playOnce();
            drawCounter(chest);
            playSound("featureIncrease");
        }
        drawBars();
        signalChange();
        return;
    }
    if (isRestore_)
        return;
    for (int chest = 0; chest < chests_.size(); ++chest) {
        if (chests_.rose(chest))
            flash(chest);
    }
}

void ChestMeter::flash(int chest) {
    sounds().SetGroupVolume(CSoundsList::GROUP_FEATURE, 1);
    playSound("featureAnim");
    // A phone has only empty clips in this design, so blink follows at once. Elsewhere it waits
    // for the clip to play from frame 2 to the last, and the counters keep their old numbers until
    // then.
    if (shared().isMobile())
        return blink();
    clips_[static_cast<std::size_t>(chest)]->playFromTo(2, clips_[static_cast<std::size_t>(chest)]->totalFrames(), this,
                                                        [this] { blink(); });
}

void ChestMeter::blink() {
    // highId_ is the highest chest that rose: if 0 and 2 grew, only the copy of 2 blinks. A second
    // call during the blink leaves it alone but draws the counters again.
    blinker_.start(highId_ >= 0 ? highTexts_[static_cast<std::size_t>(highId_)] : Ref<TextField>(),
                   [this] { highId_ = -1; });
    for (int chest = 0; chest < chests_.size(); ++chest)
        drawCounter(chest);
    if (drawBars())
        signalChange();
}

void ChestMeter::onRunStart() {
    readAtRunStart();
    setFreeSpinCounts();
}

void ChestMeter::readAtRunStart() {
    serverInterface().SetRestoredFeatureData();
    updateFeature();
}

void ChestMeter::setFreeSpinCounts() {
    std::vector<int>& counts = shared().Game->Params.FreeSpinCount;
    const std::string bonusId = serverInterface().GetBonusId();
    if (bonusId == rules_.chestBonusId) {
        // All three counts get the same number, so a lookup by scatters finds it at any position.
        // With chests 1 and 2 full, the spins are those of chest 1; with none full, the counts
        // stay as they are.
        if (const std::optional<int> full = chests_.firstFull()) {
            const int spins = rules_.bonusSpins.at(static_cast<std::size_t>(*full));
            counts = {spins, spins, spins};
        }
        return;
    }
    // Gift spins and a bonus of no row, the lobby's among them, keep the counts of the game.
    for (std::size_t row = 0; row < SCATTER_BONUS_IDS.size(); ++row) {
        if (bonusId == SCATTER_BONUS_IDS[row])
            counts.assign(FREESPINS_AMOUNT[row].begin(), FREESPINS_AMOUNT[row].end());
    }
}

void ChestMeter::onRunInitiated() {
    if (isWin() && !isRestoring() && !isFromLobby())
        showWonSpins();
}

void ChestMeter::showWonSpins() {
    showPopup(isChestBonus());
    carryOn(this, [this] { fillWonSpins(); });
}

void ChestMeter::fillWonSpins() {
    Container& popup = _popup->GetPopupSprite();
    if (!ART.find<TextField>(popup, "TxtWinBonusGame"))
        return;
    const Ref<BitmapTextField> field = BitmapTextField::initBitmapText(popup, "TxtWinBonusGame");
    field->setText(wonSpinsText());
    _popup->keepText(field);
}

// Looks the number up by scatters: 4 of them give index 1, which is 10 where the counts are 7, 10
// and 15. With three counts, fewer than 3 or more than 5 scatters give an empty text.
std::string ChestMeter::wonSpinsText() const {
    int scatters = scattersCount_;
    if (rules_.design == Design::Increases)
        scatters = isChestBonus() ? FEWEST_SCATTERS : scattersOnReels();
    const std::vector<int>& counts = shared().Game->Params.FreeSpinCount;
    const int index = scatters - FEWEST_SCATTERS;
    if (index < 0 || index >= static_cast<int>(counts.size()))
        return {};
    std::string number = std::to_string(counts[static_cast<std::size_t>(index)]);
    if (rules_.design != Design::Chests || isChestBonus())
        return number;
    std::string text = freeSpinsTxt_;
    // "Won %s% spins" becomes "Won 10 spins". A text without the mark gets the number in front, so
    // the default, which begins with a space, reads "10 FREE SPINS".
    const std::size_t place = text.find(SPINS_PLACE);
    if (place == std::string::npos)
        return number + text;
    return text.replace(place, SPINS_PLACE.size(), number);
}

// Counts every cell, where reelsShowing counts a reel once. With a height of 3, reel 2 and row 1
// are cell 7; a cell beyond the end of the window is not counted.
int ChestMeter::scattersOnReels() const {
    const int symbol = Value(serverInterface().GetBonusId()).integer() - 1;
    const std::vector<int>& window = serverInterface().GetWheel();
    int count = 0;
    for (int reel = 0; reel < CSlots::Width(); ++reel) {
        for (int row = 0; row < CSlots::Height(); ++row) {
            const std::size_t cell = static_cast<std::size_t>(reel * CSlots::Height() + row);
            count += cell < window.size() && window[cell] == symbol ? 1 : 0;
        }
    }
    return count;
}

// Reads the counts first, then shows the full chests lowered while chests_ itself keeps them full:
// 16/15 appears as 1/15. The lowered string goes back to the server interface, where featureString
// looks when the chests do not go by bet.
void ChestMeter::onRunEnd() {
    updateFeature();
    for (int chest = 0; chest < chests_.size(); ++chest) {
        if (ChestCounters::isFull(chests_.at(chest)))
            drawCounter(chest, true);
    }
    serverInterface().SetFeatureData(chests_.fields(true));
    // Or the next reading, before any spin, would show the emptied chests full again.
    if (rules_.perBet)
        store_.replace(serverInterface().GetCurrentBet(), chests_.fields(true));
    drawBars(true);
}

// Changes chests_ itself, unlike onRunEnd, so the next reading is compared with the lowered
// counts.
void ChestMeter::lowerFullChests() {
    for (int chest = 0; chest < chests_.size(); ++chest) {
        if (ChestCounters::isFull(chests_.at(chest))) {
            chests_.lower(chest);
            drawCounter(chest);
        }
    }
}

bool ChestMeter::isWin() const {
    const std::string bonusId = serverInterface().GetBonusId();
    return bonusId != NO_FREE_SPINS_ID && bonusId != GIFT_SPINS_ID && shared().IsFreeRotating;
}

bool ChestMeter::isRestoring() const {
    return serverInterface().LastSpin.exists();
}

bool ChestMeter::isFromLobby() const {
    return shared().IsFreeRotatingFromLobby || shared().IsGiftFreeRotatingFromLobby;
}

bool ChestMeter::isChestBonus() const {
    return serverInterface().GetBonusId() == rules_.chestBonusId;
}

} // namespace solvenna::engine
