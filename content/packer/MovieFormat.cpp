// Resolves the shorthands that sources may use, which the movie reader does not know.
#include "Formats.h"

#include <cmath>
#include <map>

namespace solvenna::packer {
namespace {

// Three bytes make a 24-bit group, read as four 6-bit digits. A short last group is filled with
// zero bits, and only its first `count` + 1 digits are written: the single byte "M" gives "TQ==".
std::string base64(const std::string& bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0U);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            text += i <= count ? DIGITS[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

class Linker {
public:
    Linker(Json movie, const Json& library) : movie_(std::move(movie)), library_(library) {}

    Json link() {
        // Symbols that get borrowed or named on the way collect in `added_` and join the movie
        // only after this loop, so "symbols" does not change while it is being walked.
        for (const char* section : {"root", "symbols", "exports"}) {
            if (movie_.contains(section)) {
                resolve(movie_[section]);
            }
        }
        if (!added_.empty()) {
            movie_["symbols"].update(added_);
        }
        if (movie_.contains("sounds")) {
            for (Json& sound : movie_["sounds"]) {
                // A recipe becomes the base64 text of its encoded sound; anything that is not an
                // object stays as it is.
                sound = sound.is_object() ? Json(base64(encodeSound(sound))) : sound;
            }
        }
        return movie_;
    }

private:
    void resolve(Json& value) {
        constexpr double PRECISION = 10000;
        if (value.is_number_float()) {
            // Keeps four decimals, so 0.123456 becomes 0.1235.
            value = std::round(value.get<double>() * PRECISION) / PRECISION;
        } else if (value.is_string()) {
            // A node can be a bare name. Any other text that happens to match only costs an unused symbol.
            borrow(value);
        } else if (value.is_structured()) {
            // Children come first, so an inline symbol is already rounded and resolved when
            // `nameOf` compares it by its text.
            for (Json& item : value) {
                resolve(item);
            }
            if (value.contains("path") && value["path"].is_array()) {
                value["path"] = plainText(value["path"], " ");
            }
            if (value.contains("use") && value["use"].is_structured()) {
                value["use"] = nameOf(value["use"]);
            }
        }
    }

    std::string nameOf(const Json& symbol) {
        // Symbols with equal JSON text share one name. The size is read before the insertion, so
        // the first is "#0" and the next different one "#1".
        const auto [entry, isNew] = inlineNames_.emplace(symbol.dump(), "#" + std::to_string(inlineNames_.size()));
        if (isNew) {
            added_[entry->second] = symbol;
        }
        return entry->second;
    }

    void borrow(const std::string& name) {
        if (library_.contains(name) && !added_.contains(name) && !defines("symbols", name) &&
            !defines("exports", name)) {
            // The symbol is stored before it is resolved, so library symbols that use each other
            // in a circle stop at the `added_` check above. Insertions made meanwhile leave the
            // reference valid.
            resolve(added_[name] = library_[name]);
        }
    }

    bool defines(const char* section, const std::string& name) const {
        return movie_.contains(section) && movie_[section].contains(name);
    }

    Json movie_;
    const Json& library_;
    Json added_ = Json::object();
    std::map<std::string, std::string> inlineNames_;
};

} // namespace

std::string encodeMovie(const Json& movie, const Json& library) {
    return Linker(movie, library).link().dump();
}

} // namespace solvenna::packer
