/*
 * Starts the platform's push registration when the settings allow it, then stores the token and
 * tells the lobby server. The token comes from the registration's signal or, when starting throws,
 * from the last one registered in this run. Both ways end in takeToken, which sends one token per
 * enabling, and disable undoes it all.
 */
#include "lobby/iocomm/PushNotificationsManager.h"

#include "lobby/Brand.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/utils/FormatString.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/services/PushService.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

/// The token last registered in this run, whichever lobby did it.
struct LastRegistration {
    std::string staticToken;
};

std::string& staticToken() {
    return runtime().state<LastRegistration>().staticToken;
}

} // namespace

void PushNotificationsManager::init() {
    logLine(concat("Push notifications are supported: ", runtime().services().push().isSupported()));
    if (getModule<SOManager>().notificationsAllowed())
        enable();
}

void PushNotificationsManager::enable() {
    Module::enable();
    try {
        registration_ = runtime().services().push().startRegistration(Brand::current().pushSenderNumber, false);
    } catch (const Error& error) {
        // The token of an earlier registration in this run still serves when a new one cannot
        // start.
        logLine(error.what());
        if (!staticToken().empty())
            takeToken(staticToken());
        return;
    }
    tokenListener_.replace(registration_->tokenRegistered.connect(this, [this](const std::string& token) {
        // The brackets and spaces go: "<12ab 34cd>" becomes "12ab34cd".
        staticToken() = FormatString::removeSpaces(replaceFirst(replaceFirst(token, "<", ""), ">", ""));
        takeToken(staticToken());
    }));
}

void PushNotificationsManager::disable() {
    Module::disable();
    if (registration_)
        registration_->unregister();
    tokenListener_.cancel();
    // The server is told last, from the stored token, so it works even if this run never
    // registered.
    if (const std::string token = storedToken(); !token.empty())
        getModule<ServerConnManager>().removeDeviceToken(token);
    tokenWasSend_ = false;
}

void PushNotificationsManager::takeToken(const std::string& token) {
    getModule<SOManager>().setDeviceToken(token);
    // The flag is set only when a token is stored, so an empty one does not use up the single
    // send.
    if (!storedToken().empty() && !std::exchange(tokenWasSend_, true))
        getModule<ServerConnManager>().sendDeviceToken(token);
}

/// Reports a missing one.
std::string PushNotificationsManager::storedToken() const {
    std::string token = getModule<SOManager>().getDeviceToken();
    if (token.empty())
        dispatch(MsgDef::LOG_ERROR, "adddevice null");
    return token;
}

} // namespace solvenna::lobby
