/*
 * Packs a request into one address whose query holds the encrypted page and variables, and turns a
 * Base64 reply back into bytes. The keys stay in the object between calls: a request is encrypted
 * under the current key, and a reply first makes the future key the current one.
 */
#include "engine/core/net/RequestCipher.h"

#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"

namespace solvenna::engine {

namespace {

std::string freshKey() {
    constexpr std::size_t RANDOM_BYTES = 16;
    return md5Hex(secureRandomBytes(RANDOM_BYTES));
}

} // namespace

std::optional<std::string> RequestCipher::encryptRequest(std::string_view url, UrlVariables variables,
                                                         const CipherSettings& settings) {
    if (!settings.cipherKey.empty())
        KeyCipherCurrent = KeyCipherFuture = settings.cipherKey;
    if (!settings.sessionKey.empty())
        keyLogin = settings.sessionKey;

    const auto pageStart = url.rfind('/') + 1;
    std::string plain = concat(url.substr(pageStart), "?");
    if (variables.has("login")) {
        keyLogin = md5Hex(variables["login"].text());
        KeyCipherFuture = freshKey();
        plain += concat("encryptkey=", KeyCipherFuture, "&");
    }
    if (variables.has("password"))
        KeyCipherCurrent = percentEncode(variables["password"].text());
    plain += variables.remove("login").remove("password").toString();

    if (!isAesKey(KeyCipherCurrent))
        return std::nullopt;
    // The server expects the Base64 text unescaped.
    return concat(url.substr(0, pageStart), settings.encryptPage, "?key=", percentEncode(keyLogin),
                  "&compress=", encodeBase64(encryptAesEcb(plain, KeyCipherCurrent)));
}

std::optional<Bytes> RequestCipher::decryptReply(std::string_view text) {
    // Only after a login do the two keys differ, so for other replies this changes nothing.
    KeyCipherCurrent = KeyCipherFuture;
    const auto cipherText = decodeBase64Strict(text);
    return cipherText ? decryptAesEcb(*cipherText, KeyCipherCurrent) : std::nullopt;
}

} // namespace solvenna::engine
