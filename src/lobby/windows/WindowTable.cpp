#include "lobby/windows/WindowTable.h"

#include "lobby/sounds/SoundList.h"
#include "lobby/windows/BaseWindow.h"
#include "lobby/windows/WindowNames.h"
#include "lobby/windows/alerts/Alerts.h"

namespace solvenna::lobby {

namespace {

using Name = WindowNames;

/// The data as a constructor takes it. Data of another kind arrives empty.
template <class Argument>
Argument convert(const WindowData& data) {
    if constexpr (std::is_same_v<Argument, std::string>)
        return dataAs<Value>(data).text();
    else if constexpr (std::is_same_v<Argument, int>)
        return dataAs<Value>(data).integer();
    else if constexpr (std::is_same_v<Argument, std::vector<std::string>>)
        return dataAs<Value>(data).texts();
    else if constexpr (std::is_same_v<Argument, WindowData>)
        return data;
    else
        return dataAs<Argument>(data);
}

/// A window's constructor takes the shade flag, and then the argument if one is named.
template <class Window, class... Argument>
Ref<BaseWindow> window(bool shade, [[maybe_unused]] const WindowData& data) {
    return make<Window>(shade, convert<Argument>(data)...);
}

template <class Alert, class... Argument>
Ref<BaseAlert> alert([[maybe_unused]] const WindowData& data) {
    return make<Alert>(convert<Argument>(data)...);
}

constexpr WindowKind WINDOWS[] = {
    {"-", nullptr},
};

constexpr AlertKind ALERTS[] = {
    {Name::ALERT_CASUAL, alert<AlertCommon, std::string>},
    {Name::ALERT_MONEY_ERROR, alert<AlertMoneyError>},
    {Name::ALERT_UPDATE_APP, alert<AlertUpdateApp>},
    {Name::ALERT_CASUAL_CONNECT, alert<AlertCommonConnect>},
    {Name::ALERT_PROMPT, alert<AlertPrompt, PromptData>},
    {Name::ALERT_CONNECTION_LOST, alert<AlertConnectionLost>},
    {Name::ALERT_NO_CONNECTION, alert<AlertNoConnection>},
    {Name::ALERT_MAINTENANCE, alert<AlertMaintenance>},
    {Name::ALERT_COUPON_EXPIRED, alert<AlertCouponHasExpired>},
    {Name::ALERT_REDEEME_COUPON_ERROR, alert<AlertCouponRedeemedError>},
    {Name::ALERT_COUPON_REDEEMED_SUCCESSFULLY, alert<AlertCouponRedeemedSuccessfully, std::string>},
    {Name::ALERT_CREDITS_PURCHASE_SUCCESS, alert<AlertCreditsPurchasedSuccessfully, CoinsPriceVO>},
    {Name::ALERT_GIFT_SENT, alert<AlertGiftAlreadySentToUser, Value>},
    {Name::ALERT_GIFTS_ALREADY_SENT_TO_ALL, alert<AlertAllGiftsAlreadySentToAllUsers>},
    {Name::ALERT_NO_FRIENDS_TO_SEND_GIFTS, alert<AlertNoFriendsToSendGifts>},
};

template <class Kind, std::size_t COUNT>
const Kind* findIn(const Kind (&table)[COUNT], std::string_view name) {
    for (const Kind& kind : table)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

} // namespace

const WindowKind* findWindowKind(std::string_view name) {
    return findIn(WINDOWS, name);
}

const AlertKind* findAlertKind(std::string_view name) {
    return findIn(ALERTS, name);
}

} // namespace solvenna::lobby
