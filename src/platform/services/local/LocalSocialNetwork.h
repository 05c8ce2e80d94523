// A social network with one sample player, who answers every dialog after a moment. The profile, the friends and the
// pictures come from the stand-in server's graph service.
#pragma once

#include "platform/services/SocialNetwork.h"
#include "platform/services/local/StandIn.h"

namespace solvenna {

class LocalSocialNetwork final : public SocialNetwork {
public:
    explicit LocalSocialNetwork(StandInContext& context) : context_(context) {}

    bool isSupported() const override;
    void initialize(const std::string& applicationId, const std::string& urlSuffix = "") override;
    bool isAuthenticated() const override { return !accessToken().empty(); }
    std::string accessToken() const override;
    void authenticate(const std::string& permissions) override;
    void logout() override;
    void showRequestDialog(const RequestDialog& dialog) override;
    void showFeedDialog(const FeedDialog& dialog) override;
    Connection post(Owner owner, const std::string& path, const Value& parameters,
                    std::function<void(const Value& response)> onReply) override;

    /// Opens or ends the session without a word, as if it were left from an earlier run.
    void setSession(bool open);

private:
    using Outcome = ServiceBehaviour::Outcome;

    Outcome outcome(Outcome wanted) const { return initialized_ ? wanted : Outcome::Fail; }
    void closeDialogWith(const Value& result);
    std::string nextObjectId() { return std::to_string(++objectCount_); }

    StandInContext& context_;
    bool initialized_ = false;
    int objectCount_ = 0;
    Scope scope_;
};

} // namespace solvenna
