/*
 * Adds a win pop-up and a configurable payout to the collect meter. At the end of a spin a held
 * win opens the pop-up and holds the game for the player; the confirmation then runs the payout's
 * steps in their listed order. A step may wait for the collect animation, whose end resumes the
 * list. Messages not handled here go on to the base meter.
 */
#include "engine/games/features/collect/CoinMeter.h"

#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"

namespace solvenna::engine {

CoinMeter::CoinMeter(std::string_view clipName) : CoinMeter(clipName, Payout{}) {}

CoinMeter::CoinMeter(std::string_view clipName, Payout payout)
    : CollectMeter(clipName, payout.button), payout_(std::move(payout)) {}

int CoinMeter::ProcessMessage(const Envelope& msg) {
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return atSpinEnd();
    if (msg.is(IS_COLLECTED))
        return holdsWin() ? payout_.collectedAnswer : 0;
    if (msg.is(IS_POPUP_VISIBLE))
        return _isWinPopup;

    if (msg.is(MessagesVO::GOT_SPIN) && payout_.readsAtReply) {
        // During free spins the reply is not read, yet it still counts as handled and does not
        // reach the base meter.
        if (!shared().IsFreeRotating)
            read();
    } else if (msg.is(CCollectedPopup::POPUP_COLLECTED_PRESSED)) {
        payOut();
    } else {
        return CollectMeter::ProcessMessage(msg);
    }
    return 1;
}

// Can be asked repeatedly while the player decides, since showWin does nothing once the pop-up is
// open.
int CoinMeter::atSpinEnd() {
    if (!holdsWin())
        return 0;
    showWin();
    return HOLD_FOR_PLAYER;
}

void CoinMeter::showWin() {
    if (_isWinPopup)
        return;
    showPopup();
    fillPopup(_popup->GetPopupSprite());
}

void CoinMeter::remove() {
    // The list is emptied as it is taken, so a second removal disposes of nothing twice.
    for (const Ref<BitmapTextField>& text : std::exchange(popupTexts_, {}))
        text->dispose();
    CollectMeter::remove();
}

MeterText CoinMeter::popupText(std::string_view path) {
    const Ref<BitmapTextField> field = BitmapTextField::initBitmapText(_popup->GetPopupSprite(), path);
    if (field) {
        _popup->keepText(field);
        popupTexts_.push_back(field);
    }
    return MeterText(field);
}

SimpleWinText& CoinMeter::addWinText(Container& in, std::string_view path, IWinText::ViewType type, int frames) {
    return updater().add<SimpleWinText>(make<BitmapTextField>(in.child<TextField>(path)), type, frames);
}

// Gives an empty clip when the art lacks the part, so callers need no null check.
Ref<Clip> CoinMeter::optionalPart(const OptionalArt& rules, std::string_view path, const Container* in) const {
    Clip* clip = rules.find<Clip>(in ? *in : art(), path);
    return clip ? Ref<Clip>(clip) : make<Clip>();
}

void CoinMeter::payOut() {
    // A second confirmation, such as a tap on the reels after the button, finds the pop-up gone.
    if (!_isWinPopup || waiting_)
        return;
    runSteps(0);
}

// For the steps ANIMATION, AFTER_ANIMATION, EMPTY, the wait at index 1 stores 2 and returns, and
// collectPlayed continues with EMPTY.
void CoinMeter::runSteps(std::size_t from) {
    for (std::size_t index = from; index < payout_.steps.size(); ++index) {
        switch (payout_.steps[index]) {
        case EMPTY: empty(); break;
        case REMOVE_POPUP: remove(); break;
        case SOUND: playSound(payout_.sound); break;
        case ANIMATION:
            // Cleared before the start, so that an animation which reports its end at once still
            // counts as played.
            collectPlayed_ = false;
            playCollect();
            break;
        case AFTER_ANIMATION:
            if (!collectPlayed_) {
                waiting_ = index + 1;
                return;
            }
            break;
        case COLLECT_WININGS: SendMessageExclude(SlotStatsMessages::COLLECT_WININGS); break;
        case RESTORE_STATE: SendMessageExclude(SlotHudMessages::RESTORE_STATE); break;
        case UPDATE_BALANCE: updateBalance(); break;
        case UNPAUSE_FREE_SPINS: SendMessageExclude(CExtraFreeRotationMessages::UNPAUSE); break;
        }
    }
    waiting_.reset();
}

void CoinMeter::collectPlayed() {
    collectPlayed_ = true;
    // Nothing is stored if the animation ends before the list reaches its wait; the flag then lets
    // that step pass.
    if (const std::optional<std::size_t> from = std::exchange(waiting_, {}))
        runSteps(*from);
}

void CoinMeter::updateBalance() {
    SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
}

} // namespace solvenna::engine
