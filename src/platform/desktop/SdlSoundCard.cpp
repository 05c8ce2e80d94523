#include "platform/desktop/SdlSoundCard.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/simulated/SilentSoundCard.h"

#include <SDL.h>

namespace solvenna {
namespace {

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

} // namespace

std::unique_ptr<SoundCard> openSoundCard() {
    auto card = std::make_unique<SdlSoundCard>();
    if (card->isOpen()) {
        return card;
    }
    logLine(std::string("no sound card, playing in silence: ") + SDL_GetError());
    return std::make_unique<SilentSoundCard>();
}

} // namespace solvenna
