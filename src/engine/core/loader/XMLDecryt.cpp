/*
 * Derives a key for each file and decrypts with it, logging a failed decryption so that the caller
 * still gets bytes back.
 */
#include "engine/core/loader/XMLDecryt.h"

#include "engine/core/EngineCore.h"
#include "engine/core/loader/CasinoDecoder.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"

namespace solvenna::engine {

// The length goes in as decimal text, 4096 as the four characters "4096", and must be that of the
// file before decryption.
Bytes XMLDecryt::generateDecyptionKey(std::size_t codedLength) {
    return md5(CasinoDecoder::state().configSeed + md5(std::to_string(codedLength)));
}

Bytes XMLDecryt::decryptAES256ECB(const Bytes& bytes) {
    if (!EngineCore::state().CODED_CONFIG || EngineCore::state().DEBUG)
        return bytes;
    if (auto plain = decryptAesEcb(bytes, generateDecyptionKey(bytes.size())))
        return std::move(*plain);
    logLine("the configuration does not decrypt with this build's key");
    return bytes;
}

} // namespace solvenna::engine
