/*
 * Wraps OpenSSL's EVP functions for digests, Base64, AES-ECB and sealed data. Both AES modes run
 * through the one-use Cipher class: `runEcb` adds the key check and the padding, while `seal` and
 * `unseal` add the nonce and the tag. Unusable input to a decoder or to decryption gives an empty
 * optional, whereas failed encryption, digests and random bytes throw an `Error`. The order of
 * calls on a Cipher matters: padding and expected tag go in before `run`, and a new tag comes out
 * after it.
 */
#include "platform/crypto/Crypto.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace solvenna {
namespace {

// Twelve bytes is OpenSSL's default nonce length for GCM, so no call has to set it.
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;
constexpr std::size_t MD5_SIZE = 16;
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes lengths as int. Stopping at half its range leaves room for Base64 text, a third
// longer than its input, and for a cipher's extra block.
int lengthOf(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2)
        throw Error(concat("Cannot encode ", bytes.size(), " bytes at once"));
    return static_cast<int>(bytes.size());
}

enum class Direction { Decrypt, Encrypt };

/// One use of a cipher, on one piece of data.
class Cipher {
public:
    // OpenSSL is not told the key's length and reads as many bytes as the cipher needs, so callers
    // check the size first. ECB takes no nonce and ignores the empty one.
    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view nonce = {}) {
        if (!context_ || EVP_CipherInit_ex(context_.get(), kind, nullptr, input(key), input(nonce),
                                           direction == Direction::Encrypt) != 1)
            throw Error("Cannot start the cipher");
    }

    // Pkcs5 adds 1 to 16 bytes, so 16 bytes of plain text become 32. Without padding, a length
    // that is no multiple of 16 makes `run` fail.
    void setPadding(Padding padding) { EVP_CIPHER_CTX_set_padding(context_.get(), padding == Padding::Pkcs5); }

    // Must come before `run`, whose final step compares the tag.
    void expectTag(Bytes tag) { EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()); }

    Bytes tag() {
        Bytes tag(TAG_SIZE, 0);
        EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data());
        return tag;
    }

    // Update writes the whole blocks and Final the rest, right behind them. When decrypting, Final
    // also checks the padding or the tag; if that fails, the bytes already written are dropped
    // with the result.
    std::optional<Bytes> run(std::string_view data) {
        Bytes result(data.size() + EVP_MAX_BLOCK_LENGTH, 0);
        int body = 0;
        int tail = 0;
        if (EVP_CipherUpdate(context_.get(), output(result), &body, input(data), lengthOf(data)) != 1 ||
            EVP_CipherFinal_ex(context_.get(), output(result) + body, &tail) != 1)
            return std::nullopt;
        result.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
        return result;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

// The key's length picks the AES variant. Null marks any other length, and `isAesKey` relies on
// that.
const EVP_CIPHER* ecbFor(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
    }
}

std::optional<Bytes> runEcb(Direction direction, std::string_view data, std::string_view key, Padding padding) {
    if (!isAesKey(key))
        return std::nullopt;
    Cipher cipher(ecbFor(key), direction, key);
    cipher.setPadding(padding);
    return cipher.run(data);
}

} // namespace

Bytes md5(std::string_view bytes) {
    Bytes digest(MD5_SIZE, 0);
    if (EVP_Digest(bytes.data(), bytes.size(), output(digest), nullptr, EVP_md5(), nullptr) != 1)
        throw Error("The MD5 digest is not available");
    return digest;
}

std::string md5Hex(std::string_view bytes) {
    return toHex(md5(bytes));
}

std::string encodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the zero that `EVP_EncodeBlock`
    // writes at the end. Four bytes need 9, and the resize then keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(output(text), input(bytes), lengthOf(bytes))));
    return text;
}

std::optional<Bytes> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return contains(" \t\r\n", {&digit, 1}); });
    // For empty text or nothing but '=', the search gives npos, which wraps to 0 here and leaves
    // no digits.
    digits.resize(digits.find_last_not_of('=') + 1);
    // One digit over a whole group holds 6 bits, too few for a byte. Any '=' still left stands
    // between digits.
    if (digits.size() % 4 == 1 || digits.find_first_of("=-") != std::string::npos)
        return std::nullopt;

    // The decoder takes whole groups only, and turns their padding into zero bytes.
    const std::size_t size = digits.size() * 3 / 4;
    // "QUJDRA" has 6 digits, so `size` is 4. Refilled to 8 it decodes to 6 bytes, and the last
    // resize cuts the two that came from padding.
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    Bytes bytes(digits.size(), 0);
    if (EVP_DecodeBlock(output(bytes), input(digits), lengthOf(digits)) < 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::optional<Bytes> decodeBase64Strict(std::string_view text) {
    // Counts the characters before the padding. The first one outside the alphabet may not come
    // earlier, so "QQ==" passes while "QQ =" fails. Empty text passes and gives empty bytes.
    const std::size_t digits = text.find_last_not_of('=') + 1;
    const bool shaped =
        text.size() % 4 == 0 && text.size() - digits <= 2 && text.find_first_not_of(BASE64_ALPHABET) >= digits;
    return shaped ? decodeBase64(text) : std::nullopt;
}

bool isAesKey(std::string_view key) {
    return ecbFor(key) != nullptr;
}

Bytes encryptAesEcb(std::string_view plain, std::string_view key, Padding padding) {
    if (auto cipher = runEcb(Direction::Encrypt, plain, key, padding))
        return std::move(*cipher);
    throw Error(concat("Cannot encrypt ", plain.size(), " bytes with a key of ", key.size(), " bytes"));
}

// With `Padding::None` there is nothing to check the key against: whole blocks give a result under
// any key of a valid size.
std::optional<Bytes> decryptAesEcb(std::string_view cipher, std::string_view key, Padding padding) {
    return runEcb(Direction::Decrypt, cipher, key, padding);
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count, 0);
    if (RAND_bytes(output(bytes), lengthOf(bytes)) != 1)
        throw Error("The system has no random bytes to give");
    return bytes;
}

Bytes seal(std::string_view plain, std::string_view key) {
    if (key.size() != SEAL_KEY_SIZE)
        throw Error(concat("Cannot seal with a key of ", key.size(), " bytes"));
    // GCM loses its protection if a nonce repeats under the same key, so each call draws a new
    // one.
    const Bytes nonce = secureRandomBytes(NONCE_SIZE);
    Cipher cipher(EVP_aes_256_gcm(), Direction::Encrypt, key, nonce);
    // Encryption has to finish before `tag` is read, hence a statement of its own. The body is as
    // long as the plain text, so 100 bytes seal to 12 + 16 + 100 = 128.
    const Bytes body = cipher.run(plain).value();
    return nonce + cipher.tag() + body;
}

std::optional<Bytes> unseal(std::string_view sealed, std::string_view key) {
    // Exactly 28 bytes is valid: the sealed form of an empty text.
    if (key.size() != SEAL_KEY_SIZE || sealed.size() < NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    Cipher cipher(EVP_aes_256_gcm(), Direction::Decrypt, key, sealed.substr(0, NONCE_SIZE));
    cipher.expectTag(Bytes(sealed.substr(NONCE_SIZE, TAG_SIZE)));
    return cipher.run(sealed.substr(NONCE_SIZE + TAG_SIZE));
}

} // namespace solvenna
