#include "platform/services/local/StandIn.h"

#include "platform/crypto/Crypto.h"

namespace solvenna {

Store& StandInContext::memory() {
    if (!memory_)
        memory_.emplace(files_.storage() / "device/services", files_.storage() / "device/key");
    return *memory_;
}

std::string StandInContext::lastingId(std::string_view key) {
    if (!memory().has(key))
        memory().set(key, uniqueId()).save();
    return memory().get(key).text();
}

std::string uniqueId() {
    constexpr std::size_t ID_BYTES = 16;
    return toHex(secureRandomBytes(ID_BYTES));
}

} // namespace solvenna
