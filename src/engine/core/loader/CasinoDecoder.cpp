/*
 * Names data files by form and decodes coded movies. The build settings and the debug flag decide
 * which form numbers are tried; the same number then picks the file's ending and tells Decode
 * whether there is anything to do.
 */
#include "engine/core/loader/CasinoDecoder.h"

#include "engine/core/EngineCore.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"

namespace solvenna::engine {

namespace {

// The count is the end of the range of form numbers: 1 stops after CODED (0), and 2 lets PLAIN (1)
// in as well.
int formCount(bool onlyCoded) {
    return onlyCoded ? 1 : 2;
}

bool usesCodedMovies() {
    return CasinoDecoder::state().CODED_SWF && !EngineCore::state().DEBUG;
}

std::string nameOf(const std::string& baseName, int form, std::string_view coded, std::string_view plain) {
    const std::string name = concat(baseName, form == CasinoDecoder::CODED ? coded : plain);
    const auto& checker = CasinoDecoder::state().versionChecker;
    return checker ? checker->check(name) : name;
}

} // namespace

CasinoDecoder::State::State()
    : CODED_SWF(SOLVENNA_CODED_MOVIES),
      movieKey(SOLVENNA_MOVIE_KEY),
      moviePhrase(SOLVENNA_MOVIE_PHRASE),
      configSeed(SOLVENNA_CONFIG_SEED) {}

CasinoDecoder::State& CasinoDecoder::state() {
    return runtime().state<State>();
}

int CasinoDecoder::GetSWFLen() {
    return formCount(usesCodedMovies());
}

int CasinoDecoder::GetXMLLen() {
    return formCount(!EngineCore::state().DEBUG);
}

// With coded movies the range is 0 up to 1, so the coded form alone is tried; otherwise it starts
// at 1, which leaves the plain form alone.
int CasinoDecoder::firstMovieForm() {
    return usesCodedMovies() ? CODED : PLAIN;
}

std::string CasinoDecoder::GenSWFName(const std::string& baseName, int form) {
    return nameOf(baseName, form, ".sx", movieExtension());
}

std::string CasinoDecoder::GenXMLName(const std::string& baseName, int form) {
    return nameOf(baseName, form, ".dat", ".xml");
}

std::string CasinoDecoder::GenPackName(const std::string& baseName, int form) {
    return nameOf(baseName, form, ".px", ".pack");
}

void CasinoDecoder::Decode(Bytes& bytes, std::size_t start, std::size_t length, int form) {
    if (form != CODED)
        return;
    const Bytes& key = state().movieKey;
    if (key.empty())
        throw Error("this build has no key for coded movies");
    // The digest depends on the whole buffer's size, so a block has to be decoded inside the
    // complete file, not cut out of it.
    const std::string digest = md5Hex(replaceFirst(state().moviePhrase, "%s", concat(bytes.size())));
    // Indexing by file position makes blocks independent of each other: with a key of 5 bytes,
    // position 7 takes key byte 2 wherever its block starts.
    for (std::size_t at = start; at < bytes.size() && at - start < length; ++at)
        bytes[at] = static_cast<char>(bytes[at] ^ key[at % key.size()] ^ digest[at % digest.size()]);
}

} // namespace solvenna::engine
