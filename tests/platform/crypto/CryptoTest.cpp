/*
 * Checks hashing, Base64, AES in ECB mode and sealing against fixed texts and by round trips.
 * Input that cannot be decoded, decrypted or unsealed is expected to give nullopt, while
 * encrypting with a key of a wrong length throws Error. The AES and sealing tests share one key.
 */
#include "platform/crypto/Crypto.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace solvenna {
namespace {

// 32 characters long, so its first 16, 24 or 32 make a key of each AES size.
const std::string KEY = "0123456789abcdefghijklmnopqrstuv";

TEST(Crypto, Md5) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, Base64) {
    const std::pair<Bytes, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {Bytes("\xFB\xFF\0\0", 4), "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    EXPECT_EQ(decodeBase64("Zm9v\r\nZg"), "foof");
    for (const char* text : {"Z", "Zg==Zg==", "<html>", "Zm9v----", "Zm9\xFF"})
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;

    EXPECT_EQ(decodeBase64Strict("+/8AAA=="), Bytes("\xFB\xFF\0\0", 4));
    for (const char* text : {"Zm9v\r\nZg==", "Zg", "Zg=", "Zm9vZg===", "Zg=a", "Z===", "Zm9v Zg=="})
        EXPECT_EQ(decodeBase64Strict(text), std::nullopt) << text;
}

TEST(Crypto, AesEcbWithEveryKeySize) {
    const std::pair<std::size_t, const char*> cases[] = {
        {16, "rt3hsbCpKgfWchIvPqmM8w=="},
        {24, "yeF7+fc24aWjBL0AS8zckQ=="},
        {32, "CVmH8cxyRF2U6uWXaWtwDw=="},
    };
    for (const auto& [size, cipher] : cases) {
        EXPECT_EQ(encodeBase64(encryptAesEcb("spin?bet=100", KEY.substr(0, size))), cipher);
        EXPECT_EQ(decryptAesEcb(*decodeBase64(cipher), KEY.substr(0, size)), "spin?bet=100");
    }
}

TEST(Crypto, AesEcbRefusesBadInput) {
    // Exactly 16 bytes, one AES block, as encrypting without padding needs. The text ends in no
    // padding, so decrypting with the default padding refuses it.
    const Bytes unpadded = encryptAesEcb("sixteen letters!", KEY, Padding::None);
    EXPECT_EQ(decryptAesEcb(unpadded, KEY, Padding::None), "sixteen letters!");
    EXPECT_EQ(decryptAesEcb(unpadded, KEY), std::nullopt);
    EXPECT_EQ(decryptAesEcb("partial", KEY), std::nullopt);
    EXPECT_EQ(decryptAesEcb(unpadded, "short"), std::nullopt);
    EXPECT_THROW(encryptAesEcb("text", "short"), Error);
}

TEST(Crypto, SealingShowsAnyChange) {
    const Bytes sealed = seal("coins", KEY);
    EXPECT_EQ(unseal(sealed, KEY), "coins");
    // Sealing the same text twice gives different bytes, so equal contents cannot be told by
    // comparing sealed texts.
    EXPECT_NE(seal("coins", KEY), sealed);
    EXPECT_EQ(unseal(sealed, secureRandomBytes(SEAL_KEY_SIZE)), std::nullopt);
    // Flips the lowest bit of one byte at a time, and cuts the sealed text to each shorter length,
    // down to nothing.
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        Bytes changed = sealed;
        changed[at] ^= 1;
        EXPECT_EQ(unseal(changed, KEY), std::nullopt) << at;
        EXPECT_EQ(unseal(sealed.substr(0, at), KEY), std::nullopt) << at;
    }
}

} // namespace
} // namespace solvenna
