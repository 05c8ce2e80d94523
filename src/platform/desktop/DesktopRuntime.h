// The back end that players run: a window, the sound card, the real network, the user's files and the wall clock.
//
//     DesktopRuntime runtime({.applicationFolder = resources});
//     ...put the application on runtime.stage()...
//     runtime.run();
#pragma once

#include "platform/host/HostRuntime.h"

#include <string>
#include <vector>

namespace solvenna {

class Window;

struct DesktopOptions {
    std::string title = "Solvenna";
    /// Of the stage, and of the window until the player resizes it.
    StageSize size{};
    std::string applicationFolder{};
    /// Empty means "solvenna" in the user's data folder.
    std::string storageFolder{};
    std::string applicationVersion = "1.0.0";
    std::vector<std::string> launchArguments{};
    /// Also sends the details to the log.
    bool verbose = false;
};

class DesktopRuntime final : public HostRuntime {
public:
    /// Opens the window, and sends the log, without its details unless asked, to the standard error stream. Throws an
    /// `Error` when there is no display.
    explicit DesktopRuntime(const DesktopOptions& options);
    ~DesktopRuntime() override;

    /// Runs frames until the window is closed or the application exits.
    void run();

private:
    std::unique_ptr<Window> window_;
};

} // namespace solvenna
