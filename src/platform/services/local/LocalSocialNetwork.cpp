/*
 * Plays a social network whose session is a text in the shared memory: a text there means logged
 * in. Logins and dialogs log the request, fix their outcome at once and announce it after the
 * dialog time, while logout and posts answer in the next frame. Before a successful initialize(),
 * logins, dialogs and posts fail.
 */
#include "platform/services/local/LocalSocialNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna {

namespace {

constexpr std::string_view SESSION_KEY = "socialSession";

} // namespace

bool LocalSocialNetwork::isSupported() const {
    return context_.behaviour.social != ServiceBehaviour::Support::Absent;
}

void LocalSocialNetwork::initialize(const std::string& applicationId, const std::string& /*urlSuffix*/) {
    // A later call decides afresh, so an empty id takes an earlier success back.
    initialized_ = context_.behaviour.social == ServiceBehaviour::Support::Present && !applicationId.empty();
}

std::string LocalSocialNetwork::accessToken() const {
    return context_.memory().get(SESSION_KEY).text();
}

void LocalSocialNetwork::setSession(bool open) {
    context_.remember(SESSION_KEY, open ? context_.uniqueId() : "");
}

void LocalSocialNetwork::authenticate(const std::string& permissions) {
    logLine("social: login with " + permissions);
    callLater(scope_, context_.behaviour.dialogTime, [this, answer = outcome(context_.behaviour.login)] {
        if (answer != Outcome::Succeed) {
            loginChanged.emit(answer == Outcome::Cancel ? LoginEvent::Cancelled : LoginEvent::Failed);
            return;
        }
        // The session opens before the event, so a listener already finds a token.
        setSession(true);
        loginChanged.emit(LoginEvent::LoggedIn);
    });
}

void LocalSocialNetwork::logout() {
    logLine("social: logout");
    setSession(false);
    callNextFrame(scope_, [this] { loginChanged.emit(LoginEvent::LoggedOut); });
}

void LocalSocialNetwork::showRequestDialog(const RequestDialog& dialog) {
    auto recipients = split(dialog.recipients.empty() ? context_.behaviour.chosenFriends : dialog.recipients, ",");
    const auto excluded = split(dialog.excludedIds, ",");
    // With the chosen friends "2001,2002" and "2001" excluded, only 2002 stays and the result
    // holds it as to[0]. Empty ids go too, so stray commas add no recipient.
    std::erase_if(recipients,
                  [&](const std::string& id) { return id.empty() || std::ranges::count(excluded, id) > 0; });
    logLine(concat("social: request to ", join(recipients, ","), ": ", dialog.title, ": ", dialog.message));

    Value result = Value::object({{"request", nextObjectId()}});
    for (std::size_t index = 0; index < recipients.size(); ++index)
        result.set(concat("to[", index, "]"), recipients[index]);
    closeDialogWith(result);
}

void LocalSocialNetwork::showFeedDialog(const FeedDialog& dialog) {
    logLine(concat("social: feed post ", dialog.link, ": ", dialog.name, ": ", dialog.description));
    closeDialogWith(Value::object({{"post_id", nextObjectId()}}));
}

void LocalSocialNetwork::closeDialogWith(const Value& result) {
    // The outcome is taken now, so changing the behaviour while the dialog is open no longer
    // affects it. The result goes out only on success.
    callLater(scope_, context_.behaviour.dialogTime, [this, result, answer = outcome(context_.behaviour.dialog)] {
        if (answer == Outcome::Succeed)
            dialogClosed.emit(DialogEvent::Finished, result);
        else
            dialogClosed.emit(answer == Outcome::Cancel ? DialogEvent::Cancelled : DialogEvent::Failed, Value{});
    });
}

Connection LocalSocialNetwork::post(Owner owner, const std::string& path, const Value& /*parameters*/,
                                    std::function<void(const Value& response)> onReply) {
    logLine("social: post to " + path);
    const bool succeeds = isAuthenticated() && outcome(context_.behaviour.post) == Outcome::Succeed;
    const Value response = succeeds ? Value::object({{"id", nextObjectId()}}) : Value{};
    // The direct reply belongs to the caller's owner and the signals to this service, so ending
    // the returned connection stops onReply but not the signals. A refused post reaches onReply as
    // an empty value.
    const Connection reply = callNextFrame(owner, [response, onReply = std::move(onReply)] { onReply(response); });
    callNextFrame(scope_, [this, response] {
        response.exists() ? responseReceived.emit(response) : requestFailed.emit("the post was refused");
    });
    return reply;
}

} // namespace solvenna
