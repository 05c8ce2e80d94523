// A web page laid over the whole stage.
#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace solvenna {

/// Keep a Ref to it: the view also closes when it is freed.
class WebView : public Object {
public:
    /// Takes it off the stage; nothing is reported afterwards. It may be called twice.
    virtual void close() = 0;

    /// A page has finished loading.
    Signal<> loaded;
    /// With the reason. The view stays open.
    Signal<const std::string&> failed;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    virtual Ref<WebView> open(const std::string& address) = 0;
};

} // namespace solvenna
