// A web view without a browser: it fetches the page and shows its words on a sheet that covers the stage.
#pragma once

#include "platform/services/WebView.h"

namespace solvenna {

class LocalWebViews final : public WebViews {
public:
    /// The sheet's instance name. Its texts are "address" and "page".
    static constexpr const char* VIEW_NAME = "webView";

    Ref<WebView> open(const std::string& address) override;
};

} // namespace solvenna
