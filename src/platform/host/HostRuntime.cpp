/*
 * Builds, holds and takes down the parts that a runtime works with. The constructor makes the
 * stage, stores and services at once, while a network and a sound card come later through install.
 * The base class reaches them through plain pointers in parts_, so code that replaces an owning
 * member must set the matching pointer too.
 */
#include "platform/host/HostRuntime.h"

#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "platform/services/local/LocalServices.h"

#include <filesystem>
#include <fstream>

namespace solvenna {

// The round trip through toInt admits a number only in its plain spelling: "0800" comes back as
// "800" and is refused.
StageSize StageSize::parse(std::string_view text) {
    constexpr int MIN_SIDE = 100;
    const auto isSide = [](const std::string& side) {
        return side == concat(toInt(side)) && toInt(side) >= MIN_SIDE && toInt(side) <= Image::MAX_SIDE;
    };
    const auto sides = split(text, "x");
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1]))
        throw Error(
            concat('"', text, "\" is not a size such as 1280x720, with sides of ", MIN_SIDE, " to ", Image::MAX_SIDE));
    return {toInt(sides[0]), toInt(sides[1])};
}

// The files must not be null, as the stores and services are built on them. files_ is declared
// first so that it outlives both.
HostRuntime::HostRuntime(std::uint64_t seed, Seconds startTime, StageSize size, std::unique_ptr<Files> files)
    : Runtime(seed, startTime),
      files_(std::move(files)),
      stores_(std::make_unique<Stores>(*files_)),
      services_(std::make_unique<LocalServices>(*files_)),
      stage_(make<Stage>(size.width, size.height)) {
    parts_ = {.stage = stage_.get(), .files = files_.get(), .stores = stores_.get(), .services = services_.get()};
    files_->removeDrafts();
}

HostRuntime::~HostRuntime() {
    shutDown();
    // The stage goes without a word to its children, as when a process is killed.
    parts_.stage = nullptr;
    stage_.reset();
    shutDown();
}

void HostRuntime::install(std::unique_ptr<Network> network) {
    network_ = std::move(network);
    parts_.network = network_.get();
}

void HostRuntime::install(std::unique_ptr<SoundCard> card) {
    audio_ = std::make_unique<Audio>(loop(), std::move(card));
    parts_.audio = audio_.get();
}

void HostRuntime::saveScreenshot(const std::string& path, double scale) const {
    std::error_code ignored; // the write reports it
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    // The flush pushes buffered bytes out before the stream is tested, so a failed write throws
    // here.
    if (!(file << Renderer::capture(stage(), scale)->encodePng() << std::flush))
        throw Error("cannot write the screenshot " + path);
}

} // namespace solvenna
