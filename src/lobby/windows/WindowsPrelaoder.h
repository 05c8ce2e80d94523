// The loading pop-up, with its percentage. While it shows it lies in the windows' layer and holds queued windows back.
#pragma once

#include "lobby/Framework.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

class WindowsClientManager;

class WindowsPrelaoder final : public BaseObject {
public:
    explicit WindowsPrelaoder(WindowsClientManager& windowsManager);

    void showLoad();
    void hideLoad();
    bool loadShowing() const { return graphic_->parent() != nullptr; }

    /// The count that stands in for progress when nothing reports any.
    int percents = 0;

private:
    void onMessage(const Envelope& msg);
    void startCounting();
    void onProgress(int loader, int percent);
    void showPercent(int percent) const;

    Weak<WindowsClientManager> windowsManager_;
    Ref<Clip> graphic_;
    /// The loader that reported first since the last one ended; only its progress is shown.
    std::optional<int> shownLoader_;
    Connection count_;
};

} // namespace solvenna::lobby
