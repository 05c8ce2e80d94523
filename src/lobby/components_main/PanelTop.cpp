/*
 * Shows the player's figures in the top bar and turns clicks on its buttons into windows, sounds
 * and game commands. init prepares the art with blank values; the first LOBBY_INIT_COMPLETE looks
 * the modules up again and attaches one click handler to the button container, which tells the
 * buttons apart by the target's name. USER_INFO_UPDATE refreshes balance, experience and level.
 * GAME_RUN and GAME_CLOSE switch between the game's look and the lobby's, and are ignored before
 * that first message.
 */
#include "lobby/components_main/PanelTop.h"

#include "lobby/Tweens.h"
#include "lobby/components/NumberAnimation.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/views/LobbyView.h"
#include "lobby/windows/WindowsClientManager.h"
#include "lobby/windows/freegifts/WindowFreeSpinsGiftRun.h"
#include "platform/core/Strings.h"
#include "platform/display/Button.h"
#include "platform/text/BitmapTextField.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

using Windows = WindowsClientManager;

constexpr Seconds BAR_TIME = 1s;
/// The bar is never full: the next level starts it again.
constexpr double MAX_EXPERIENCE_SHARE = 0.99;
constexpr int LOBBY_HEADER_FRAME = 1;
constexpr int GAME_HEADER_FRAME = 2;

constexpr std::string_view BUY_BUTTON = "btnBuyCoins2";
constexpr std::string_view BACK_BUTTON = "btnBackToLobby";
constexpr std::string_view MENU_BUTTON = "btnMenu";
constexpr std::string_view GAME_MENU_BUTTON = "btnGameMenu";
constexpr std::string_view FEATURE_BUTTON = "featurePanelBtn";

struct WindowButton {
    std::string_view name;
    std::string_view window;
    std::string_view sound = SoundList::SND_BUTTON_CLICK;
};

// Buttons that do no more than open a window with a sound. An entry that names no sound gets the
// ordinary click.
constexpr WindowButton WINDOW_BUTTONS[] = {
    {"btnCoupon", Windows::WIN_COUPON_ACTIVATE},
    {"btnMyAccount", Windows::WIN_MYACCOUNT},
    {"btnBuyCoins", Windows::WIN_BUY_COINS, SoundList::SND_BUY_COINS_CLICK},
    {BUY_BUTTON, Windows::WIN_BUY_COINS, SoundList::SND_BUY_COINS_CLICK},
    {"btnBuyCoinsClone", Windows::WIN_BUY_COINS},
    {"btnBigBuyCoins", Windows::WIN_BUY_COINS},
    {"btnLeaderboard", Windows::WIN_LEADERBOARD},
    {"btnInviteFriend", Windows::WIN_INVITE_MORE_FRIENDS},
    {"btnSpecialPromotions", Windows::WIN_SPECIAL_PROMOS},
};

// With levels at 1000 and 3000, 2500 points give 1500 / 2000 = 0.75, and 3000 points give 1, cut
// to 0.99. Two equal levels give 0 instead of a division by zero.
double experienceShare(const UserInfo& user) {
    const double span = user.NextLevelExp - user.PrevLevelExp;
    const double share = span == 0 ? 0 : (user.Exp() - user.PrevLevelExp) / span;
    // NaN is tested first because clamp would let it through.
    return std::isnan(share) ? 0 : std::clamp(share, 0.0, MAX_EXPERIENCE_SHARE);
}

} // namespace

void PanelTop::init() {
    // Set before Panel::init, which uses the art at once.
    graphicMC = getModule<LobbyView>().layer(LobbyView::PANEL_TOP);
    Panel::init();

    buttons_ = graphicMC->child<Container>("buttonsContainer");
    buttons_->setPointerEnabled(false);
    // Comes before setGameLook, which hides the feature button through the pointer found here.
    prepareFeatureButton();
    setGameLook(false);

    for (const auto name : {"tfExpirience", "tfBalance", "tfLevel"}) {
        if (auto* field = graphicMC->find<TextField>(name)) {
            field->setPointerEnabled(false);
            field->setBold(true);
            field->setText("");
        }
    }
    auto& bar = graphicMC->child<Clip>("bar");
    bar.setInputEnabled(false);
    bar.gotoAndStop(1);
    balance_ = make<NumberAnimation>(graphicMC->child<TextField>("tfBalance"));
    level_ = make<BitmapTextField>(graphicMC->child<TextField>("tfLevel"));
    showExperience(0);

    addListener(&PanelTop::onMessage);
}

// The art may lack this button; the pointer then stays null, and showing or animating it does
// nothing.
void PanelTop::prepareFeatureButton() {
    featureButton_ = buttons_->find<Clip>(FEATURE_BUTTON);
    if (!featureButton_)
        return;
    featureButton_->setClickable();
    featureButton_->setHitArea(featureButton_->find("hitZone"));
    featureButton_->gotoAndStop(1);
}

Clip* PanelTop::headerBg() const {
    return graphicMC->find<Clip>("headerBg");
}

void PanelTop::visibleFeaturePanel(bool value) {
    if (featureButton_)
        featureButton_->setVisible(value);
}

void PanelTop::animateFeaturePanel() {
    // Returns to frame 1 at the end, so the button rests as it did after init.
    if (featureButton_)
        featureButton_->playOnce(this, [this] { featureButton_->gotoAndStop(1); });
}

void PanelTop::onMessage(const Envelope& msg) {
    // The flag changes only when the message matches, as the second test is not reached otherwise.
    // A repeated message therefore does not attach a second click handler.
    if (msg.is(MsgDef::LOBBY_INIT_COMPLETE) && !std::exchange(inited_, true)) {
        initLinks();
        buttons_->onClick(this, [this](const Event& event) { buttonsContainerMouseClickHandler(event); });
    } else if (msg.is(SignalsDef::USER_INFO_UPDATE) && userInfo) {
        showValues();
    } else if (msg.isAnyOf(MsgDef::GAME_RUN, MsgDef::GAME_CLOSE) && inited_) {
        setGameLook(msg.is(MsgDef::GAME_RUN));
    } else if (const bool* disable = msg.as(MsgDef::DISABLE_BUY_BTN)) {
        // The message carries true to disable, hence the negation.
        enableButton(BUY_BUTTON, !*disable);
    } else if (const auto* window = msg.as(SignalsDef::POPUP_SHOWED)) {
        // Of the popups, only the free spins gift locks the game menu, while the hiding of any
        // popup unlocks it.
        if (*window && (*window)->as<WindowFreeSpinsGiftRun>())
            enableButton(GAME_MENU_BUTTON, false);
    } else if (msg.is(SignalsDef::POPUP_HIDED)) {
        enableButton(GAME_MENU_BUTTON, true);
    }
}

void PanelTop::buttonsContainerMouseClickHandler(const Event& event) {
    event.stopPropagation();
    const std::string& name = event.targetName();
    if (name == FEATURE_BUTTON)
        ToEngineMessagesSender::getInstance().sendToggleFeaturePanel();
    else if (name == MENU_BUTTON || name == GAME_MENU_BUTTON)
        openMenu();
    else if (name == "btnFreeGifts")
        openGifts();
    else if (name == BACK_BUTTON)
        backToLobby();

    // Runs after the chain above whatever that did. The names in the table don't occur in the
    // chain, so one click has one effect; a name added to both would act twice.
    for (const WindowButton& button : WINDOW_BUTTONS) {
        if (name == button.name) {
            windowsManager->showWindow(button.window);
            playSound(button.sound);
        }
    }
}

// Both conditions must hold for the paytable to open; otherwise the settings do.
void PanelTop::openMenu() const {
    const bool inSlotGame = windowsManager->gameIsRunnig && windowsManager->gameRunning();
    windowsManager->showWindow(inSlotGame ? Windows::WIN_PAYTABLE : Windows::WIN_APP_SETTINGS);
    playSound(SoundList::SND_BUTTON_CLICK);
}

void PanelTop::openGifts() const {
    if (userInfo->NumOfFriends > 0)
        windowsManager->showWindow(Windows::WIN_CHOOSE_GIFTS);
    else
        windowsManager->showAlert(Windows::ALERT_NO_FRIENDS_TO_SEND_GIFTS);
    playSound(SoundList::SND_BUTTON_CLICK);
}

void PanelTop::backToLobby() {
    // Lifts a disabling left over from DISABLE_BUY_BTN, so the lobby gets a working button.
    enableButton(BUY_BUTTON, true);
    windowsManager->closeGame();
    // Hidden at once, without waiting for GAME_CLOSE, so it can't be clicked a second time
    // meanwhile.
    buttons_->child(BACK_BUTTON).setVisible(false);
}

void PanelTop::showValues() {
    // The first balance is passed with false and later ones with true. A NaN is skipped without
    // using up the flag, so the first real number still counts as the first.
    if (const double balance = userInfo->Balance(); !std::isnan(balance))
        balance_->setValue(balance, !std::exchange(firstBalance_, false));
    showExperience(experienceShare(*userInfo));
    level_->setText(concat(userInfo->Level()));
}

void PanelTop::showExperience(double fraction) {
    auto& bar = graphicMC->child<Clip>("bar");
    // Half of a 60-frame bar is frame 30. A fraction of 0 would give frame 0, but frames count
    // from 1, so it is raised to 1.
    tween(this, bar, BAR_TIME).frame(std::max(toInt(bar.totalFrames() * fraction), 1));
    if (auto* percent = graphicMC->find<TextField>("tfExpirience"))
        percent->setText(concat(toInt(fraction * 100), "%"));
}

// The two menu buttons trade places only if the art has the game's one; without it the lobby's is
// left as it is. Leaving a game hides the feature button, but entering one does not show it: that
// takes a call to visibleFeaturePanel.
void PanelTop::setGameLook(bool inGame) {
    if (DisplayObject* gameMenu = buttons_->find(GAME_MENU_BUTTON)) {
        gameMenu->setVisible(inGame);
        buttons_->child(MENU_BUTTON).setVisible(!inGame);
    }
    if (Clip* header = headerBg())
        header->gotoAndStop(inGame ? GAME_HEADER_FRAME : LOBBY_HEADER_FRAME);
    buttons_->child(BACK_BUTTON).setVisible(inGame);
    if (!inGame)
        visibleFeaturePanel(false);
}

// A name that the container lacks, or that is not a Button, is passed over.
void PanelTop::enableButton(std::string_view name, bool enabled) const {
    if (auto* button = buttons_->find<Button>(name)) {
        button->setEnabled(enabled);
        button->setPointerEnabled(enabled);
    }
}

} // namespace solvenna::lobby
