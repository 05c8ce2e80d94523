/*
 * Keeps a scrolling list of gift rows in step with the gifts stored in GiftsInfo. The window asks
 * the server for the list, and the GIFTS_UPDATED message makes it rebuild the rows from the stored
 * array. A change, whether from one row or from the buttons for all gifts, shows the wait icon and
 * locks the list. On success a refresh asks for the list again, and on refusal the rows are
 * rebuilt from the array as it stands.
 */
#include "lobby/windows/collect_gifts/WindowCollectGifts.h"

#include "lobby/components/slider/TouchSlider.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/sharedinfo/GiftsInfo.h"
#include "lobby/windows/GiftTypes.h"
#include "lobby/windows/WindowsClientManager.h"
#include "lobby/windows/collect_gifts/Gift.h"

namespace solvenna::lobby {

namespace {

constexpr int VISIBLE_ROWS = 3;
constexpr double DIMMED = 0.5;
constexpr std::string_view BTN_COLLECT_ALL = "btnCollectAll";

} // namespace

WindowCollectGifts::WindowCollectGifts(bool shade)
    : BaseWindow(ArtDef::WINDOW_COLLECT_GIFTS, shade, true),
      list_(make<TouchSliderList>(graphicMC->child<Container>("giftsContainer.giftsContainerForScroll"),
                                  TouchSlider::TYPE_VERTICAL)),
      wait_(graphicMC->child<Clip>("wait")) {
    setTextByKey(TITLE_TF, LocalDef::ALERT_COLLECT_GIFTS_TITLE);
    wait_->setInputEnabled(false);
    list_->setVisibleItems(VISIBLE_ROWS);
    list_->setScrollIndicator(graphicMC->child<Container>("scroll"));
}

void WindowCollectGifts::init() {
    addListener([this](const Envelope& msg) {
        // The message can still arrive after the window has been removed, when the list must not
        // be filled any more.
        if (msg.is(MsgDef::GIFTS_UPDATED) && !isRemoved())
            showGifts();
    });
    // Refused, the list that came last is shown.
    connectionManager->getGifts(refusalCallback());
    addButton("btnDeleteAll", LocalDef::BUTTON_DELETE_ALL,
              [this] { connectionManager->deleteAllGifts(beginChangeOfAll(), refusalCallback()); });
    addButton(BTN_COLLECT_ALL, LocalDef::BUTTON_COLLECT_ALL,
              [this] { connectionManager->acceptAllGifts(beginChangeOfAll(), refusalCallback()); });
    // Sets the button from whatever is stored already, before the requested list arrives.
    // showGifts() sets it again.
    updateCollectAll();
}

void WindowCollectGifts::remove() {
    list_->remove();
    BaseWindow::remove();
}

void WindowCollectGifts::btnCloseWindowHandler() {
    BaseWindow::btnCloseWindowHandler();
    list_->lockDrag();
}

void WindowCollectGifts::showGifts() {
    const auto& gifts = getModule<GiftsInfo>().avalaibleGiftsArray;
    // Rows are built anew on each call, so a repeated message shows no gift twice, and a row that
    // was disabled or faded by a tap is replaced by a fresh one.
    list_->clear();
    for (const auto& gift : gifts) {
        const auto row = make<collect_gifts::Gift>(*this);
        row->setSenderID(gift.sender);
        row->setPersonName(gift.sender_name);
        row->setPic(FacebookManager::getGraphImageForFBID(gift.sender));
        row->setGiftType(gift.type);
        row->setGiftToken(gift.gifttoken);
        list_->addItem(*row);
    }
    if (gifts.empty()) {
        askToClose();
    } else {
        list_->unLockDrag();
        wait_->removeFromParent();
        wait_->stop();
    }
    updateCollectAll();
}

// Free spins need a game, so only coins can be collected all at once.
void WindowCollectGifts::updateCollectAll() const {
    const auto& gifts = getModule<GiftsInfo>().avalaibleGiftsArray;
    const bool anyCoins =
        std::any_of(gifts.begin(), gifts.end(), [](const auto& gift) { return gift.type == GIFT_TYPE_5_CREDITS; });
    // One coins gift among several spins gifts is enough for full alpha and a working button. With
    // spins alone, or with no gifts, the button is at 0.5 and cannot be clicked.
    DisplayObject& button = graphicMC->child(BTN_COLLECT_ALL);
    button.setAlpha(anyCoins ? 1 : DIMMED);
    button.setClickable(anyCoins);
}

OwnedCallback<> WindowCollectGifts::beginChangeOfAll() {
    // The callers use this as an argument of the server call, so the list is emptied and locked
    // before the request goes out.
    showWait();
    list_->clear();
    return refreshCallback();
}

OwnedCallback<> WindowCollectGifts::refreshCallback() const {
    // The lambda captures the server and not the window, so it touches nothing that goes away when
    // the window closes.
    ServerConnManager& server = *connectionManager;
    return {server, [&server] {
                server.getUserInfoSecond();
                server.getGifts();
            }};
}

// The gifts are as the last list told, which the refused change did not touch.
ErrorCallback WindowCollectGifts::refusalCallback() {
    // Owned by the window, unlike the refresh, because it works on the window's own rows.
    return {this, [this](const std::string&) { showGifts(); }};
}

void WindowCollectGifts::showWait() {
    // Puts back the clip that showGifts() took off the stage. The reference in wait_ keeps it
    // alive in between.
    graphicMC->addChild(wait_).play();
    list_->lockDrag();
}

// No wait icon and no lock here: this only opens the choice of a game, and the gift itself is not
// changed yet.
void WindowCollectGifts::giftSpinsCollectHandler(const std::string& giftToken) const {
    windowsManager->showWindow(WindowNames::WIN_SELECT_GAME_TO_COLLECT_GIFT, giftToken, WindowsClientManager::AT_ONCE,
                               WindowsClientManager::UNSHADED);
}

} // namespace solvenna::lobby
