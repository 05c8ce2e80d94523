/*
 * Shows two columns of mask counts, kept per bet, and plays the change of symbols that begins the
 * bonus. A spin's data is parsed when it arrives and drawn when the last reel stops. When the
 * bonus starts, transform plays a sound, transformateSymbols fires the wild masks one after
 * another, and finishTransformation freezes them, opens the pop-up and sends the start on. data_
 * holds the counts, shown_ what was last drawn, and shots_ and frozen_ the clips on the reels by
 * cell. A restored bonus skips the shots and goes straight to the frozen masks.
 */
#include "engine/games/features/collect/chests/MaskMeter.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/CCollectedPopup.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine {

MaskMeter::MaskMeter(const MaskRules& rules, const FeatureContext& context)
    : rules_(rules), reels_(context.reelsView), layer_(make<Container>()) {
    // The namespace is spelled out because the member function place would otherwise hide this
    // one. The layer carries the shots and frozen masks over the reels.
    solvenna::place(this, reels_, layer_);
}

void MaskMeter::init() {
    setPointerEnabled(false);
    if (!hasAsset(rules_.clipName))
        throw Error(concat(rules_.clipName, ": no clip ", rules_.clipName));
    meter_ = &asset(rules_.clipName);
    if (rules_.meterOnReels)
        layer_->addChild(meter_);
    else
        addChild(meter_);
    cells_ = reels_.symbolsPositions();
    resetFeatureParams();
    parseFeatureData();
    // A bet with no data yet has no shown counts, so that its first drawing animates both columns.
    if (counts())
        updateMasks(false);
    else
        hideMasks();
}

int MaskMeter::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    // The pause is held from the reply that brings the bonus until finishTransformation sets the
    // flag; START_SLOTS clears it again.
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return isBonus() && !transformed_ ? 2 : 0;
    // Free and gift spins neither parse counts nor redraw the columns, so these stay as the last
    // ordinary spin left them.
    const bool quiet = shared().IsFreeRotating || isGiftSpins();
    if (msg.is(MessagesVO::START_SLOTS)) {
        transformed_ = false;
        remove();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        if (!quiet)
            parseFeatureData();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        if (!quiet)
            updateMasks(true);
    } else if (msg.is(CTablePageMessages::UPDATE_TABLE_WIN)) {
        serverInterface().SetTableWin({});
        updateMasks(false);
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        // The animations must go first: removing them needs the frozen cells and fixedMask_, which
        // the reset clears.
        removeAnimations();
        resetFeatureParams();
        if (const Ref<Clip> header = std::exchange(header_, {}))
            header->removeFromParent();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        onFreeSpinsStart();
    } else if (msg.is(CExtraFreeRotationMessages::INITIATED)) {
        if (isBonus())
            showHeader();
    } else if (msg.is(MessagesVO::START_BONUS)) {
        // The columns are hidden during a bonus that has nothing to do with the masks, and
        // END_BONUS draws them again from the stored counts.
        const std::string bonusId = serverInterface().GetBonusId();
        if (bonusId != BONUS_ID && bonusId != FREE_ROTATION_ID && !isGiftSpins())
            hideMasks();
    } else if (msg.is(MessagesVO::END_BONUS)) {
        updateMasks(false);
    } else if (msg.is(BonusGameHolderMessages::START)) {
        if (isBonus())
            transform();
    } else {
        return 0;
    }
    return 1;
}

void MaskMeter::dispose() {
    removeAnimations();
    CCollectFeaturePopupHandler::dispose();
}

void MaskMeter::remove() {
    if (const Ref<BitmapTextField> text = std::exchange(countText_, {}))
        text->dispose();
    CCollectFeaturePopupHandler::remove();
}

// No entry for the current bet gives no value, which is not the same as two zeros: updateMasks
// then shows frame 1 and records nothing. If the entry has one number, the second column counts as
// 0.
std::optional<MaskMeter::Counts> MaskMeter::counts() const {
    const std::string text = data_.entry(serverInterface().GetCurrentBet(), "");
    if (text.empty())
        return std::nullopt;
    const std::vector<std::string> fields = split(text, FEATURE_STRING_SEPARATOR);
    Counts counts{};
    for (std::size_t column = 0; column < counts.size() && column < fields.size(); ++column)
        counts[column] = std::clamp(static_cast<int>(Value(fields[column]).integer()), 0, MAX_COUNT_OF_MASKS);
    return counts;
}

// The data comes in two shapes. An array has a record for each bet and updates them all; anything
// else, an empty array included, is stored for the current bet. Wild masks are read after the
// counts, and from plain data only if it has text.
void MaskMeter::parseFeatureData() {
    const Value data = serverInterface().GetFeatureData();
    if (!data.isArray() || data.empty()) {
        data_.store(data, serverInterface().GetCurrentBet(), rules_.clipName);
        if (data.exists() && !data.isArray() && !data.text().empty()) {
            warnAboveMax(data.text(), betKey());
            readWildMasks();
        }
        return;
    }
    for (const Value& record : data) {
        // A record without its counts would wipe its bet's columns: the reading ends there, wild masks included.
        if (!record.isObject() || !record["items"].exists()) {
            logLine(concat("[ERROR] ", rules_.clipName, ": an entry has no counts, bad structure of server response"));
            return;
        }
        const int bet = static_cast<int>(record["bet"].integer());
        // Records give the bet in hundredths, so 250 is stored under 2.5.
        data_.replace(bet / 100.0, record["items"].text());
        warnAboveMax(record["items"].text(), bet);
    }
    readWildMasks();
}

// Only logs: the stored text keeps the high figure, and counts() cuts it down when it is read.
void MaskMeter::warnAboveMax(const std::string& counts, int bet) const {
    const auto tooMany = [](const std::string& field) { return Value(field).integer() > MAX_COUNT_OF_MASKS; };
    if (std::ranges::any_of(split(counts, FEATURE_STRING_SEPARATOR), tooMany))
        logLine(concat(rules_.clipName, " feature values is wrong for the bet ", bet));
}

// Outside the bonus and free spins the options are ignored. The first field is the mask, the
// others are reels counted from 1, one for each row: 2, 3, 4 means mask 2 on reel 3 and then on
// reel 4.
void MaskMeter::readWildMasks() {
    const std::string options = serverInterface().GetBonusOptions();
    if (!(isBonus() || shared().IsFreeRotating) || options.empty())
        return;
    const std::vector<std::string> fields = split(options, BONUS_STRING_SEPARATOR);
    fixedMask_ = static_cast<int>(Value(fields.front()).integer());
    wildMasks_.clear();
    for (std::size_t field = 1; field < fields.size(); ++field) {
        int reel = static_cast<int>(Value(fields[field]).integer());
        if (reel < MIN_POSSIBLE_REEL_FOR_WILDMASK || reel > MAX_POSSIBLE_REEL_FOR_WILDMASK) {
            logLine(concat(rules_.clipName, " wild masks positions are wrong"));
            // A bad reel is replaced, not dropped, because the position in the list decides the
            // row and the later masks would shift.
            reel = MIN_POSSIBLE_REEL_FOR_WILDMASK;
        }
        wildMasks_.push_back(reel);
    }
}

void MaskMeter::updateMasks(bool animate) {
    const std::optional<Counts> current = counts();
    for (int index = 0; index < MAX_COUNT_OF_COLUMNS; ++index) {
        Clip& column = this->column(index);
        if (!current) {
            column.gotoAndStop(1);
            continue;
        }
        const int count = (*current)[static_cast<std::size_t>(index)];
        const std::string label = concat(LABEL_MASK_PREFIX, count);
        const auto shown = shown_.find(betKey());
        // A rise is judged against what was last drawn for this bet, so counts of another bet do
        // not matter. With 2 drawn and 3 stored the column tweens to its new label; with 3 and 3
        // an animated call leaves it alone.
        const bool rises = shown == shown_.end() || count > shown->second[static_cast<std::size_t>(index)];
        if (animate && rises) {
            killTweensOf(column);
            tween(this, column, COLUMN_RISE).frame(label);
            sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, "addOneCounter");
        } else if (!animate) {
            column.gotoAndStop(label);
        }
        // Recorded after the comparison above, which needs the old figure.
        shown_[betKey()][static_cast<std::size_t>(index)] = count;
    }
}

// Changes the frames alone; the stored and drawn counts stay, so the columns can be brought back.
void MaskMeter::hideMasks() {
    for (int index = 0; index < MAX_COUNT_OF_COLUMNS; ++index)
        column(index).gotoAndStop(1);
}

// The HUD is disabled for the whole run of shots and gets its state back in finishTransformation.
// The first shot waits for the sound to end.
void MaskMeter::transform() {
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    sounds().playThen(CSoundsList::GROUP_FEATURE, "freeSpinCollected", this, [this] { transformateSymbols(); });
}

// Fires the first mask in the list and calls itself when that shot ends, until the list is empty.
void MaskMeter::transformateSymbols() {
    if (wildMasks_.empty())
        return finishTransformation();
    const int reel = wildMasks_.front() - 1;
    wildMasks_.erase(wildMasks_.begin());
    // The row follows from how many masks are left after the removal above. With 3 rows and 3
    // masks, 2 are left at first, so 3 - 2 - 1 = row 0, then rows 1 and 2. A shot on reel 3 in row
    // 0 goes to cell 2 * 3 + 0 = 6.
    const int row = rows() - static_cast<int>(wildMasks_.size()) - 1;
    const std::string name = concat(fixedMask_ == 2 ? MC_MALE_SHOOT_PREFIX : MC_FEMALE_SHOOT_PREFIX, reel);
    const Ref<Clip> shot = shotClip(name);
    // A missing clip must not stop the chain, or the bonus would never start. Its cell gets no
    // shot and so no frozen mask.
    if (!shot) {
        logLine(concat("can not find resource: ", name));
        return transformateSymbols();
    }
    const int cell = reel * rows() + row;
    place(*shot, cell);
    shot->gotoAndPlay(1);
    layer_->addChild(shot);
    shots_[cell] = shot;
    // Without the label the column keeps its mask.
    if (shot->hasLabel(LABEL_HIDE_MASK))
        shot->onFrame(LABEL_HIDE_MASK, this, [this] { hideMask(); });
    shot->playToEnd(this, [this] { transformateSymbols(); });
}

// Takes one mask off the fired column by going to the label listed before the current one. From
// the first label, or a frame without one, it goes to frame 1.
void MaskMeter::hideMask() {
    const std::optional<int> fired = firedColumn();
    if (!fired)
        return;
    Clip& column = this->column(*fired);
    const std::vector<FrameLabel>& labels = column.labels();
    const auto current =
        std::ranges::find_if(labels, [&](const FrameLabel& label) { return label.frame == column.currentFrame(); });
    if (current == labels.end() || current == labels.begin()) {
        column.gotoAndStop(1);
        return;
    }
    column.gotoAndStop(std::prev(current)->name);
    sounds().PlayInGroup(this, CSoundsList::GROUP_FEATURE, "featureAnim");
}

void MaskMeter::finishTransformation() {
    transformed_ = true;
    // The fired column is emptied in both the stored and the drawn counts, so that the next
    // drawing does not bring its masks back. With counts 3 and 1 and mask 1, the result is 0 and
    // 1.
    if (const std::optional<int> fired = firedColumn(); fired && counts()) {
        Counts emptied = *counts();
        emptied[static_cast<std::size_t>(*fired)] = 0;
        data_.replace(serverInterface().GetCurrentBet(), concat(emptied[0], FEATURE_STRING_SEPARATOR, emptied[1]));
        shown_[betKey()][static_cast<std::size_t>(*fired)] = 0;
    }
    addFreezedSymbols();
    showPopup(true);
    if (!rules_.popupTakesInput)
        ignorePointer(true);
    SendMessageExclude(BonusGameHolderMessages::START);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

void MaskMeter::addFreezedSymbols() {
    // Each frozen mask is added before its shot leaves, so the cell is not bare in between.
    for (const auto& [cell, shot] : std::exchange(shots_, {})) {
        freeze(cell);
        shot->removeFromParent();
    }
}

// Needs the full list of wild masks, before any shot has taken from it, since the index is the
// row. Reels 3 and 1 with 3 rows give cells 6 and 1.
void MaskMeter::restoreFreezedSymbols() {
    for (int row = 0; row < static_cast<int>(wildMasks_.size()); ++row)
        freeze((wildMasks_[static_cast<std::size_t>(row)] - 1) * rows() + row);
}

void MaskMeter::freeze(int cell) {
    const Ref<Clip> mask = frozenClip();
    if (!mask)
        return;
    place(*mask, cell);
    mask->gotoAndPlay(1);
    layer_->addChild(mask);
    frozen_[cell] = mask;
}

// A frozen mask that is still on display is replaced by a real wild symbol in its cell, chosen by
// fixedMask_. One that has already left its parent changes nothing. Clearing handedOut_ lets the
// copies be given out from the first again.
void MaskMeter::removeAnimations() {
    const int symbol = fixedMask_ == 2 ? SYMBOL_WILD_MALE_MASK_ID : SYMBOL_WILD_FEMALE_MASK_ID;
    for (const auto& [cell, mask] : std::exchange(frozen_, {})) {
        if (!mask->parent())
            continue;
        mask->removeFromParent();
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {.index = cell, .symbol = symbol});
    }
    for (const auto& [cell, shot] : std::exchange(shots_, {}))
        shot->removeFromParent();
    handedOut_.clear();
}

// Forgets the clips without taking them off the display, so removeAnimations has to come before it
// when some are shown.
void MaskMeter::resetFeatureParams() {
    shots_.clear();
    frozen_.clear();
    wildMasks_.clear();
    fixedMask_ = -1;
}

// A step below 2 counts as the beginning. A fresh bonus has played its shots by then and needs
// just the free-spin state; a restored one also gets its frozen masks and pop-up here. Later steps
// of the bonus bring back the masks without a pop-up, and plain free spins show a pop-up with
// their number.
void MaskMeter::onFreeSpinsStart() {
    restore_ = serverInterface().LastSpin["bonus"]["restore"].exists();
    const std::string bonusId = serverInterface().GetBonusId();
    const bool begins = serverInterface().lastStep < 2;
    if (bonusId == BONUS_ID && begins) {
        prepareBonusFreeSpins();
        if (restore_) {
            transformed_ = true;
            restoreFreezedSymbols();
            showPopup(true);
            if (!rules_.popupTakesInput)
                ignorePointer(true);
        }
    } else if (bonusId == BONUS_ID) {
        transformed_ = true;
        restoreFreezedSymbols();
    } else if (bonusId == FREE_ROTATION_ID && begins) {
        showFreeRotationPopup();
    }
}

void MaskMeter::prepareBonusFreeSpins() {
    FreeSpinState& run = CExtraFreeRotationMessages::state();
    run.FreeSpinsFromBonus = true;
    run.FreeSpinNumber = COUNT_BONUS_FREESPINS;
}

void MaskMeter::showFreeRotationPopup() {
    showPopup();
    if (!rules_.popupTakesInput)
        ignorePointer(false);
    carryOn(this, [this] {
        Clip& popup = _popup->GetPopupSprite();
        if (!popup.find<TextField>(TXT_FREESPINS_COUNT))
            return;
        // The text is handed to the pop-up and also kept here, so that remove can dispose of it.
        countText_ = BitmapTextField::initBitmapText(popup, TXT_FREESPINS_COUNT);
        _popup->keepText(countText_);
        countText_->setText(std::to_string(COUNT_FREESPINS));
    });
}

void MaskMeter::showHeader() {
    Clip* header = shared().isMobile() ? findSpareAsset(MC_HEADER) : findNewAsset(MC_HEADER);
    if (!header)
        return;
    header_ = header;
    addChild(header_);
    ToTop();
}

void MaskMeter::ignorePointer(bool popupToo) {
    setPointerEnabled(false);
    carryOn(this, [this, popupToo] {
        enableMouse(false);
        if (popupToo)
            _popup->GetPopupSprite().setInputEnabled(false);
    });
}

Ref<Clip> MaskMeter::shotClip(const std::string& name) {
    if (!shared().isMobile())
        return findNewAsset(name);
    if (rules_.shots == MaskRules::Shots::FirstFree)
        return findSpareAsset(name);
    // Each request for the same name takes the next copy, 0, then 1, so two shots on one reel do
    // not share a clip.
    return findAsset(name, handedOut_[name]++);
}

Ref<Clip> MaskMeter::frozenClip() {
    const std::string_view name = fixedMask_ == 2 ? MC_FREEZED_MALE_MASK : MC_FREEZED_FEMALE_MASK;
    if (!shared().isMobile())
        return findNewAsset(name);
    // Several cells can need the same mask at once, so a clone is made when no spare one is left.
    if (Clip* spare = findSpareAsset(name))
        return spare;
    return findAssetClone(name);
}

void MaskMeter::place(Clip& clip, int cell) {
    // Cells are numbered reel by reel, from top to bottom; one beyond the list throws.
    const Point& position = cells_.at(static_cast<std::size_t>(cell));
    clip.setX(position.x);
    clip.setY(position.y);
}

Clip& MaskMeter::column(int index) const {
    return meter_->child<Clip>(concat(COLUMN_PREFIX, index));
}

int MaskMeter::betKey() const {
    return PerBetStore::keyOf(serverInterface().GetCurrentBet());
}

bool MaskMeter::isGiftSpins() const {
    return serverInterface().GetBonusId() == BONUS_GIFT_SPINS_ID || shared().IsGiftFreeRotatingFromLobby ||
           shared().IsFreeRotatingFromLobby;
}

bool MaskMeter::isBonus() const {
    return serverInterface().GetBonusId() == BONUS_ID;
}

std::optional<int> MaskMeter::firedColumn() const {
    // Only masks 1 and 2 belong to a column; any other fires none.
    if (fixedMask_ != 1 && fixedMask_ != 2)
        return std::nullopt;
    // Masks count from 1 and columns from 0, so mask 2 fires column 1.
    return fixedMask_ - 1;
}

int MaskMeter::rows() const {
    return CSlots::Height();
}

} // namespace solvenna::engine
