// The lobby's door to the social network: the login, the dialogs and the player's friends. A login that the player
// asks for restarts the lobby, which then finds the session open.
#pragma once

#include "lobby/Framework.h"
#include "lobby/iocomm/FacebookTypes.h"
#include "lobby/iocomm/ReplyCallback.h"
#include "platform/services/SocialNetwork.h"

namespace solvenna {
class Image;
}

namespace solvenna::lobby {

class GraphQueries;

class FacebookManager : public Module {
public:
    static constexpr std::string_view API_VERSION = "v2.5";
    static constexpr std::string_view FACEBOOK_PERMISSIONS = "email, public_profile, publish_actions, user_friends";

    static std::string getGraphImageForFBID(std::string_view fbID, int imgWidth = 100);

    void init() override;
    void remove() override;

    void login();
    void logout();
    bool loginSuccess() const { return loginOK_; }
    std::string getToken() const;
    /// True, after offering to connect, if the player is not logged in.
    bool needFacebook() const;

    /// Lists of ids are joined with commas.
    void inviteOneFriendDialog(const std::string& toIDS = "", DialogCallback onComplete = {});
    void sendGiftsDialog(const std::string& msg, DialogCallback onComplete, const std::string& excludeIDS = "",
                         const std::string& toIDS = "");
    /// Without a login it does what needFacebook() does, and never calls back.
    void publishOnWall(SocialNetwork::FeedDialog post, DialogCallback callback = {});
    void postImageToFeed(const std::string& message, const Image& image);

    /// The friends who play; absent if the query failed.
    void getAppFriends(ReplyCallback callback);
    /// A failure shows the connection-lost alert and does not call back.
    void getInvitableFriends(ReplyCallback callback);

    /// Withdraws what was asked with that callback. The end of its owner does the same.
    void removeCallback(const ReplyCallback& callback);
    void removeCallback(const DialogCallback& callback);

private:
    void listenToClient();
    void onLoginEvent(SocialNetwork::LoginEvent event);
    void completeLogin();
    void takeProfile(const Value& profile) const;
    void onResponse(const Value& response);
    void onDialogClosed(SocialNetwork::DialogEvent event, const Value& answer);

    Ref<GraphQueries> queries_;
    std::vector<DialogCallback> dialogCallbacks_;
    bool awaitsProfile_ = false;
    bool loginOK_ = false;
    bool loginClicked_ = false;
};

} // namespace solvenna::lobby
