// A web view without a browser: it fetches the page and shows its words and its first link on a sheet that covers the
// stage.
#pragma once

#include "platform/services/WebView.h"

namespace solvenna {

class LocalWebViews final : public WebViews {
public:
    /// The sheet's instance name. It holds the texts "address" and "page" and the button "link".
    static constexpr const char* VIEW_NAME = "webView";

    Ref<WebView> open(const std::string& address) override;
};

} // namespace solvenna
