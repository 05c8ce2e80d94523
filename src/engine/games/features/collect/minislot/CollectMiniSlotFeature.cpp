/*
 * Shows the coin count as a number and starts the mini-slot bonus when that count is full. Setup,
 * the end of a spin and an update message read the counter afresh, while the coins sent during the
 * bonus change only the text. The end of a bonus empties the meter only if collected_ was set
 * before.
 */
#include "engine/games/features/collect/minislot/CollectMiniSlotFeature.h"

#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// What the meter shows for a mini slot that is resumed before the pull of that version.
int coinsLeftBefore(int version) {
    // Version 1 gives (6 - 1) * 10 = 50 coins, version 5 gives 10.
    constexpr int PULLS_AND_ONE = 6;
    constexpr int COINS_PER_PULL = 10;
    return (PULLS_AND_ONE - version) * COINS_PER_PULL;
}

} // namespace

void CollectMiniSlotFeature::setUp() {
    text_ = addText("txtCount");
    counter_ = FeatureFields::current().counter(0);
    int shown = counter_.count;
    if (serverInterface().GetBonusId() == MINI_SLOT_BONUS_ID) {
        collected_ = true;
        const Value version = serverInterface().LastSpin["bonus"]["restore"]["version"];
        shown = version.exists() ? coinsLeftBefore(version.integer()) : counter_.maximum;
    }
    text_.show(concat(shown));
}

bool CollectMiniSlotFeature::takeMessage(const Envelope& msg) {
    if (const int* coins = msg.as(UPDATE))
        text_.show(concat(*coins));
    else if (msg.is(MessagesVO::FEATURE_WAS_UPDATED))
        update(true);
    else if (msg.is(MessagesVO::END_BONUS))
        reset();
    else
        return false;
    return true;
}

void CollectMiniSlotFeature::update(bool forced) {
    const MeterCount before = std::exchange(counter_, FeatureFields::current().counter(0));
    const bool rose = counter_.count > before.count;
    // By now counter_ holds the new values, so a count that fell is stored although the text keeps
    // the old number until a rise or a forced update.
    if (!rose && !forced)
        return;
    if (rose)
        playRise();
    text_.show(concat(counter_.count));
    if (counter_.isFull()) {
        collected_ = true;
        SendMessageExclude(BonusGameHolderMessages::START);
    }
    signalChange();
}

void CollectMiniSlotFeature::playRise() {
    art().gotoAndPlay(1);
    riseWatch_.replace(art().playTo(art().totalFrames(), this, {}));
}

void CollectMiniSlotFeature::reset() {
    // A bonus that ended without a full meter leaves the coins alone.
    if (!collected_)
        return;
    collected_ = false;
    counter_.count = 0;
    text_.show("0");
}

} // namespace solvenna::engine
