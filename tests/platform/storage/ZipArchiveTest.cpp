/*
 * Checks that a zip archive either gives back exactly the bytes packed into it or throws an Error
 * naming the cause. The cases cover size and count limits, encryption, cut-off data and damage to
 * every single byte.
 */
#include "platform/storage/ZipArchive.h"
#include "platform/core/Error.h"
#include "support/Zip.h"

#include <gmock/gmock.h>

namespace solvenna {
namespace {

using test::makeZip;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The limits below sit one under what this length needs: 4999 for one entry of 5000 bytes, and
// 9999 for two that unpack to 10000.
const Bytes LONG_TEXT(5000, 'x');

// Opening and reading share one lambda, so the refusal may come from either step.
void expectRefusal(const Bytes& bytes, const char* cause, const ZipLimits& limits = {}) {
    EXPECT_THAT([&] { ZipArchive(bytes, limits).read(0); }, ThrowsMessage<Error>(HasSubstr(cause)));
}

TEST(ZipArchive, ReadsEntriesInOrder) {
    const ZipArchive archive(makeZip({{"z/", ""}, {"z/é.xml", LONG_TEXT}, {"a", "1"}, {"empty", ""}}));
    ASSERT_EQ(archive.entries().size(), 4U);
    EXPECT_TRUE(archive.entries()[0].isFolder());
    EXPECT_EQ(archive.entries()[1].name, "z/é.xml");
    EXPECT_EQ(archive.read(1), LONG_TEXT);
    EXPECT_EQ(archive.read(2), "1");
    EXPECT_EQ(archive.read(3), "");
    EXPECT_THROW(archive.read(4), Error);
    EXPECT_TRUE(ZipArchive(makeZip({})).entries().empty());
}

TEST(ZipArchive, NamesWhyItRefuses) {
    const Bytes good = makeZip({{"a", LONG_TEXT}, {"b", LONG_TEXT}});
    expectRefusal("", "empty");
    expectRefusal("<html>Not found, and sorry about that</html>", "Not a zip archive");
    // The start still looks like a zip, but the directory at the end is cut off.
    expectRefusal(good.substr(0, good.size() - 30), "Malformed");
    expectRefusal(makeZip({{"a", "1"}}, "password"), "encrypted");
    expectRefusal(good, "more than 1 entries", {.entries = 1});
    expectRefusal(good, "larger than", {.entryBytes = 4999});
    expectRefusal(good, "unpacks to more", {.totalBytes = 9999});
}

TEST(ZipArchive, RefusesWhatNoContentLooksLike) {
    expectRefusal(makeZip({{"zeros", Bytes(8 << 20, '\0')}}), "unpacks to more than");
    std::vector<std::pair<std::string, Bytes>> many;
    // The loop includes 2000 and so makes 2001 entries, one too many; pop_back then leaves exactly
    // the number allowed.
    for (int index = 0; index <= 2000; ++index)
        many.emplace_back(std::to_string(index), "");
    expectRefusal(makeZip(many), "more than 2000 entries");
    many.pop_back();
    EXPECT_EQ(ZipArchive(makeZip(many)).entries().size(), 2000U);
}

TEST(ZipArchive, DistrustsTheDeclaredSize) {
    constexpr std::size_t SIZE_FIELD = 24;
    Bytes bytes = makeZip({{"bomb", LONG_TEXT}});
    // In the central directory header the unpacked size starts at byte 24, low byte first. 5000 is
    // 0x1388, so clearing the second byte declares 0x88, or 136 bytes, for an entry that unpacks
    // to 5000.
    bytes[bytes.find("PK\1\2") + SIZE_FIELD + 1] = 0;
    expectRefusal(bytes, "damaged");
}

TEST(ZipArchive, NoDamagedByteYieldsWrongContent) {
    const Bytes good = makeZip({{"a", "stored as it is"}, {"b", LONG_TEXT}});
    for (std::size_t at = 0; at < good.size(); ++at) {
        Bytes bytes = good;
        // XOR with a nonzero mask changes the byte whatever its value.
        bytes[at] ^= 0x55;
        try {
            const ZipArchive archive(bytes, {.entryBytes = 1 << 20});
            // Damage to a byte that does not affect the content may go unnoticed, as long as the
            // content is right. Otherwise an Error mentioning "zip" is the only accepted outcome.
            EXPECT_EQ(archive.read(0) + archive.read(1), "stored as it is" + LONG_TEXT) << at;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("zip"));
        }
    }
}

} // namespace
} // namespace solvenna
