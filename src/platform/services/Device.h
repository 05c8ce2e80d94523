// The device and the application's standing on it: identity, screen, launch, activation and exit.
#pragma once

#include "platform/core/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace solvenna {

class Device {
public:
    using LaunchHandler = std::function<void(const std::vector<std::string>& arguments)>;

    virtual ~Device() = default;

    /// The same on every run; nothing on a device that gives no id.
    virtual std::optional<std::string> id() = 0;
    /// In stage pixels, for the distances of gestures.
    virtual double dotsPerInch() const = 0;

    /// The user's language, such as "en".
    virtual std::string languageCode() const = 0;

    /// Such as "1.0.0".
    virtual std::string applicationVersion() const = 0;
    /// A platform code, a blank and four numbers: "LNX 32,0,0,0".
    virtual std::string runtimeVersion() const = 0;
    virtual bool isDebugBuild() const = 0;

    virtual bool keepsAwake() const = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// Hands a web address, a store page or a mail link to the system. Any other kind is refused with a log line.
    virtual void openAddress(const std::string& address) = 0;

    /// Ends the application once the current frame is over.
    virtual void exit() = 0;

    /// Calls back with the arguments of the start, on a later frame, and again whenever the application is opened
    /// through a link. A launch waits until somebody listens and is delivered once.
    virtual Connection onLaunch(Owner owner, LaunchHandler handler) = 0;

    /// Whether the application is in front.
    virtual bool isActive() const = 0;
    /// Code may emit this itself, as when it knows that a dialog of another application has closed.
    Signal<> activated;
    Signal<> deactivated;
};

} // namespace solvenna
