/*
 * Fills the settings window's art with switches, buttons and version texts, and ties each control
 * to the module that acts on it. The window builds two helpers over parts of its art: one keeps
 * the toggles and buttons, the other turns clicks in the link row into addresses for the device to
 * open. A login update comes back through the window's listener, which swaps the log-in and
 * log-out buttons. On removal both helpers are let go before the base window.
 */
#include "lobby/windows/options/WindowAppSettings.h"

#include "lobby/components/Label.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/PushNotificationsManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/modules/VersionDisplay.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundsManager.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/ui/ToggleBtn.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/net/Url.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

// The messages are numbered from 1 up to this, and each number needs both a text field in the art
// and a WindowAppSettingsMessage string.
constexpr int MESSAGE_COUNT = 13;

// Joins a button's name in the art to the NetInfo member that holds its address. The member is
// read at the tap, so the table itself can be constant.
struct Link {
    std::string_view button;
    std::string NetInfo::*address;
};

constexpr Link LINKS[] = {
    {"btnRate", &NetInfo::androidMarketLink}, {"btnMail", &NetInfo::supportMail},    {"btnHome", &NetInfo::appHomeLink},
    {"btnTerms", &NetInfo::termsLink},        {"btnPrivacy", &NetInfo::privacyLink},
};

// The sound manager keeps whether music is muted, the switch whether it plays, so the value is
// turned round: on = true sets mute to false. The game gets its own message.
void switchMusic(bool on) {
    SoundsManager::setMuteBg(!on);
    auto& game = ToEngineMessagesSender::getInstance();
    on ? game.sendUnMuteSoundsBg() : game.sendMuteSoundsBg();
}

void switchSounds(bool on) {
    SoundsManager::setMute(!on);
    auto& game = ToEngineMessagesSender::getInstance();
    on ? game.sendUnMuteSounds() : game.sendMuteSounds();
}

} // namespace

void AppSettingsContent::init() {
    initToggles();
    initButtons();
    checkFBButtons();
    view_->child<TextField>("userID").setText(getModule<UserInfo>().userDBID);
    showVersions();
}

void AppSettingsContent::initToggles() {
    addToggle("btnNotify", getModule<SOManager>().notificationsAllowed(), [this](bool on) { switchNotifications(on); });
    addToggle("btnMusic", !SoundsManager::MuteBg(), switchMusic);
    addToggle("btnSounds", !SoundsManager::Mute(), switchSounds);
}

void AppSettingsContent::initButtons() {
    // The inner function keeps only a view of the window's name, so the characters must outlive
    // the button.
    const auto opening = [this](std::string_view window) {
        return [this, window] { getModule<WindowsClientManager>().showWindow(window); };
    };
    // With a single language there is nothing to choose: one locale name disables the button, two
    // enable it.
    addButton("btnLocale", LocalDef::BUTTON_LANGUAGE, opening(WindowNames::WIN_CHANGE_LANGUAGE))
        .setEnabled(LocaleManager::LOCALE_NAMES.size() > 1);
    addButton("btnRemove", LocalDef::BUTTON_INFO, opening(WindowNames::WIN_REMOVE_INFO));
    addButton("fbConnect", LocalDef::BUTTON_CONNECT, [this] {
        getModule<FacebookManager>().login();
        getModule<AdjustModule>().signInFB();
    });
    addButton("fbDisconnect", LocalDef::BUTTON_DISCONNECT, [this] {
        getModule<FacebookManager>().logout();
        getModule<AdjustModule>().signOutFB();
    });
}

void AppSettingsContent::showVersions() const {
    const auto& versions = getModule<VersionDisplay>();
    view_->child<TextField>("buildVerTf").setText(concat("build ver: ", versions.lobbyBuild()));
    // A game build of NaN empties the field instead of being printed as a number.
    view_->child<TextField>("gameVerTf")
        .setText(std::isnan(versions.gameBuild()) ? "" : concat("game ver: ", versions.gameBuild()));
}

void AppSettingsContent::addToggle(std::string name, bool isOn, std::function<void(bool)> onChange) {
    ToggleBtn& toggle = *toggles_.emplace_back(make<ToggleBtn>(*view_, std::move(name), std::move(onChange)));
    toggle.init();
    toggle.setOn(isOn);
}

ButtonWithTf& AppSettingsContent::addButton(std::string_view name, std::string_view captionKey, Callback action) {
    return *buttons_.emplace_back(
        make<ButtonWithTf>(view_->child<Clip>(name), LocaleManager::getString(captionKey), std::move(action)));
}

void AppSettingsContent::switchNotifications(bool on) const {
    getModule<SOManager>().setNotifications(on);
    // It is added with the first account reply, and then reads the setting itself.
    if (auto* push = findModule<PushNotificationsManager>())
        on ? push->enable() : push->disable();
}

void AppSettingsContent::checkFBButtons() const {
    const bool loggedIn = getModule<FacebookManager>().loginSuccess();
    view_->child("fbConnect").setVisible(!loggedIn);
    view_->child("fbDisconnect").setVisible(loggedIn);
}

void AppSettingsContent::dispose() {
    // The list is emptied before the walk, so nothing that a button's removal sets off can change
    // the list being walked.
    for (const auto& button : std::exchange(buttons_, {}))
        button->remove();
    remove();
}

void AppSettingsTopButtons::init() {
    view_->onClick(this, [this](const Event& event) { open(event.targetName()); });
}

void AppSettingsTopButtons::open(const std::string& buttonName) const {
    Device& device = runtime().services().device();
    if (buttonName == "btnSupport")
        device.openAddress(supportAddress());
    // A name that matches no entry opens nothing.
    for (const Link& link : LINKS)
        if (link.button == buttonName)
            device.openAddress(getModule<NetInfo>().*link.address);
}

// Both values are encoded, since either may hold signs with a meaning in a query: a name of "A&B"
// goes out as "A%26B" and starts no new parameter. Without a login the id comes from SOManager.
std::string AppSettingsTopButtons::supportAddress() const {
    const auto& user = getModule<UserInfo>();
    const bool loggedIn = getModule<FacebookManager>().loginSuccess();
    return concat(getModule<NetInfo>().supportLink, "?username=", percentEncode(user.userFullName),
                  "&userid=", percentEncode(loggedIn ? user.facebookID : getModule<SOManager>().getUID()),
                  "&type=mobile");
}

WindowAppSettings::WindowAppSettings(bool shade)
    : BaseWindow(ArtDef::WINDOW_APP_SETTINGS, shade, true),
      content_(make<AppSettingsContent>(graphicMC->child<Container>("content"))),
      topButtons_(make<AppSettingsTopButtons>(graphicMC->child<Container>("topButtonsContainer"))) {
    setTextByKey(TITLE_TF, LocalDef::WINDOW_APP_SETTINGS_TITLE);
    setTextByKey("appSettingsBtnText", LocalDef::BUTTON_APP_SETTINGS);
    for (int number = 1; number <= MESSAGE_COUNT; ++number)
        Label::fill(graphicMC->findDescendant<TextField>(concat(MESSAGE_TF, number)),
                    LocaleManager::getString(concat("WindowAppSettingsMessage", number)));
    content_->init();
    topButtons_->init();
    addLink("paytableOn", LocalDef::BUTTON_PAYTABLE, WindowNames::WIN_PAYTABLE)
        .setVisible(windowsManager->gameIsRunnig && windowsManager->gameRunning());
    // A login may end after the window has been removed and its content disposed of, hence the
    // second test.
    addListener([this](const Envelope& msg) {
        if (msg.is(SignalsDef::FACEBOOK_LOGIN_UPDATE) && !isRemoved())
            content_->checkFBButtons();
    });
}

void WindowAppSettings::addedToStageHandler() {
    BaseWindow::addedToStageHandler();
    const Rect block = content_->view().bounds();
    // Half the gap under the content goes above it, which centres it in the room left. With the
    // screen's bottom at 800 and a block at y 100 with height 500, the content moves down by 100
    // and the link row by 50. A block that reaches below the screen gives a negative value and
    // moves up.
    const double freeHeight = (screenBottomIn(*this) - block.y - block.height) / 2;
    content_->view().moveBy(0, freeHeight);
    topButtons_->view().moveBy(0, freeHeight / 2);
}

void WindowAppSettings::remove() {
    content_->dispose();
    topButtons_->remove();
    BaseWindow::remove();
}

} // namespace solvenna::lobby
