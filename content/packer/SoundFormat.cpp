// Plays a recipe's notes into raw samples; sox then adds the room, sets the level and encodes them. The notes are
// mixed here because sox would need a process for each one that overlaps another.
#include "Cache.h"
#include "Formats.h"

#include <cmath>
#include <numbers>
#include <random>

namespace solvenna::packer {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr double TURN = 2 * std::numbers::pi;
/// Change this with the synthesis below, so that cached sounds are made again.
constexpr std::string_view SYNTHESIS_VERSION = "1";

struct Partial {
    double ratio;
    double gain;
    double decayPerSecond;
};

struct Instrument {
    explicit Instrument(const Json& json)
        : noise(json.value("noise", 0.0)),
          noiseDecayPerSecond(json.value("noiseDecay", 0.0)),
          attackSeconds(json.value("attack", 0.004)),
          releaseSeconds(json.value("release", 0.08)),
          slideSemitones(json.value("slide", 0.0)) {
        for (const Json& partial : json.value("partials", Json::array())) {
            partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
        }
    }

    std::vector<Partial> partials;
    double noise;
    double noiseDecayPerSecond;
    double attackSeconds;
    double releaseSeconds;
    double slideSemitones;
};

struct Note {
    double startSeconds;
    double midiPitch;
    double heldSeconds;
    double gain;
};

double frequencyOf(double midiPitch) {
    return 440 * std::exp2((midiPitch - 69) / 12);
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * SAMPLE_RATE);
}

/// White noise through a band filter, so that it has a pitch like any other note.
class BandNoise {
public:
    double next(double frequency) {
        constexpr double DAMPING = 0.7;
        const double tuning = std::min(1.2, TURN * frequency / SAMPLE_RATE);
        const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - DAMPING * band_);
        return band_;
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

std::vector<double> play(const Instrument& instrument, const Note& note) {
    const double seconds = note.heldSeconds + instrument.releaseSeconds;
    std::vector<double> samples(samplesIn(seconds));
    BandNoise noise;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double frequency = frequencyOf(note.midiPitch + instrument.slideSemitones * time / seconds);
        phase += TURN * frequency / SAMPLE_RATE;
        double value = instrument.noise * noise.next(frequency) * std::exp(-instrument.noiseDecayPerSecond * time);
        for (const Partial& partial : instrument.partials) {
            if (frequency * partial.ratio < SAMPLE_RATE / 2.0) {
                value += partial.gain * std::sin(phase * partial.ratio) * std::exp(-partial.decayPerSecond * time);
            }
        }
        const double rising = time / instrument.attackSeconds;
        const double falling = (seconds - time) / instrument.releaseSeconds;
        samples[i] = value * note.gain * std::min({1.0, rising, falling});
    }
    return samples;
}

/// In a loop, what rings past the end is heard at the start, so that the seam does not show.
std::vector<double> mix(const Json& recipe) {
    std::vector<double> track(std::max<std::size_t>(1, samplesIn(recipe.at("seconds"))));
    const bool loops = recipe.value("loop", false);
    for (const Json& voice : recipe.at("voices")) {
        const Instrument instrument(voice.at("instrument"));
        for (const Json& json : voice.at("notes")) {
            const Note note{json.at(0), json.at(1), json.at(2), json.at(3)};
            std::size_t at = samplesIn(note.startSeconds);
            for (const double sample : play(instrument, note)) {
                if (loops || at < track.size()) {
                    track[at++ % track.size()] += sample;
                }
            }
        }
    }
    return track;
}

/// 32-bit floats at half of full scale, which leaves room for the reverberation.
std::string rawSamples(const std::vector<double>& track) {
    double peak = 1e-9;
    for (const double sample : track) {
        peak = std::max(peak, std::abs(sample));
    }
    std::vector<float> scaled;
    for (const double sample : track) {
        scaled.push_back(static_cast<float>(sample / peak / 2));
    }
    return {reinterpret_cast<const char*>(scaled.data()), scaled.size() * sizeof(float)};
}

} // namespace

std::string encodeSound(const Json& recipe) {
    return cached(std::string(SYNTHESIS_VERSION) + recipe.dump(), [&](const Path& result) {
        const Path raw = result.string() + ".raw";
        writeFile(raw, rawSamples(mix(recipe)));
        std::vector<std::string> command{
            "sox", "-R", "-V1", "-t", "f32",  "-c",  "1", "-r", std::to_string(SAMPLE_RATE),
            raw,   "-t", "mp3", "-C", "64.7", result};
        for (const Json& word : recipe.value("effects", Json::array())) {
            command.push_back(plainText(word, ""));
        }
        run(command);
        std::filesystem::remove(raw);
    });
}

} // namespace solvenna::packer
