/*
 * Follows one run of free spins through its messages. The run's start or the game's `setWilds`
 * message looks up the reels of the current bonus id and covers each one; `_isWildsShowed` then
 * turns a second such message into nothing until the run ends. Muting and hiding go with the
 * cover, and a turbo switch works out the muted reels anew. The end writes the symbols, lets the
 * reels sound, then drops the covers.
 */
#include "engine/games/features/wildreels/ExtendedWildFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/NumberText.h"

namespace solvenna::engine {

namespace {

int currentBonusId() {
    return toInt(toNumber(slotServer().GetBonusId()));
}

// Whole division: five reels give 2, the reel that the digit "2" names.
int middleReel() {
    return CSlots::Width() / 2;
}

} // namespace

ExtendedWildFeature::ExtendedWildFeature(const ExtendedWildRules& rules, const FeatureContext& context)
    : rules_(rules), reelsView_(context.reelsView), covers_(*this, context.reelsView, *context.layer) {}

int ExtendedWildFeature::ProcessMessage(const Envelope& msg) {
    // The result is the answer itself: 1 for a covered reel in a game that answers, else 0, the
    // same as for an unhandled message.
    if (const int* reel = msg.as(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL))
        return rules_.answersReelQuery && covers_.covers(*reel);

    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (!isGift())
            addWilds();
    } else if (rules_.setWilds != nullptr && msg.is(*rules_.setWilds)) {
        addWilds();
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        covers_.leaveOutOfWins();
    } else if (msg.is(MessagesVO::TURBO) && !rules_.mutesEveryWildReel) {
        if (_isWildsShowed)
            rebuildSilentReels();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        if (_isWildsShowed)
            endRun();
    } else {
        return 0;
    }
    return 1;
}

bool ExtendedWildFeature::isGift() const {
    return currentBonusId() == ExtendedWildRules::BONUS_GIFT_SPINS_ID || shared().IsGiftFreeRotatingFromLobby ||
           shared().IsFreeRotatingFromLobby;
}

std::string_view ExtendedWildFeature::wildReelsOfBonus() const {
    // With a first id of 3 and six rows, id 4 gives row 1, "024", so reels 0, 2 and 4; ids 2 and 9
    // give rows -1 and 6 and so no reels.
    const int row = currentBonusId() - rules_.firstBonusId;
    return row >= 0 && row < std::ssize(rules_.wildReels) ? rules_.wildReels[row] : std::string_view{};
}

void ExtendedWildFeature::addWilds() {
    if (_isWildsShowed)
        return;
    const std::string_view reels = wildReelsOfBonus();
    // The flag stays false here, so a later message may still bring wilds and the end of the run
    // has nothing to undo.
    if (reels.empty())
        return;
    _isWildsShowed = true;
    for (const char digit : reels)
        coverReel(digit - '0');
}

void ExtendedWildFeature::coverReel(int reel) {
    const std::string_view standing = shared().isWeb() ? rules_.standingOnWeb : rules_.standing;
    const Clip* clip =
        rules_.intro.empty() ? covers_.cover(reel, standing) : covers_.coverWithIntro(reel, rules_.intro, standing);
    if (clip == nullptr && !rules_.mutesEveryWildReel)
        return;
    // This leaves before the hiding too: the middle reel in turbo stays visible under its cover.
    if (keepsSoundInTurbo(reel))
        return;
    covers_.mute(reel);
    if (rules_.hidesReels)
        reelsView_.reelVisibility(reel, false);
}

bool ExtendedWildFeature::keepsSoundInTurbo(int reel) const {
    return !rules_.mutesEveryWildReel && shared().isTurbo && reel == middleReel();
}

/// The reels controller has heard of the switch first, so `isTurbo` is already the new state.
void ExtendedWildFeature::rebuildSilentReels() const {
    // All reels sound first, because a switch to turbo must free a middle reel that was muted
    // before.
    covers_.unmuteAll();
    for (const int reel : covers_.reels())
        if (!keepsSoundInTurbo(reel))
            covers_.mute(reel);
}

void ExtendedWildFeature::endRun() {
    // The covers must still be held here, as the end symbols go to the reels that `covers_` lists.
    leaveEndSymbols([this] {
        _isWildsShowed = false;
        covers_.unmuteAll();
    });
    covers_.release();
    if (rules_.hidesReels)
        for (int reel = 0; reel < CSlots::Width(); ++reel)
            reelsView_.reelVisibility(reel, true);
}

void ExtendedWildFeature::leaveEndSymbols(const std::function<void()>& quieten) {
    writeEndSymbols();
    quieten();
}

void ExtendedWildFeature::writeEndSymbols() {
    if (rules_.endSymbol <= 0)
        return;
    // Cells count down each reel in turn: with three rows, reel 2 has cells 6 to 8, and an end
    // symbol of 14 puts 14, 15 and 16 there.
    for (const int reel : covers_.reels())
        for (int row = 0; row < CSlots::Height(); ++row)
            SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL,
                               {reel * CSlots::Height() + row, rules_.endSymbol + row});
}

} // namespace solvenna::engine
