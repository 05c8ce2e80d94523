/*
 * Shows one record of figures, cards and bank through texts and clip frames. Between bonuses
 * updateFeature reads the record anew from the server's feature data and animates what has risen.
 * During the bonus updateFromBonus changes the record from each report instead, without reading
 * that data. Both paths end in the same drawing methods, which take their values from record_, so
 * the record has to be changed before they are called.
 */
#include "engine/games/features/collect/chests/CollectWezzlinFeature.h"

#include "engine/core/components/WinTexts.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"

#include <algorithm>
#include <limits>

namespace solvenna::engine {

namespace {

/// 1 and the index of the highest threshold that the value has reached, or 1 below them all.
template <std::size_t Count>
int frameFor(const std::array<double, Count>& thresholds, double value) {
    // Searches from the top down, so the first match is the highest threshold reached: a bank of
    // 3000 passes 15000 and 5000, matches 2500 at index 2 and gives frame 3. The loop ends at
    // index 1 because an unsigned index could not fall below 0.
    for (std::size_t index = Count - 1; index >= 1; --index) {
        if (thresholds[index] <= value)
            return static_cast<int>(index) + 1;
    }
    return 1;
}

} // namespace

void CollectWezzlinFeature::setUp() {
    bank_ = &updater().add<SimpleWinText>(make<BitmapTextField>(art().child<TextField>(TXT_BANK)), IWinText::SHORT_TYPE,
                                          BANK_COUNT_FRAMES);
    cards_ = addText(TXT_CARD);
    figures_ = addText(TXT_WEZZLIN);
    bankClip_ = &art().child<Clip>(MC_BANK);
    shine_ = &bankClip_->child<Clip>(MC_SHINE);
    cardClip_ = &art().child<Clip>(MC_CARD);
    wezzlinClip_ = &art().child<Clip>(MC_WEZZLIN);
    for (const Ref<Clip>& clip : {bankClip_, shine_, cardClip_, wezzlinClip_})
        clip->gotoAndStop(1);
    // The restored pick carries its own meter data, which must replace the server's before read
    // parses it.
    if (const Value kept = serverInterface().LastSpin["bonus"]["restore"]["feature"];
        isRestoringBonus() && kept.exists())
        serverInterface().SetFeatureData(kept);
    read();
    bank_->set(record_.bank);
    updateBankMC();
    updateTxtFields();
    updateWezzlinMC();
}

int CollectWezzlinFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    if (const WezzlinBoxReport* report = msg.as(UPDATE)) {
        updateFromBonus(*report);
        return 1;
    }
    if (!msg.isAnyOf(CExtraFreeRotationMessages::INITIATED, MessagesVO::START_BONUS, MessagesVO::END_SLOTS))
        return 0;
    // A resumed pick shows the meters that it reports; the reply of the spin that started it is old.
    if (!isRestoringBonus())
        updateFeature();
    return 1;
}

bool CollectWezzlinFeature::isRestoringBonus() const {
    return serverInterface().LastSpin.exists() && serverInterface().GetBonusId() == BONUS_ID;
}

void CollectWezzlinFeature::read() {
    const FeatureFields fields(serverInterface().GetFeatureData().text());
    // The order of the fields is that of FeatureVO's members: figures, their maximum, cards, their
    // maximum, bank.
    record_ = {fields.integer(0), fields.integer(1), fields.integer(2), fields.integer(3), fields.amount(4)};
}

void CollectWezzlinFeature::updateFeature() {
    // The old record is copied before read, as the rises below are found by comparing the two.
    const FeatureVO before = record_;
    read();
    updateTxtFields();
    if (record_.bank > before.bank) {
        playOnceBack(shine_);
        bank_->update(record_.bank);
        updateBankMC();
    }
    if (record_.cardsCount > before.cardsCount) {
        playOnceBack(cardClip_);
        signalChange();
    }
    if (record_.wezzlinCount > before.wezzlinCount) {
        updateWezzlinMC();
        signalChange();
    }
}

// boxesLeft is a total and replaces the cards, but amount has two meanings. In a restored report
// it is the whole bank; otherwise it is what a box took, so a bank of 1000 less 300 shows 700, and
// it stops at 0.
void CollectWezzlinFeature::updateFromBonus(const WezzlinBoxReport& report) {
    record_.cardsCount = report.boxesLeft;
    if (report.restored) {
        record_.wezzlinCount = record_.wezzlinMax;
        record_.bank = report.amount;
        updateWezzlinMC();
    } else {
        record_.bank = std::max(0.0, record_.bank - report.amount);
    }
    bank_->update(record_.bank);
    // With no box left the pick is over, and the figures start again from nothing.
    if (record_.cardsCount == 0) {
        record_.wezzlinCount = 0;
        updateWezzlinMC();
    }
    updateTxtFields();
    updateBankMC();
}

// Works on the share, not the count: 3 of 10 is 0.3, which reaches 0.2 but not 0.4 and gives frame
// 2.
void CollectWezzlinFeature::updateWezzlinMC() {
    // Without a maximum, any figure fills the meter.
    const double share = record_.wezzlinMax != 0    ? static_cast<double>(record_.wezzlinCount) / record_.wezzlinMax
                         : record_.wezzlinCount > 0 ? std::numeric_limits<double>::infinity()
                                                    : 0.0;
    wezzlinClip_->gotoAndStop(frameFor(WEZZLIN_TRESHOLDS, share));
}

void CollectWezzlinFeature::updateBankMC() {
    bankClip_->gotoAndStop(frameFor(BANK_TRESHOLDS, record_.bank));
}

void CollectWezzlinFeature::updateTxtFields() {
    cards_.show(concat(record_.cardsCount, "/", record_.cardsMax));
    figures_.show(concat(record_.wezzlinCount, "/", record_.wezzlinMax));
}

void CollectWezzlinFeature::playOnceBack(const Ref<Clip>& clip) {
    // The callback holds a plain pointer, so that a clip's own callback does not keep that clip
    // alive.
    clip->playOnce(this, [this, target = clip.get()] { target->gotoAndStop(1); });
}

} // namespace solvenna::engine
