/*
 * Lists the total stake for each bet of the server and passes a chosen row on to Stake. Rows keep
 * the order of GetBets, and the row index goes to chooseBet unchanged.
 */
#include "engine/slot/controller/BetsTableController.h"

#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/hud/Stake.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/ui/SlideList.h"
#include "platform/core/NumberText.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

namespace {

/// Without the noise of the product: 0.07 on three lines reads "0.21".
std::string totalText(double bet, int lines) {
    constexpr int DECIMALS = 6;
    // 0.07 * 3 is 0.21000000000000002; six decimals make it "0.210000", and turning that back into
    // a number drops the zeros.
    return MoneyFormatter::getPlain(toNumber(toFixed(bet * lines, DECIMALS)));
}

} // namespace

void BetsTableController::fill() {
    std::vector<std::string> totals;
    for (const double bet : serverInterface().GetBets())
        totals.push_back(totalText(bet, serverInterface().GetLinesCount()));
    list().setText(totals);
    list().setEnabledCount(Stake::betCount());
    // Without a bet above zero the first row is selected.
    list().setSelectedValueById({serverInterface().GetFullBet() > 0 ? Stake::betIndex() : 0});
}

bool BetsTableController::choose(int index) {
    // A refused bet sends no message, so the texts stay as they are.
    if (!Stake::chooseBet(index))
        return false;
    SendMessageExclude(MessagesVO::CHANGE_TEXT);
    return true;
}

} // namespace solvenna::engine
