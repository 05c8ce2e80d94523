/*
 * Opens a pop-up when the bet changes and keeps the HUD disabled until it is closed. Both
 * controllers take the same steps through the base: showPopup makes the clip, onButton hooks up
 * the buttons it has, and closeIfButtonless comes last because it looks at the clicks gathered so
 * far. The notice ends there; the question can go on to two server requests, one after the other,
 * and then repeats the click that raises the bet.
 */
#include "engine/games/features/common/ChangeBetPopups.h"

#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/SlotHudView.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view BTN_OK = "btnOK";
constexpr std::string_view BTN_YES = "btnYes";
constexpr std::string_view BTN_NO = "btnNo";
// A pop-up without its buttons closes by itself.
constexpr std::string_view OPTIONAL_ART[] = {BTN_OK, BTN_YES, BTN_NO};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

void BetPopup::showPopup(std::string_view className) {
    popup_ = addChild(spareAsset(className));
    popup_->setInputEnabled(true);
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

void BetPopup::onButton(std::string_view name, Callback onClick) {
    if (DisplayObject* button = ART.find(*popup_, name))
        clicks_.push_back(button->onClick(this, std::move(onClick)));
}

void BetPopup::closeIfButtonless(std::string_view className, Callback close) {
    if (clicks_.empty())
        clicks_.push_back(skipWait(concat("the buttons of ", className), this, std::move(close)));
}

void BetPopup::closePopup() {
    // A tap on the reels leads here with or without a pop-up. Leaving early keeps RESTORE_STATE
    // from being sent for a HUD that was not disabled here.
    if (!popup_)
        return;
    // The list is emptied as well as cancelled, so that closeIfButtonless judges the next pop-up
    // by its own buttons alone.
    for (Connection& click : std::exchange(clicks_, {}))
        click.cancel();
    takeDown(popup_);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

int ChangeBetPopup::ProcessMessage(const Envelope& msg) {
    if (msg.is(CTablePageMessages::UPDATE_TABLE_WIN)) {
        // The flag is looked at last, so it is spent only when no pop-up is open. START_SLOTS arms
        // it again.
        if (!popup_ && std::exchange(_popupCanBeShow, false)) {
            showPopup(FEATURE_CLASS_NAME);
            onButton(BTN_OK, [this] { closePopup(); });
            closeIfButtonless(FEATURE_CLASS_NAME, [this] { closePopup(); });
        }
    } else if (msg.is(SlotReelsMessages::REELS_CLICKED)) {
        closePopup();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        _popupCanBeShow = true;
    } else {
        return 0;
    }
    return 1;
}

int ChangeBetPopupYesNo::ProcessMessage(const Envelope& msg) {
    if (const int* button = msg.as(SlotHudMessages::TRY_TO_CHANGE_BET))
        return warnsOf(*button);

    if (msg.is(SlotReelsMessages::REELS_CLICKED))
        onClickNo();
    else if (msg.is(MessagesVO::START_SLOTS))
        featureWasChangedByChangingBet = false;
    else
        return 0;
    return 1;
}

bool ChangeBetPopupYesNo::warnsOf(int button) {
    // Only a raise of the bet is questioned. A repeated press while the question is open still
    // gets true, but no second clip.
    if (button != SlotHudView::BUTTON_BET_INC || featureWasChangedByChangingBet ||
        SendMessageExclude(MSG_DO_NOT_SHOW_CLEAR_FEATURE_WARNING_POPUP) == 1)
        return false;
    if (!popup_) {
        showPopup(FEATURE_CLASS_NAME);
        onButton(BTN_YES, [this] { onClickYes(); });
        onButton(BTN_NO, [this] { onClickNo(); });
        closeIfButtonless(FEATURE_CLASS_NAME, [this] { onClickNo(); });
    }
    return true;
}

void ChangeBetPopupYesNo::onClickYes() {
    clearing_ = true;
    // A second Yes can not send the requests again, and clearing_ makes onClickNo ignore taps on
    // the reels until the server has answered.
    popup_->setInputEnabled(false);
    const auto refused = [this] { onRefused(); };
    serverInterface().sendClearFeatureRequest(
        this,
        [this, refused] {
            serverInterface().sendInitRequest(
                this, [this] { onInitResponseReceive(); }, refused);
        },
        refused);
}

/// Refused for want of money, the bet stays, as if the player had declined, and the lobby's alert tells why.
void ChangeBetPopupYesNo::onRefused() {
    clearing_ = false;
    closePopup();
}

void ChangeBetPopupYesNo::onInitResponseReceive() {
    clearing_ = false;
    // Set before the click is repeated, so that warnsOf lets this raise through instead of asking
    // again. START_SLOTS resets it.
    featureWasChangedByChangingBet = true;
    closePopup();
    SendMessageExclude(MessagesVO::FEATURE_WAS_UPDATED);
    SendMessageExclude(SlotHudMessages::ON_CLICK_HANDLER, SlotHudView::BUTTON_BET_INC);
}

void ChangeBetPopupYesNo::onClickNo() {
    if (!clearing_)
        closePopup();
}

} // namespace solvenna::engine
