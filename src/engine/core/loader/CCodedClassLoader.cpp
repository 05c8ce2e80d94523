/*
 * Loads a fetched movie in two stages, decoding its bytes a block at a time and then handing the
 * whole to loadMovie; Reload repeats only the second stage.
 */
#include "engine/core/loader/CCodedClassLoader.h"

#include "engine/basecore/loader/CIterativeProcessData.h"
#include "engine/core/loader/CasinoDecoder.h"

namespace solvenna::engine {

namespace {

constexpr std::size_t BLOCK_SIZE = 1 << 20;
constexpr Seconds BLOCK_INTERVAL = 20ms;

} // namespace

CCodedClassLoader::CCodedClassLoader(Owner owner, ILoadManager& queue, const std::string& fileName,
                                     FileCallback onError, int form)
    : CBinDataClassLoader(owner, queue, fileName, std::move(onError)), form_(form) {}

void CCodedClassLoader::Init(const Bytes& bytes, Callback done) {
    const auto decode = [this](Bytes& data, std::size_t start, std::size_t length) {
        CasinoDecoder::Decode(data, start, length, form_);
    };
    const auto load = [this, done](Bytes decoded) {
        decoding_.reset();
        // The bytes are moved only after loadMovie has read them, and only on success, so Reload
        // skips a movie that never loaded; done runs either way.
        if (loadMovie(decoded))
            data_ = std::move(decoded);
        done();
    };
    decoding_ = make<CIterativeProcessData>(bytes, BLOCK_SIZE, decode, load, BLOCK_INTERVAL);
}

void CCodedClassLoader::Reload() {
    if (!data_)
        return;
    Unload();
    loadMovie(*data_);
}

} // namespace solvenna::engine
