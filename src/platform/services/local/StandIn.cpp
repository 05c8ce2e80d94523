/*
 * Keeps what the services remember in one store, opened on first use, and makes their ids.
 * lastingId() creates an id only when the key is missing and then reads it back from the store.
 */
#include "platform/services/local/StandIn.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"

namespace solvenna {

Store& StandInContext::memory() {
    if (!memory_)
        memory_.emplace(files_.storage() / "device/services", files_.storage() / "device/key");
    return *memory_;
}

void StandInContext::remember(std::string_view key, const Value& value) {
    try {
        memory().set(key, value).save();
    } catch (const Error& error) {
        logLine(error.what());
    }
}

std::string StandInContext::lastingId(std::string_view key) {
    if (!memory().has(key))
        remember(key, uniqueId());
    return memory().get(key).text();
}

std::string StandInContext::uniqueId() {
    constexpr std::size_t ID_BYTES = 16;
    if (!ids_)
        return toHex(secureRandomBytes(ID_BYTES));
    Bytes bytes;
    // Two draws of 64 bits fill the 16 bytes, lowest byte first, which gives 32 digits.
    while (bytes.size() < ID_BYTES) {
        const std::uint64_t drawn = ids_->next();
        for (int shift = 0; shift < 64; shift += 8)
            bytes.push_back(static_cast<char>((drawn >> shift) & 0xff));
    }
    return toHex(bytes);
}

} // namespace solvenna
