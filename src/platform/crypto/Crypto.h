// Digests, ciphers and Base64. MD5 and ECB are here because servers and content files speak them; anything new that
// needs secrecy uses `seal`.
#pragma once

#include "platform/core/Bytes.h"

#include <optional>

namespace solvenna {

/// The digest's 16 bytes.
Bytes md5(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string encodeBase64(std::string_view bytes);
/// Ignores white space and missing padding; nothing if the text is not Base64.
std::optional<Bytes> decodeBase64(std::string_view text);
/// Only the form that `encodeBase64` writes: whole groups of four, padded, without white space.
std::optional<Bytes> decodeBase64Strict(std::string_view text);

enum class Padding { Pkcs5, None };

/// Whether the key has 16, 24 or 32 bytes.
bool isAesKey(std::string_view key);
/// Throws an `Error` for a key of another size, or for a partial block without padding.
Bytes encryptAesEcb(std::string_view plain, std::string_view key, Padding padding = Padding::Pkcs5);
/// Nothing for a key of another size, a partial block or wrong padding.
std::optional<Bytes> decryptAesEcb(std::string_view cipher, std::string_view key, Padding padding = Padding::Pkcs5);

/// Unpredictable bytes from the operating system, for keys. No seed replays them, so play must not depend on them.
Bytes secureRandomBytes(std::size_t count);

inline constexpr std::size_t SEAL_KEY_SIZE = 32;

/// Authenticated encryption (AES-256-GCM) under a fresh nonce.
Bytes seal(std::string_view plain, std::string_view key);
/// Nothing if the key is wrong or a byte was changed.
std::optional<Bytes> unseal(std::string_view sealed, std::string_view key);

} // namespace solvenna
