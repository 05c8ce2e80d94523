/*
 * Builds the desktop runtime on its host base and paces its loop by the steady clock. The storage
 * folder is created before the base and the window, so a failure there opens no window. The
 * constructor then connects the log, installs network and sound, and passes on the launch
 * arguments last.
 */
#include "platform/desktop/DesktopRuntime.h"

#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/SdlSoundCard.h"
#include "platform/desktop/StorageFolder.h"
#include "platform/desktop/Window.h"
#include "platform/services/local/LocalServices.h"

#include <cstdio>
#include <random>
#include <thread>

namespace solvenna {

namespace {

std::unique_ptr<Files> openFiles(const DesktopOptions& options) {
    const std::string storage = options.storageFolder.empty() ? userStorageFolder("solvenna") : options.storageFolder;
    auto files = std::make_unique<Files>(options.applicationFolder, storage);
    // Found out later, it would leave a blank window.
    try {
        files->storage().createFolder();
    } catch (const Error& error) {
        throw Error(storage + ": " + error.what());
    }
    return files;
}

} // namespace

DesktopRuntime::DesktopRuntime(const DesktopOptions& options)
    : HostRuntime(std::random_device{}(), std::chrono::system_clock::now().time_since_epoch(), options.size,
                  openFiles(options)),
      window_(std::make_unique<Window>(options.title, loop(), stage(), localServices().device())) {
    // `verbose` is copied, as `options` need not outlive the constructor.
    logged.connect(scope(), [verbose = options.verbose](const std::string& line, LogLevel level) {
        if (verbose || level == LogLevel::Summary)
            std::fprintf(stderr, "%s\n", line.c_str());
    });
    install(std::make_unique<DesktopNetwork>(loop(), files()));
    install(openSoundCard());
    localServices().behaviour().applicationVersion = options.applicationVersion;
    localServices().device().launch(options.launchArguments);
}

// Defined here because deleting the `Window` needs its complete type.
DesktopRuntime::~DesktopRuntime() = default;

void DesktopRuntime::run() {
    using Clock = std::chrono::steady_clock;
    // Elapsed time carries on from the loop's own: with the loop at 2 s, the first frame is due at
    // 2 s, at once.
    const auto start = Clock::now() - loop().now();
    Seconds due = loop().now();
    while (!localServices().device().hasExited()) {
        // At 50 frames a second, a frame due at 1.00 s and done by 1.01 s puts the next at 1.02 s.
        std::this_thread::sleep_until(start + due);
        loop().runFrame(Clock::now() - start);
        // After a slow frame the next one starts at once, but lost frames are not made up for in a rush.
        due = std::max<Seconds>(due + Seconds{1 / loop().frameRate()}, Clock::now() - start);
    }
}

} // namespace solvenna
