/*
 * Keeps the reel strips and a panel in step with a run of free spins. The start reads a symbol id
 * from the bonus options, swaps it with its gold form on the strips and builds the panel; the end
 * swaps the pair back and takes the panel down. goldSymbol_ carries the state between the
 * messages: while it is NO_GOLD_SYMBOL, a spin's start, a change of strips and the end leave the
 * strips alone.
 */
#include "engine/games/features/single/haskivo/HaskivoFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view OPTIONAL_ART[] = {HaskivoFeature::TXT_FREESPINS_COUNT};
constexpr OptionalArt ART{OPTIONAL_ART};

int spinsGranted() {
    return CExtraFreeRotationMessages::state().FreeSpinNumber;
}

} // namespace

int HaskivoFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        startRun();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        if (goldSymbol_ != NO_GOLD_SYMBOL)
            showSpinsLeft();
    } else if (msg.is(MessagesVO::SHOW_WIN_LINES)) {
        ToTop();
    } else if (msg.is(SlotMoverMessages::CHANGE_MOVER_TYPE)) {
        // Fresh strips have lost the gold symbol: it goes on again, for as long as the run lasts.
        if (goldSymbol_ != NO_GOLD_SYMBOL)
            strips_.keepAcross(msg);
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        endRun();
    }
    return 0;
}

void HaskivoFeature::startRun() {
    // The symbol has to be known first, since the panel chooses its frame by it.
    takeGoldSymbol();
    showPanel();
    ToTop();
}

void HaskivoFeature::takeGoldSymbol() {
    const std::string options = slotServer().GetBonusOptions();
    if (options.empty())
        return;
    // Options of "5" give the pair 5 and 15.
    goldSymbol_ = toInt(toNumber(options));
    strips_.forget();
    if (goldSymbol_ > NO_GOLD_SYMBOL)
        strips_.swap(goldSymbol_, goldSymbol_ + GOLD_SYMBOLS_DIF);
}

void HaskivoFeature::showPanel() {
    // A second start replaces the panel instead of laying another over it.
    if (panel_)
        panel_->removeFromParent();
    panel_ = asset(FEATURE_CLASS_NAME).newInstance();
    panel_->setName(std::string(FEATURE_CLASS_NAME));
    // Only the web build shows it.
    panel_->setVisible(!shared().isMobile());
    // The symbol's id is the frame number; frame 1 serves when there is no gold symbol.
    panel_->child<Clip>(GOLD_SYMBOL).gotoAndStop(goldSymbol_ == NO_GOLD_SYMBOL ? 1 : goldSymbol_);
    addChild(panel_);
    // Art without the text field still gets its panel, only without a count.
    if (ART.find<TextField>(*panel_, TXT_FREESPINS_COUNT) != nullptr) {
        spinsText_ = BitmapTextField::initBitmapText(*panel_, TXT_FREESPINS_COUNT);
        spinsText_->setText(concat(spinsGranted()));
    }
}

void HaskivoFeature::showSpinsLeft() const {
    // The spin that is starting is taken off already: with FreeSpinNumber at 10 the text shows 9.
    setText(spinsText_.get(), concat(spinsGranted() - 1));
}

void HaskivoFeature::endRun() {
    if (goldSymbol_ != NO_GOLD_SYMBOL) {
        // The same pair once more, and then no more: the strips that the base game loads stay as they are.
        strips_.swap(goldSymbol_, goldSymbol_ + GOLD_SYMBOLS_DIF);
        strips_.forget();
        goldSymbol_ = NO_GOLD_SYMBOL;
    }
    // The member is emptied before the clip is detached, so nothing reaches the old panel through
    // it.
    if (panel_)
        std::exchange(panel_, {})->removeFromParent();
    if (spinsText_)
        std::exchange(spinsText_, {})->dispose();
}

} // namespace solvenna::engine
