/*
 * Connects the lobby to the social-network client and keeps the login state that the rest of the
 * lobby asks for. Client events arrive through the signals joined in listenToClient(), while
 * friend lists and the profile go through the query queue. A login is completed either at
 * start-up, when a session is already open, or by a login event that the player did not ask for.
 * Dialogs share one list of waiting callbacks, which is emptied when a dialog closes.
 */
#include "lobby/iocomm/FacebookManager.h"

#include "lobby/Brand.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/GraphQueries.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

constexpr std::string_view PLACEHOLDER_APP_ID = "YOUR_FACEBOOK_APP_ID";
constexpr int JPEG_QUALITY = 75;

SocialNetwork& client() {
    return runtime().services().social();
}

// Puts the API version in front, so "me/friends" becomes "v2.5/me/friends".
std::string graphPath(std::string_view node) {
    return concat(FacebookManager::API_VERSION, "/", node);
}

// Both friend lists use the same fields, limit and reply bound. Only the node, the callback and
// the priority differ.
GraphQueries::Query friendsQuery(std::string_view node, ReplyCallback callback, GraphQueries::Priority priority) {
    return {.url = graphPath(node),
            .params = {{"fields", "id,name,first_name,picture.type(square)"}, {"limit", "5000"}},
            .callback = std::move(callback),
            .priority = priority,
            .wantsList = true,
            .replyBound = ReplyBound::FRIENDS};
}

// Collects the values whose key starts with "to". An answer with request = 9, to[0] = 11 and to[1]
// = 12 gives "11,12"; one without such keys gives an empty string.
std::string recipientsOf(const Value& answer) {
    std::vector<std::string> ids;
    for (const auto& [key, id] : answer.members())
        if (key.starts_with("to"))
            ids.push_back(id.text());
    return join(ids, ",");
}

} // namespace

// The picture is square, as the width also serves as the height. The id is encoded because it
// becomes part of the path.
std::string FacebookManager::getGraphImageForFBID(std::string_view fbID, int imgWidth) {
    return concat(Brand::current().pictureAddress, percentEncode(fbID), "/picture?width=", imgWidth,
                  "&height=", imgWidth);
}

void FacebookManager::init() {
    // Made before the early return below, so that the friend queries and removeCallback() have an
    // object to call even where the network is not supported or has no application id.
    queries_ = make<GraphQueries>();
    const std::string& appID = getModule<NetInfo>().appID;
    if (!client().isSupported() || appID == PLACEHOLDER_APP_ID)
        return;
    // The signals are joined before the client starts, so that an event raised during initialize()
    // is not missed.
    listenToClient();
    client().initialize(appID);
    // After the restart that follows a clicked login, this is where the open session is picked up.
    if (client().isAuthenticated())
        completeLogin();
}

void FacebookManager::remove() {
    // There are no queries yet if the module is removed before init().
    if (queries_)
        queries_->remove();
    Module::remove();
}

void FacebookManager::listenToClient() {
    client().loginChanged.connect(this, [this](auto event) { onLoginEvent(event); });
    client().dialogClosed.connect(this, [this](auto event, const Value& answer) { onDialogClosed(event, answer); });
    client().responseReceived.connect(this, [this](const Value& response) { onResponse(response); });
    // A failed request counts as an empty response: it ends the wait for a profile from the client
    // and changes nothing else.
    client().requestFailed.connect(this, [this](const std::string&) { onResponse({}); });
}

std::string FacebookManager::getToken() const {
    return client().accessToken();
}

void FacebookManager::login() {
    // Set before authenticate(), because onLoginEvent() reads it to tell a login the player asked
    // for from one that came by itself.
    loginClicked_ = true;
    dispatch(SignalsDef::TRACK_FB_CONNECT_CLICK);
    if (!client().isAuthenticated())
        return client().authenticate(std::string(FACEBOOK_PERMISSIONS));
    loginOK_ = true;
    dispatch(SignalsDef::FACEBOOK_LOGIN_UPDATE, true);
}

void FacebookManager::logout() {
    client().logout();
    getModule<UserInfo>().facebookID.clear();
    loginOK_ = false;
    dispatch(SignalsDef::FACEBOOK_LOGIN_UPDATE, false);
    dispatch(MsgDef::LOBBY_RESTART);
}

// The click mark is taken whatever the event, so a failed attempt does not make a later login look
// clicked. Any event but LoggedIn counts as not logged in. A clicked login only asks for the
// restart and leaves loginOK_ as it was, since completeLogin() has not run.
void FacebookManager::onLoginEvent(SocialNetwork::LoginEvent event) {
    const bool clicked = std::exchange(loginClicked_, false);
    if (event != SocialNetwork::LoginEvent::LoggedIn)
        loginOK_ = false;
    else if (clicked)
        dispatch(MsgDef::LOBBY_RESTART);
    else
        completeLogin();
    dispatch(SignalsDef::FACEBOOK_LOGIN_UPDATE, loginOK_);
}

void FacebookManager::completeLogin() {
    loginOK_ = true;
    // postImageToFeed() sends this stored token, so it must be set on each completed login.
    getModule<NetInfo>().accesstoken = getToken();

    // Raised before the query goes out, so that a response from the client is accepted while the
    // query is under way. The query's own callback lowers it, but takes a profile whatever its
    // value.
    awaitsProfile_ = true;
    const ReplyCallback onProfile{this, [this](const Value& profile) {
                                      awaitsProfile_ = false;
                                      // Anything but an object is ignored, and the user's details
                                      // stay as they were.
                                      if (profile.isObject())
                                          takeProfile(profile);
                                  }};
    queries_->send({graphPath("me"), {{"fields", "id,name,first_name"}}, onProfile, GraphQueries::MINOR_WITH_CALLBACK});

    // The login's own screen may have put the application in the background.
    runtime().services().device().activated.emit();
}

/// The client itself may bring the profile before the query does.
void FacebookManager::onResponse(const Value& response) {
    // The first response of any kind uses up the wait, even one without a name or an id. Later
    // responses are not read as profiles.
    if (std::exchange(awaitsProfile_, false) && response["name"].truthy() && response["id"].truthy())
        takeProfile(response);
}

void FacebookManager::takeProfile(const Value& profile) const {
    auto& user = getModule<UserInfo>();
    user.userFullName = profile["name"].text();
    user.facebookID = profile["id"].text();
    user.setFirstName(profile["first_name"].text());
}

bool FacebookManager::needFacebook() const {
    if (!loginOK_)
        getModule<WindowsClientManager>().showAlert(WindowsClientManager::ALERT_CASUAL_CONNECT,
                                                    LocaleManager::getString(LocalDef::MAIN_NEED_FACEBOOK));
    return !loginOK_;
}

void FacebookManager::inviteOneFriendDialog(const std::string& toIDS, DialogCallback onComplete) {
    const std::string key = Brand::current().textKey(LocalDef::MAIN_INVITE_TO_PLAY);
    sendGiftsDialog(LocaleManager::getString(key, getModule<UserInfo>().userFullName), std::move(onComplete), "",
                    toIDS);
}

void FacebookManager::sendGiftsDialog(const std::string& msg, DialogCallback onComplete, const std::string& excludeIDS,
                                      const std::string& toIDS) {
    // Queued before the dialog opens, so that the callback is in place however soon the dialog
    // closes.
    dialogCallbacks_.push_back(std::move(onComplete));
    client().showRequestDialog({.message = msg,
                                .title = LocaleManager::getString(Brand::current().textKey(LocalDef::MAIN_APP_NAME)),
                                .recipients = toIDS,
                                .excludedIds = excludeIDS});
}

void FacebookManager::publishOnWall(SocialNetwork::FeedDialog post, DialogCallback callback) {
    if (needFacebook())
        return;
    // Only a given picture goes through the version checker; a post without one keeps its empty
    // address.
    if (!post.picture.empty())
        post.picture = getModule<NetInfo>().versionChecker->check(post.picture);
    dialogCallbacks_.push_back(std::move(callback));
    client().showFeedDialog(post);
}

void FacebookManager::onDialogClosed(SocialNetwork::DialogEvent event, const Value& answer) {
    const bool finished = event == SocialNetwork::DialogEvent::Finished;
    const FacebookRequestResult result{finished, finished ? recipientsOf(answer) : ""};
    // The list is emptied before the calls, so a callback that opens another dialog waits for that
    // one and is not called in this loop. Every callback waiting here gets the same result.
    for (const DialogCallback& callback : std::exchange(dialogCallbacks_, {}))
        callback(result);
}

void FacebookManager::postImageToFeed(const std::string& message, const Image& image) {
    const Value parameters = Value::object({{"message", message},
                                            {"image", image.encodeJpeg(JPEG_QUALITY)},
                                            {"fileName", "image.jpg"},
                                            {"access_token", getModule<NetInfo>().accesstoken}});
    // Nobody is told how the upload went; a missing response is only logged.
    client().post(this, "me/photos", parameters, [this](const Value& response) {
        if (!response.exists())
            dispatch(MsgDef::LOG_ERROR, "Facebook manager: handlePostImage error");
    });
}

void FacebookManager::getAppFriends(ReplyCallback callback) {
    queries_->send(friendsQuery("me/friends", std::move(callback), GraphQueries::MINOR_WITH_CALLBACK));
}

void FacebookManager::getInvitableFriends(ReplyCallback callback) {
    queries_->send(friendsQuery("me/invitable_friends", std::move(callback), GraphQueries::CRITICAL));
}

void FacebookManager::removeCallback(const ReplyCallback& callback) {
    queries_->cancel(callback);
}

// Forgets the callback but leaves the dialog open.
void FacebookManager::removeCallback(const DialogCallback& callback) {
    std::erase(dialogCallbacks_, callback);
}

} // namespace solvenna::lobby
