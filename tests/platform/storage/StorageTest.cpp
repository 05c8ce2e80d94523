/*
 * Checks files and key-value stores on a simulated disk: which paths are accepted, what a failed
 * write leaves behind, and what a later run finds. A second Stores over the same files plays the
 * next run and sees only what was saved. setDiskFull makes writes fail on demand, so the tests can
 * compare the state before and after.
 */
#include "platform/core/Strings.h"
#include "platform/simulated/SimulatedFiles.h"
#include "platform/storage/Stores.h"
#include "support/RuntimeTest.h"

#include <sys/stat.h>

namespace solvenna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class StorageTest : public test::RuntimeTest {
protected:
    // Has to stay above storage, whose initializer uses it: members are initialized in the order
    // of declaration.
    SimulatedFiles files;
    File storage = files.storage();
};

// The mask keeps the nine permission bits and drops the file type, so results compare directly
// with octal modes such as 0600.
unsigned permissionsOf(const File& file) {
    struct stat facts {};
    stat(file.nativePath().c_str(), &facts);
    return facts.st_mode & 0777;
}

TEST_F(StorageTest, PathsCannotLeaveTheirFolder) {
    // Empty and "." segments disappear and a backslash separates like a slash, but dots within a
    // name stay: "a//./b\c..d/" becomes a/b/c..d.
    EXPECT_EQ((storage / "en" / "a//./b\\c..d/").url(), "storage:/en/a/b/c..d");
    // The limit is the folder joined to, not the storage root: "../de/x" would still lie in
    // storage but leaves "en", so it throws.
    for (const std::string path : {"..", "../de/x", "a/../../x", "..\\x", "/etc/passwd", "\\x", "a\nb"})
        EXPECT_THROW(storage / "en" / path, Error) << path;
    // The explicit length keeps the NUL in the string; without it the text would end there and be
    // just "..".
    EXPECT_FALSE(confinePath(std::string("..\0/x", 5)));

    EXPECT_EQ(files.fromUrl(storage.url() + "/en/x"), storage / "en/x");
    EXPECT_EQ(files.fromUrl("res/x"), files.application() / "res/x");
    for (const char* url : {"storage:/../x", "file:///etc/passwd", "/etc/passwd", "http://host/x"})
        EXPECT_FALSE(files.fromUrl(url)) << url;
}

TEST_F(StorageTest, WritesMovesListsAndDeletes) {
    // Nothing creates this folder beforehand; the first write into it has to.
    const File folder = storage / "en/games";
    (folder / "b.xml").write("old");
    (folder / "b.xml.temp").write(Bytes("n\0w", 3));
    (folder / "a.xml").write("");
    (folder / "b.xml.temp").moveTo(folder / "b.xml");
    // The list is sorted, although b.xml was written first, and the moved file has replaced the
    // old one and left its temporary name.
    EXPECT_THAT(folder.list(), ElementsAre(folder / "a.xml", folder / "b.xml"));
    EXPECT_EQ((folder / "b.xml").read(), Bytes("n\0w", 3));
    EXPECT_EQ(permissionsOf(folder / "b.xml"), 0600U);
    EXPECT_EQ(permissionsOf(storage), 0700U);

    folder.remove();
    // Removing what is already gone is not an error.
    folder.remove();
    EXPECT_THAT([&] { (folder / "a.xml").read(); }, ThrowsMessage<Error>(HasSubstr("storage:/en/games/a.xml")));
    // Joining an empty path gives the storage root itself, which refuses to be removed.
    EXPECT_THROW((storage / "").remove(), Error);
}

TEST_F(StorageTest, AFailedWriteChangesNothing) {
    const File file = storage / "en/version";
    file.write("1");
    EXPECT_THROW(file.parent().write("over a folder"), Error);
    // The failed write must not leave a partial or temporary file beside the folder.
    EXPECT_THAT(storage.list(), ElementsAre(file.parent()));
    EXPECT_THROW((files.application() / "x").write("1"), Error);
    EXPECT_THROW(file.moveTo(files.application() / "x"), Error);

    files.setDiskFull(true);
    EXPECT_THAT([&] { file.write("2"); }, ThrowsMessage<Error>(HasSubstr("No space")));
    // The old content survives, so a write may not truncate its target before the new bytes are
    // stored.
    EXPECT_EQ(file.read(), "1");
}

TEST_F(StorageTest, TheRealDiskHasSpaceBeforeTheFolderExists) {
    const Files real("", (storage / "not/yet").nativePath());
    EXPECT_GT(real.freeSpace(), 0U);
    (real.storage() / "x").write("1");
    EXPECT_EQ((storage / "not/yet/x").read(), "1");
}

TEST_F(StorageTest, StoresKeepWhatWasSaved) {
    Stores stores(files);
    stores.open("settings").set("sounds", false).set("uid", "7").save();
    // Set but not saved, so the next run below must not see it.
    stores.open("settings").set("version", 3);
    files.setDiskFull(true);
    EXPECT_THROW(stores.open("settings").save(), Error);

    Stores nextRun(files);
    EXPECT_THAT(nextRun.open("settings").keys(), ElementsAre("sounds", "uid"));
    EXPECT_EQ(nextRun.open("settings").get("sounds"), false);
    EXPECT_EQ(nextRun.open("settings").get("uid"), "7");
    EXPECT_FALSE(nextRun.open("other").has("uid"));

    files.setDiskFull(false);
    // The failed save kept the change in memory, and a later save still writes it.
    stores.open("settings").save();
    EXPECT_EQ(Stores(files).open("settings").get("version"), 3);
}

TEST_F(StorageTest, TheEncryptedStoreHidesItsValuesAndSurvivesTampering) {
    Stores(files).encrypted().set("uid", "player-1").save();
    EXPECT_EQ(Stores(files).encrypted().get("uid"), "player-1");

    const File file = storage / ".stores/encrypted.bin";
    Bytes bytes = file.read();
    EXPECT_THAT(bytes, Not(HasSubstr("player-1")));
    // One flipped bit near the end is enough to make the store count as damaged. It then opens
    // empty with a log entry and can be filled and saved again.
    bytes[bytes.size() - 3] ^= 1;
    file.write(bytes);

    Stores stores(files);
    EXPECT_FALSE(stores.encrypted().has("uid"));
    EXPECT_TRUE(hasLogged("is damaged"));
    stores.encrypted().set("uid", "player-2").save();
    EXPECT_EQ(Stores(files).encrypted().get("uid"), "player-2");
}

TEST_F(StorageTest, EachEncryptedStoreHasAKeyOfItsOwn) {
    Stores(files).encrypted().set("uid", "player-1").save();
    Stores(files).encrypted("receipts").set("uid", "player-2").save();
    (storage / ".stores/encrypted.key").remove();

    Stores stores(files);
    // Losing one key costs only the values of its own store; "receipts" still opens with its key.
    EXPECT_FALSE(stores.encrypted().has("uid"));
    EXPECT_EQ(stores.encrypted("receipts").get("uid"), "player-2");
}

} // namespace
} // namespace solvenna
