/*
 * Shows the count and, once it is full, leads into the meter's free spins. The rise that fills it
 * sets collected_ and, if the spin won nothing, starts the bonus after a delay; the end of the
 * free spins then sees collected_ and empties the meter. takeMessage() replaces the base's rules
 * for hiding and does not call them, so END_BONUS is not handled here.
 */
#include "engine/games/features/collect/CollectKlenmarFeature.h"

#include "engine/basecore/CDelay.h"
#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

enum Item { BONUS_DELAY };

constexpr Seconds TIME_BEFORE_BONUS = 1s;
/// The scatters' free spins, during which the meter stays in view.
constexpr std::string_view SCATTER_BONUS_ID = "2";

bool isMetersPrize(std::string_view bonusId) {
    return bonusId == "3" || bonusId == "4";
}

} // namespace

void CollectKlenmarFeature::setUp() {
    text_ = addText("txtCount");
    counter_ = FeatureFields::current().counter(0);
    collected_ = isMetersPrize(serverInterface().GetBonusId());
    // While the meter's own prize is being played the count is shown as full, whatever the string
    // says, until reset().
    if (collected_)
        counter_.count = counter_.maximum;
    text_.show(concat(counter_.count));
}

void CollectKlenmarFeature::onSpinEnd() {
    const MeterCount before = std::exchange(counter_, FeatureFields::current().counter(0));
    if (counter_.count <= before.count)
        return;
    art().playFromTo(2, 1);
    text_.show(concat(counter_.count));
    if (counter_.isFull()) {
        collected_ = true;
        // The filling spin's win decides; the free-spin check keeps the start out of a run that began meanwhile.
        if (serverInterface().GetWin() == 0)
            updater().add<CDelay>(BONUS_DELAY, TIME_BEFORE_BONUS, [this] {
                if (!shared().IsFreeRotating)
                    SendMessageExclude(BonusGameHolderMessages::START);
            });
    }
    signalChange();
}

bool CollectKlenmarFeature::takeMessage(const Envelope& msg) {
    if (msg.isAnyOf(MessagesVO::START_FREE_ROTAION, MessagesVO::START_BONUS)) {
        if (serverInterface().GetBonusId() != SCATTER_BONUS_ID)
            setVisible(false);
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        if (collected_)
            reset();
        setVisible(true);
    } else if (msg.is(SlotReelsMessages::HIDE_SLOTS)) {
        setVisible(false);
    } else if (msg.is(SlotReelsMessages::SHOW_SLOTS)) {
        // SHOW_SLOTS does not bring the meter back during free spins; END_FREE_ROTATION does.
        if (!shared().IsFreeRotating)
            setVisible(true);
    } else {
        return false;
    }
    return true;
}

void CollectKlenmarFeature::reset() {
    collected_ = false;
    counter_.count = 0;
    text_.show("0");
    // The string is built anew, so with a maximum of 50 the "0" grows to "0;50". This replaces the
    // whole feature string, not just the count.
    FeatureFields("0").set(1, counter_.maximum).writeBack();
}

} // namespace solvenna::engine
