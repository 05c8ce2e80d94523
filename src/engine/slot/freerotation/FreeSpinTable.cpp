/*
 * Finds the table's art and keeps its counters and win texts in step with the run. `build` comes
 * first, as `addWinTexts` does nothing without the art; `dispose` lets go of what both made. In a
 * spin, `onSpinStart` clears the spin's win; then either `showWins` counts both texts, or
 * `showCascadeWin` adds up the falls and `onSpinEnd` counts the total. Apart from `setTotal` and
 * `countTotal`, the amounts are read from the shared free-spin state and the slot server.
 */
#include "engine/slot/freerotation/FreeSpinTable.h"

#include "engine/basecore/CModule.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

double runTotal() {
    return CExtraFreeRotationMessages::state().TotalWin;
}

} // namespace

FreeSpinTable::FreeSpinTable(CModule& mode) : mode_(mode) {}

void FreeSpinTable::build(int bonusId) {
    art_ = usesCommonTable() ? findCommonTable() : Ref<Clip>(findAssetOfBonus("FreeRotationTable", bonusId));
    if (!art_)
        return;
    if (usesCommonTable())
        mode_->SendMessageExclude(SlotHudMessages::VISIBLE, false);
    // Measured in the mode's coordinates, as the table becomes its direct child on the next line.
    placeInsteadOfHud(*art_, *mode_);
    mode_->addChild(art_).setVisible(true);
    if (Clip* above = findAssetOfBonus("FreeRotationTableAbove", bonusId))
        mode_->addChild(*above);

    if (Clip* multiplier = art_->find<Clip>("mul"))
        multiplier->playFromTo(1, "opened");
    if (Clip* blast = art_->find<Clip>("spinBlast"))
        blast->gotoAndStop(1);
    counter_ = makeCounter("TxtEnRot");
    secondCounter_ = makeCounter("TxtEnRot2");
}

Ref<BitmapTextField> FreeSpinTable::makeCounter(std::string_view name) const {
    Ref<BitmapTextField> counter = BitmapTextField::initBitmapText(*art_, name, true);
    if (counter)
        counter->setVisible(true);
    return counter;
}

void FreeSpinTable::addWinTexts(Container& hud) {
    if (!art_)
        return;
    // Remembered so that `dispose` gives the HUD its text back only if it was borrowed.
    borrowsHudText_ = gameParams().UseTxtWinFromHudInFreeSpins;
    if (borrowsHudText_)
        mode_->SendMessageExclude(SlotStatsMessages::USE_TXT_WIN_TEXTFIELD);
    // Only the total can live in the HUD; the spin's win is looked up on the table in either case.
    total_ = makeWinText(borrowsHudText_ ? &hud : art_.get(), "TxtWin");
    spinWin_ = makeWinText(art_.get(), "SpinWin");
    showText(art_.get(), "freeSpinsLabel_txt", Checker::hasRespin() ? "RESPINS" : "FREE SPINS");
}

Ref<UpdatableWinText> FreeSpinTable::makeWinText(Container* art, std::string_view name) const {
    Ref<UpdatableWinText> text = addWinText<UpdatableWinText>(mode_->updater(), art, name);
    if (text)
        text->fractionsDisabled = true;
    return text;
}

void FreeSpinTable::dispose() {
    takeDown(art_);
    takeDown(counter_);
    takeDown(secondCounter_);
    // The updater holds these texts as items, so emptying the members alone would leave them
    // there. The exchange empties them first, and a second `dispose` finds nothing to remove.
    for (const auto& text : {std::exchange(total_, nullptr), std::exchange(spinWin_, nullptr)})
        if (text)
            mode_->updater().remove(*text);
    if (std::exchange(borrowsHudText_, false))
        mode_->SendMessageExclude(SlotStatsMessages::USE_TXT_WIN_TEXTFIELD, 0.0);
}

void FreeSpinTable::setVisible(bool visible) {
    if (art_)
        art_->setVisible(visible);
}

TextField* FreeSpinTable::findTextField(std::string_view name) const {
    return art_ ? art_->find<TextField>(name) : nullptr;
}

void FreeSpinTable::setFreeSpinCount(int spins) {
    // The count is of spins left after the current one, so 0 marks the last.
    const std::string text = spins == 0 ? "LAST SPIN" : concat(spins);
    if (counter_) {
        counter_->setText(text);
        counter_->resetTextFormat();
    }
    // Outside the common table the second counter stays a plain number: at 0 it reads "0" while
    // the first reads "LAST SPIN".
    if (secondCounter_)
        secondCounter_->setText(usesCommonTable() ? text : concat(spins));
}

void FreeSpinTable::playBlast() {
    if (Clip* blast = art_ ? art_->find<Clip>("spinBlast") : nullptr)
        blast->playOnce();
}

void FreeSpinTable::setTotal(double total) {
    if (total_)
        total_->set(total);
}

void FreeSpinTable::countTotal(double total) {
    if (total_)
        total_->update(total);
}

void FreeSpinTable::setCountTime(Seconds time) {
    for (UpdatableWinText* text : {total_.get(), spinWin_.get()})
        if (text)
            text->setShowTime(time);
}

void FreeSpinTable::onFirstSpin() {
    setTotal(runTotal());
    if (spinWin_)
        spinWin_->set(0);
}

void FreeSpinTable::onSpinStart() {
    // Has to precede the clearing, which in some games counts down and so uses the show time.
    if (spinWin_)
        spinWin_->setShowTime();
    clearSpinWin(spinWin_.get());
    setVisible(true);
}

// Starts the cascade's sum afresh; without this the falls of the step before would be added to the
// new one.
void FreeSpinTable::onStepReply() {
    cascadeWin_ = 0;
    cascadeSteps_ = 0;
}

void FreeSpinTable::showWins() {
    countTotal(runTotal());
    if (total_ && spinWin_)
        spinWin_->update(slotServer().GetWin());
}

void FreeSpinTable::showCascadeWin() {
    // The first fall takes its win from `getFirstWin`, later ones from `GetWin`. Wins of 5, 3 and
    // 2 show as 5, 8 and 10, and leave `cascadeSteps_` at 3.
    cascadeWin_ += cascadeSteps_++ == 0 ? slotServer().getFirstWin() : slotServer().GetWin();
    if (total_ && spinWin_)
        spinWin_->update(cascadeWin_);
}

void FreeSpinTable::onSpinEnd(int falls) {
    // The total waits until every fall of the cascade has been shown.
    if (falls > 0 && cascadeSteps_ == falls)
        countTotal(runTotal());
}

void FreeSpinTable::onRunEnd() {
    if (counter_)
        counter_->setVisible(false);
    clearSpinWin(spinWin_.get());
}

} // namespace solvenna::engine
