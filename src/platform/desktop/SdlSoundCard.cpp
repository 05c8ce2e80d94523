#include "platform/desktop/SdlSoundCard.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/simulated/SilentSoundCard.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace solvenna {
namespace {

namespace fs = std::filesystem;

/// About 23 ms: shorter than a frame, so that a click is heard with its picture.
constexpr Uint16 BLOCK_FRAMES = 1024;

class SdlSoundCard final : public Mixer {
public:
    SdlSoundCard() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = SAMPLE_RATE;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = BLOCK_FRAMES;
        wanted.callback = &SdlSoundCard::fill;
        wanted.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (isOpen()) {
            SDL_PauseAudioDevice(device_, 0);
        }
    }

    ~SdlSoundCard() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return device_ != 0; }

private:
    static void fill(void* self, Uint8* bytes, int size) {
        const auto count = static_cast<std::size_t>(size) / sizeof(SampleFrame);
        static_cast<SdlSoundCard*>(self)->mix({reinterpret_cast<SampleFrame*>(bytes), count});
    }

    SDL_AudioDeviceID device_ = 0;
};

/// The kernel lists its cards one to a pair of lines, each pair beginning with the card's number.
bool hasAlsaCard() {
    std::ifstream cards("/proc/asound/cards");
    for (std::string line; std::getline(cards, line);)
        if (const auto first = line.find_first_not_of(' ');
            first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first])))
            return true;
    return false;
}

bool hasSoundServer() {
    std::error_code ignored;
    if (std::getenv("PULSE_SERVER") || fs::exists("/run/pulse/native", ignored))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && (fs::exists(fs::path(runtime) / "pulse/native", ignored) ||
                       fs::exists(fs::path(runtime) / "pipewire-0", ignored));
}

/// Without a card or a sound server, the sound library's probe would only end in a screenful of complaints from the
/// card driver's library. A driver that the user chose is always tried.
bool maySound() {
    return std::getenv("SDL_AUDIODRIVER") || hasSoundServer() || hasAlsaCard();
}

} // namespace

std::unique_ptr<SoundCard> openSoundCard() {
    if (!maySound()) {
        logLine("no sound card, playing in silence: the machine has no card and no sound server");
        return std::make_unique<SilentSoundCard>();
    }
    auto card = std::make_unique<SdlSoundCard>();
    if (card->isOpen()) {
        return card;
    }
    logLine(std::string("no sound card, playing in silence: ") + SDL_GetError());
    return std::make_unique<SilentSoundCard>();
}

} // namespace solvenna
