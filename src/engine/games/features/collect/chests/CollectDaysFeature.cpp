/*
 * Keeps the last reading in record_ and, apart from it, the days and spins on display, so that a
 * spin's end can tell whether they differ. When a reading carries an action,
 * generateReplaceSymbolsPos picks one cell of the first win line, getSymbolId swaps its symbol
 * once, and highlight blinks the new count when a line through that cell is shown. The cell must
 * be chosen before the other two ask for it. At a run's start the record can also supply the
 * number of free spins.
 */
#include "engine/games/features/collect/chests/CollectDaysFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/CWinAniDef.h"
#include "engine/slot/win/winlines/CWinLine.h"
#include "engine/slot/win/winlines/CWinLineStats.h"
#include "platform/core/Log.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

inline constexpr std::string_view OPTIONAL_ART[] = {"txtDays",      "txtSpins",        "txtDaysHigh",
                                                    "txtSpinsHigh", "TxtWinBonusGame", "symbol"};
constexpr OptionalArt ART{OPTIONAL_ART};
constexpr int FIELDS = 4;

void setText(TextField* field, int value) {
    if (field)
        field->setText(std::to_string(value));
}

} // namespace

void CollectDaysFeature::setUp() {
    freeSpinsTxt_ = shared().TextConfig->GetTextStrict("game", "free_spins").value_or("");
    // An empty configured text counts as missing too.
    if (freeSpinsTxt_.empty())
        freeSpinsTxt_ = DEFAULT_FREE_SPINS_TEXT;
    days_ = ART.find<TextField>(art(), DAYS_TEXT_FIELD);
    spins_ = ART.find<TextField>(art(), SPINS_TEXT_FIELD);
    daysHigh_ = ART.find<TextField>(art(), DAYS_TEXT_FIELD_HIGH);
    spinsHigh_ = ART.find<TextField>(art(), SPINS_TEXT_FIELD_HIGH);
    setShown(daysHigh_, false);
    setShown(spinsHigh_, false);
    // Makes this meter the one that IDaysMeter::instance() gives, until dispose clears it.
    IDaysMeter::instance() = Weak<IDaysMeter>(this);
    updateFeature();
}

void CollectDaysFeature::dispose() {
    // Stopped before the base is disposed of, because stop still shows and hides the text fields.
    blinker_.stop();
    IDaysMeter::instance() = {};
    CollectMeter::dispose();
}

int CollectDaysFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    if (msg.is(MessagesVO::START_SLOTS)) {
        soundPlayed_ = false;
        if (isWin()) {
            remove();
            resetServerData();
        }
    } else if (CWinLine* const* line = msg.as(CWinAnimationMessages::LINE_START_SHOW)) {
        if (*line)
            highlight(**line);
    } else if (msg.is(CExtraFreeRotationMessages::INITIATED)) {
        if (isWin())
            preparePopup();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        setFreeRotationData();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        // Must come before updateFeature, which sets the shown values equal to the record. The two
        // differ when generateReplaceSymbolsPos has read a new record without drawing it.
        if (record_.days != shownDays_ || record_.freespins != shownSpins_)
            signalChange();
        updateFeature();
    } else {
        return 0;
    }
    return 1;
}

void CollectDaysFeature::checkServerData() {
    serverInterface().SetRestoredFeatureData();
    const FeatureFields fields(serverInterface().GetFeatureData().text());
    // A short string leaves the former record in place, so the meter goes on showing that.
    if (fields.size() < FIELDS) {
        logLine("feature error from server");
        return;
    }
    record_ = {fields.integer(0), fields.integer(1), fields.integer(2), fields.integer(3)};
    allDaysMemory_ = record_.alldays;
}

void CollectDaysFeature::updateFeature() {
    checkServerData();
    setText(days_, record_.days);
    setText(spins_, record_.freespins);
    shownDays_ = record_.days;
    shownSpins_ = record_.freespins;
}

void CollectDaysFeature::generateReplaceSymbolsPos(const CWinLineStats& stats) {
    checkServerData();
    // Without an action a cell chosen earlier stays, but neither getSymbolId nor highlight then
    // uses it.
    if (record_.action == ACTION_NONE || stats.lines().empty())
        return;
    const CWinLineStat& first = stats.lines().front();
    std::vector<std::pair<int, int>> cells;
    for (int reel = 0; reel < static_cast<int>(first.Positions.size()); ++reel) {
        // rowOn counts rows from 1, and anything below that means no cell on this reel. The cells
        // are kept as a row from 0 and a reel.
        if (const int row = first.rowOn(reel); row > 0)
            cells.emplace_back(row - 1, reel);
    }
    if (cells.empty())
        return;
    // Never the last cell of a longer line.
    const auto index = static_cast<std::size_t>(static_cast<double>(cells.size() - 1) * runtime().random().unit());
    // Of 5 cells, a random 0.6 gives 4 × 0.6 = 2.4, cut to index 2; a single cell has index 0
    // whatever the number.
    std::tie(chosenRow_, chosenReel_) = cells[index];
    chosenUsed_ = false;
}

std::string CollectDaysFeature::getSymbolId(const CWinAniDef& def, int row, int reel) {
    // Only the first request for the chosen cell gets the special class; after that chosenUsed_
    // gives the cell its own id again.
    if (record_.action == ACTION_NONE || chosenUsed_ || row != chosenRow_ || reel != chosenReel_)
        return def.Id;
    chosenUsed_ = true;
    if (record_.action == ACTION_ADD_DAY)
        return std::string(SYMBOL_CLASS_DAY);
    if (record_.action == ACTION_ADD_SPIN)
        return std::string(SYMBOL_CLASS_SPIN);
    return def.Id;
}

void CollectDaysFeature::UpdateSymbol(Clip& animation, int symbol) {
    stopAt(ART.find<Clip>(animation, "symbol"), symbol);
}

void CollectDaysFeature::highlight(const CWinLine& line) {
    if (soundPlayed_ || record_.action == ACTION_NONE)
        return;
    const CWinLineStat& stat = line.GetWinLineStat();
    for (int reel = 0; reel < static_cast<int>(stat.Positions.size()); ++reel) {
        const int row = stat.rowOn(reel);
        if (row <= 0 || row - 1 != chosenRow_ || reel != chosenReel_)
            continue;
        // Autoplay drops the sound alone; soundPlayed_ is set either way and so lets one blink
        // through per spin.
        if (!shared().IsAutoStart)
            playSound("freeSpinCollected");
        soundPlayed_ = true;
        const bool day = record_.action == ACTION_ADD_DAY;
        // The copy gets the new number while the plain field keeps the one last drawn, so a rise
        // from 4 to 5 shows 5 and 4 in turn. Where the art lacks the copy, the plain field blinks
        // on its own.
        TextField* high = day ? daysHigh_ : spinsHigh_;
        setText(high, day ? record_.days : record_.freespins);
        blinker_.start(high, {}, day ? days_ : spins_);
        return;
    }
}

void CollectDaysFeature::preparePopup() {
    showPopup();
    carryOn(this, [this] {
        Container& popup = _popup->GetPopupSprite();
        if (!ART.find<TextField>(popup, "TxtWinBonusGame"))
            return;
        const Ref<BitmapTextField> text = BitmapTextField::initBitmapText(popup, "TxtWinBonusGame");
        text->setText(concat(record_.freespins, freeSpinsTxt_));
        _popup->keepText(text);
    });
}

void CollectDaysFeature::setFreeRotationData() {
    // The count is that of the last reading, as updateFeature reads afresh only below. From step 2
    // on, or with another bonus, the run's own numbers stay.
    if (serverInterface().lastStep < 2 && serverInterface().GetBonusId() == BONUS_ID) {
        FreeSpinState& run = CExtraFreeRotationMessages::state();
        run.FreeSpinNumber = record_.freespins;
        run.FreeSpinsFromBonus = true;
    }
    updateFeature();
}

void CollectDaysFeature::resetServerData() {
    record_ = {0, allDaysMemory_, 0, ACTION_NONE};
    updateFeature();
}

} // namespace solvenna::engine
