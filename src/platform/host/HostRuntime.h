// What the desktop and the simulated back end have in common: it owns the parts of a runtime, and ends them in order.
#pragma once

#include "platform/core/Runtime.h"

#include <memory>

namespace solvenna {

class LocalServices;
class SoundCard;

struct StageSize {
    int width = 1280;
    int height = 720;

    /// From "800x480". Throws an `Error` for any other text, and for a size that no screen has.
    static StageSize parse(std::string_view text);
};

class HostRuntime : public Runtime {
public:
    ~HostRuntime() override;

    /// The services, with the controls of their stand-ins.
    LocalServices& localServices() const { return *services_; }

    /// Writes what the stage shows as a PNG file, making the folders on the way.
    void saveScreenshot(const std::string& path, double scale = 1) const;

protected:
    HostRuntime(std::uint64_t seed, Seconds startTime, StageSize size, std::unique_ptr<Files> files);

    void install(std::unique_ptr<Network> network);
    void install(std::unique_ptr<SoundCard> card);

private:
    std::unique_ptr<Files> files_;
    std::unique_ptr<Stores> stores_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<LocalServices> services_;
    Ref<Stage> stage_;
};

} // namespace solvenna
