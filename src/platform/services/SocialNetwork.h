// The social network's client: the session, the dialogs and posting. Graph queries are plain HTTP with its token.
#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

namespace solvenna {

class SocialNetwork {
public:
    enum class LoginEvent { LoggedIn, LoggedOut, Cancelled, Failed };
    enum class DialogEvent { Finished, Cancelled, Failed };

    struct RequestDialog {
        std::string message;
        std::string title;
        /// Ids joined with ","; empty lets the player choose.
        std::string recipients;
        std::string excludedIds;
        /// Skips the confirmation for friends who have had a request before.
        bool frictionless = true;
    };

    struct FeedDialog {
        std::string name;
        std::string caption;
        std::string message;
        std::string description;
        std::string link;
        std::string picture;
    };

    virtual ~SocialNetwork() = default;

    virtual bool isSupported() const = 0;
    /// Logins, dialogs and posts fail until this has been called.
    virtual void initialize(const std::string& applicationId, const std::string& urlSuffix = "") = 0;

    virtual bool isAuthenticated() const = 0;
    /// Empty without a session. Never log it.
    virtual std::string accessToken() const = 0;
    /// Both are answered by `loginChanged`.
    virtual void authenticate(const std::string& permissions) = 0;
    virtual void logout() = 0;

    /// Both are answered by `dialogClosed`.
    virtual void showRequestDialog(const RequestDialog& dialog) = 0;
    virtual void showFeedDialog(const FeedDialog& dialog) = 0;

    /// Posts to a graph path; a parameter may hold raw bytes. The callback gets the response, absent when there was
    /// none, and `responseReceived` or `requestFailed` follows.
    virtual Connection post(Owner owner, const std::string& path, const Value& parameters,
                            std::function<void(const Value& response)> onReply) = 0;

    Signal<LoginEvent> loginChanged;
    /// A finished request dialog's result holds "request" and the recipients as "to[0]", "to[1]"...; a feed dialog's
    /// holds "post_id".
    Signal<DialogEvent, const Value&> dialogClosed;
    Signal<const Value&> responseReceived;
    Signal<const std::string&> requestFailed;
};

} // namespace solvenna
