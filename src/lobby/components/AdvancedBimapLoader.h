// Shows a picture from an http or https address, scaled to a width. Once it leaves the stage it loads no more.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/display/Container.h"

namespace solvenna {
struct LoadResult;
}

namespace solvenna::lobby {

class AdvancedBimapLoader : public Container {
public:
    static constexpr int DEFAULT_WIDTH = 100;
    /// Raised on this object when there is no picture to be had.
    static constexpr std::string_view INIT = "init";

    /// The callback comes when a load has ended, well or badly, and before the picture is scaled.
    explicit AdvancedBimapLoader(OwnedCallback<> onComplete = {});

    void load(const std::string& url, int needWidth = DEFAULT_WIDTH);

private:
    void onResult(const LoadResult& result, int needWidth);
    bool show(const LoadResult& result);

    OwnedCallback<> onComplete_;
    Connection transfer_;
    bool abandoned_ = false;
};

} // namespace solvenna::lobby
