// The device of both back ends. It keeps the state; the desktop window feeds it and carries out what it announces.
#pragma once

#include "platform/services/Device.h"
#include "platform/services/local/StandIn.h"

#include <deque>

namespace solvenna {

class LocalDevice final : public Device {
public:
    explicit LocalDevice(StandInContext& context) : context_(context) {}

    std::optional<std::string> id() override;
    double dotsPerInch() const override { return context_.behaviour.dotsPerInch; }
    std::string languageCode() const override { return context_.behaviour.languageCode; }
    std::string applicationVersion() const override { return context_.behaviour.applicationVersion; }
    std::string runtimeVersion() const override { return context_.behaviour.runtimeVersion; }
    bool isDebugBuild() const override { return context_.behaviour.debugBuild; }
    bool keepsAwake() const override { return keepsAwake_; }
    void setKeepAwake(bool keepAwake) override;
    void openAddress(const std::string& address) override;
    void exit() override;
    Connection onLaunch(Owner owner, LaunchHandler handler) override;
    bool isActive() const override { return active_; }

    /// The application was started, or opened again, with these arguments.
    void launch(std::vector<std::string> arguments);
    /// The application came to the front or left it.
    void setActive(bool active);
    bool hasExited() const { return exited_; }

    Signal<bool> keepAwakeChanged;
    Signal<const std::string&> addressOpened;

private:
    void deliverLaunchesSoon();

    StandInContext& context_;
    Signal<const std::vector<std::string>&> launched_;
    std::deque<std::vector<std::string>> waitingLaunches_;
    bool keepsAwake_ = false;
    bool active_ = true;
    bool exited_ = false;
    Scope scope_;
};

} // namespace solvenna
