// One web payment: it asks the lobby server for the page, shows it over the whole screen, and polls the server until
// the payment is accepted.
#pragma once

#include "lobby/Framework.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Time.h"

namespace solvenna {
class Value;
class WebView;
} // namespace solvenna

namespace solvenna::lobby {

struct PurchaseRecord;

class WindowPaymentWall final : public BaseObject {
public:
    static constexpr Milliseconds PING_DELAY = 2000ms;
    static constexpr Milliseconds TIMEOUT = 30000ms;
    static constexpr const char* WIDGET_TYPE = "m2_1";
    static constexpr const char* LOCALE = "en";

    using Completion = OwnedCallback<WindowPaymentWall&>;

    /// Calls back once the payment is over, whether it was made or not.
    void buy(const PurchaseRecord& record, Completion onComplete);
    /// Closes the page, and tells whether it was open. A page that had loaded may have been paid, so polling goes on.
    bool close();
    void dispose();

private:
    void requestPage(std::string_view itemType, const std::string& itemName, double amount);
    void openPage(const Value& reply);
    void startPolling();
    void onStatus(const Value& result, int versionAsked);
    bool closeView();
    void fail();
    void complete();

    Completion onComplete_;
    std::string agExternalId_;
    Ref<WebView> view_;
    bool polling_ = false;
    bool abandoned_ = false;
};

} // namespace solvenna::lobby
