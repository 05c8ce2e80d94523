// The lobby's alerts. Their layouts stand together at the top of Alerts.cpp.
#pragma once

#include "lobby/windows/WindowData.h"
#include "lobby/windows/alerts/BaseAlert.h"

namespace solvenna::lobby {

class AlertCommon : public BaseAlert {
public:
    explicit AlertCommon(const std::string& message);
};

/// OK closes the running game.
class AlertMoneyError final : public AlertCommon {
public:
    AlertMoneyError();

private:
    void btnOkMouseDown() override;
};

/// OK opens the store, and the alert stays.
class AlertUpdateApp final : public AlertCommon {
public:
    AlertUpdateApp();

private:
    void btnOkMouseDown() override;
};

/// OK logs in to the social network.
class AlertCommonConnect final : public BaseAlert {
public:
    AlertCommonConnect();

private:
    void btnOkMouseDown() override;
};

/// Closing it counts as no.
class AlertPrompt final : public BaseAlert {
public:
    explicit AlertPrompt(PromptData prompt);

private:
    void btnOkMouseDown() override;
    void btnCloseMouseDown() override;

    PromptData prompt_;
};

/// OK restarts the lobby.
class ReconnectAlert : public BaseAlert {
protected:
    explicit ReconnectAlert(AlertLayout layout);

private:
    void btnOkMouseDown() override;
};

struct AlertConnectionLost final : ReconnectAlert {
    AlertConnectionLost();
};

struct AlertNoConnection final : ReconnectAlert {
    AlertNoConnection();
};

/// The connection-lost alert follows it, even if it has been closed.
struct AlertMaintenance final : BaseAlert {
    AlertMaintenance();
};

struct AlertCouponHasExpired final : BaseAlert {
    AlertCouponHasExpired();
};

struct AlertCouponRedeemedError final : BaseAlert {
    AlertCouponRedeemedError();
};

struct AlertCouponRedeemedSuccessfully final : BaseAlert {
    explicit AlertCouponRedeemedSuccessfully(const std::string& value);
};

struct AlertCreditsPurchasedSuccessfully final : BaseAlert {
    explicit AlertCreditsPurchasedSuccessfully(const CoinsPriceVO& pack);
};

struct AlertGiftAlreadySentToUser final : BaseAlert {
    /// The friend's name, or an object with `name` and `time`.
    explicit AlertGiftAlreadySentToUser(const Value& data);
};

struct AlertAllGiftsAlreadySentToAllUsers final : BaseAlert {
    AlertAllGiftsAlreadySentToAllUsers();
};

struct AlertNoFriendsToSendGifts final : BaseAlert {
    AlertNoFriendsToSendGifts();
};

} // namespace solvenna::lobby
