/*
 * Sets up two row-climbing games that differ in the rules they hand to the shared base; the second
 * also reads the reply and shows the totals in its own way. It turns the reply into a RowReply,
 * tells a win by the item's type, and writes only into text fields that the art has.
 */
#include "engine/games/bonus/rowclimb/SolvennaSlotBonus.h"

#include "platform/core/NumberText.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

const RowClimbRules LEVEL_REPLY{};

const RowClimbRules ITEMS_REPLY{
    .text = {.lossByType = true, .money = false},
    .firstStep = 1,
};

} // namespace

SolvennaSlotBonus::SolvennaSlotBonus(Clip& scene) : RowClimbGame(scene, LEVEL_REPLY) {}

SolvennaSlotBonus2::SolvennaSlotBonus2(Clip& scene) : RowClimbGame(scene, ITEMS_REPLY) {}

// A reply without "coins" counts as a total of 0.
RowReply SolvennaSlotBonus2::read(const Value& data) const {
    return {.next = data["level"].integer(),
            .items = itemsOf(data["items"]),
            .history = data["history"],
            .total = data.numberAt("coins", 0)};
}

bool SolvennaSlotBonus2::won(const RowItem& item) const {
    return item.type == RowTarget::TYPE_WIN;
}

void SolvennaSlotBonus2::setUpTotal(Container& container) {
    if (container.find<TextField>(TOTAL) != nullptr)
        bitmapText(container, TOTAL).setText("0");
}

// The coins are the win divided by the full bet: a win of 500 at a full bet of 25 shows 20. A full
// bet of 0 shows 0 and avoids the division.
void SolvennaSlotBonus2::showCoins(Container& popup) {
    const double fullBet = host().GetFullBet();
    if (popup.find<TextField>("txtCoins") != nullptr)
        bitmapText(popup, "txtCoins").setText(MoneyFormatter::getPlain(fullBet > 0 ? win / fullBet : 0));
    if (popup.find<TextField>("txtTotalBet") != nullptr)
        bitmapText(popup, "txtTotalBet").setText(MoneyFormatter::getPlain(fullBet));
}

} // namespace solvenna::engine
