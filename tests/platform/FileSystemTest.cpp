#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FolderHandle.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/PowerCutFileSystem.h"
#include "tests/support/TestTemporaryFolder.h"

namespace fs = std::filesystem;

namespace {
// A folder, a file in it and a link to the folder, inside the test's own folder.
class FileSystemPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::canonical(TestTemporaryFolder::make("paths")).string();
        fs::create_directories(root + "/real/inner");
        FileSystem::writeAtomically(root + "/real/file", "x");
        fs::create_directory_symlink(root + "/real", root + "/link");
    }
    std::string root;
};

TEST_F(FileSystemPathTest, ResolvesLikeTheLibraryWhetherThePathExistsOrNot) {
    // Existing paths, a file yet to be made, and paths whose leading parts are missing or not
    // folders: each resolves to what the library's weak resolution gives.
    for (const std::string relative :
         {"real", "real/", "real/file", "link/file", "link/inner/..", "real/./inner/../file", "real//inner",
          "link/new-file", "real/missing/deeper", "link/missing/../file", "real/file/below", "real/file/",
          "link/.", "link/.."}) {
        std::string path = root + "/" + relative;
        std::error_code ec;
        std::string expected = fs::weakly_canonical(path, ec).string();
        EXPECT_EQ(FileSystem::resolvedPath(path), expected) << relative;
        // From a known folder's resolution: the same, or nothing where only the whole path can tell.
        auto below = FileSystem::resolvedPathBelow(path, root, root);
        if (below) {
            EXPECT_EQ(*below, expected) << relative;
        }
    }
}

TEST_F(FileSystemPathTest, BelowAKnownFolderOnlyLinksDotsAndNonFoldersNeedTheWholePath) {
    struct Case {
        std::string path, folder, resolvedFolder;
        std::optional<std::string> resolved;
    };
    const std::string real = root + "/real", link = root + "/link";
    const Case cases[] = {
        {real + "/file", real, real, real + "/file"},
        {real + "//inner", real, real, real + "/inner"},
        {real, real, real, real},
        {real + "/new-file", real, real, real + "/new-file"},
        {real + "/missing/deeper", real, real, real + "/missing/deeper"},
        {link + "/inner", link, real, real + "/inner"},   // the folder's own resolution is taken
        {root + "/link/file", root, root, std::nullopt},  // a link past the folder
        {real + "/inner/../file", real, real, std::nullopt},
        {real + "/./file", real, real, std::nullopt},
        {real + "/file/below", real, real, std::nullopt},
        {real + "/inner/", real, real, std::nullopt},
        {root + "/realm/file", real, real, std::nullopt},  // not below the folder as written
        {"real/file", real, real, std::nullopt},
        {real + "/file", "", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSystem::resolvedPathBelow(c.path, c.folder, c.resolvedFolder), c.resolved) << c.path;
}

TEST_F(FileSystemPathTest, InsideComparesWholeComponentsOfResolvedPaths) {
    EXPECT_TRUE(FileSystem::isInside(root + "/link/file", root + "/real"));
    EXPECT_TRUE(FileSystem::isInside(root + "/real/new-file", root + "/link"));
    EXPECT_TRUE(FileSystem::isInside(root + "/real", root + "/real/"));
    EXPECT_FALSE(FileSystem::isInside(root + "/real/../link-elsewhere", root + "/real"));
    EXPECT_FALSE(FileSystem::isInside(root + "/realm/file", root + "/real"));
}

TEST(FileSystemWithinTest, ComparesWholeComponentsWhateverTheSlashes) {
    struct Case {
        const char* path;
        const char* folder;
        bool within;
    };
    const Case cases[] = {
        {"/a/b/c", "/a/b", true},  {"/a/b", "/a/b", true}, {"/a/b/", "/a/b", true},   {"/a/b", "/a/b/", true},
        {"/a//b/c", "/a/b", true}, {"//a/b", "/a", true},  {"/a/b", "/", true},       {"/", "/", true},
        {"/a/bc", "/a/b", false},  {"/a", "/a/b", false},  {"/", "/a", false},        {"a/b", "/a", false},
        {"/a/b", "a", false},      {"a/b/c", "a/b", true}, {"/a/./b", "/a/b", false}, {"/a/b", "", true},
        {"", "/a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSystem::isWithin(c.path, c.folder), c.within) << c.path << " in " << c.folder;
}

TEST(FileSystemSyncFolderTest, SyncsAFolderAndRefusesWhatIsNone) {
    std::string root = TestTemporaryFolder::make("sync");
    FileSystem::writeAtomically(root + "/file", "x");
    EXPECT_TRUE(FileSystem::syncFolder(root));
    EXPECT_FALSE(FileSystem::syncFolder(root + "/file"));
    EXPECT_FALSE(FileSystem::syncFolder(root + "/missing"));
}

std::size_t openDescriptors() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// A save returns once renamed into place and is synced afterwards: a burst of saves, by path
// and inside an open folder, reads back at once; the background syncs the folder once for the
// burst (once more when the burst went on while it synced), by path and through the open folder
// alike; and once the syncs have run nothing they opened is left open.
TEST(FileSystemSyncFolderTest, SavesReadBackAtOnceAndABurstOfThemSyncsItsFolderOnceLeavingNothingOpen) {
    constexpr int kSaves = 50;
    std::string root = TestTemporaryFolder::make("synced-soon");
    // A save that answers it is on the disk first syncs what earlier work left waiting, which the
    // background then has no round of its own for.
    ASSERT_TRUE(
        FileSystem::writeAtomically(root + "/durable", "", nullptr, FileSystem::Durability::BeforeReturning));
    RunLoop::main().runUntilIdle();
    std::size_t before = openDescriptors();
    int folderSyncs = 0;
    {
        PowerCutFileSystem disk;
        disk.setOtherThreads(PowerCutFileSystem::OtherThreads::Held);
        auto folder = FolderHandle::open(root);
        ASSERT_TRUE(folder);
        for (int i = 0; i < kSaves; ++i) {
            std::string text = "save " + std::to_string(i);
            ASSERT_TRUE(FileSystem::writeAtomically(root + "/by-path", text));
            ASSERT_TRUE(FileSystem::writeAtomically(folder->descriptor(), "in-folder", text));
            ASSERT_TRUE(FileSystem::writeAtomically(root + "/durable", text, nullptr,
                                                    FileSystem::Durability::BeforeReturning));
            EXPECT_EQ(FileSystem::readFile(root + "/by-path"), text);
            EXPECT_EQ(FileSystem::readFile(root + "/in-folder"), text);
            EXPECT_EQ(FileSystem::readFile(root + "/durable"), text);
        }
        disk.setOtherThreads(PowerCutFileSystem::OtherThreads::Admitted);
        folder.reset();
        RunLoop::main().runUntilIdle();
        folderSyncs = disk.syncs(root);
    }
    // Each durable save's own, and at most two for each way of saving in the background.
    EXPECT_GE(folderSyncs, kSaves + 2);
    EXPECT_LE(folderSyncs, kSaves + 4);
    EXPECT_EQ(openDescriptors(), before);
}
// The power gone right after the rename, before any sync that follows it: a save whose data
// waits for the background comes back empty, as its data never reached the disk, while one whose
// data was synced first comes back with its old content, the rename lost.
TEST(FileSystemPowerCutTest, ACutAfterTheRenameEmptiesOnlyASaveWhoseDataWaited) {
    std::string path = TestTemporaryFolder::make("power-cut") + "/file";
    struct Case {
        FileSystem::Durability durability;
        int rename;  // the rename's call: after the temporary file's open, write and sync
        std::string afterCut;
    };
    for (const Case& c : {Case{FileSystem::Durability::SyncedSoon, 3, ""},
                          Case{FileSystem::Durability::DataBeforeRename, 4, "old"}}) {
        ASSERT_TRUE(FileSystem::writeAtomically(path, "old"));
        RunLoop::main().runUntilIdle();
        {
            PowerCutFileSystem disk;
            disk.cutAfter(c.rename);
            EXPECT_TRUE(FileSystem::writeAtomically(path, "new", nullptr, c.durability));
            EXPECT_TRUE(disk.wasCut());
            RunLoop::main().runUntilIdle();
        }
        EXPECT_EQ(FileSystem::readFile(path), c.afterCut) << static_cast<int>(c.durability);
    }
}

// Until its folder is synced, a disk may keep any of the names changed in it and lose the others,
// a later rename kept and an earlier one lost: the double's cut keeps the subset it is given (by
// the order the names were first changed in, a rename's two names as one), and brings back a
// file whose removal it loses.
TEST(FileSystemPowerCutTest, ACutKeepsTheSubsetOfTheFoldersChangedNamesItIsGiven) {
    std::string root = TestTemporaryFolder::make("power-cut-subsets");
    auto state = [&root] {
        std::string text;
        for (const char* name : {"earlier", "later", "removed", "moved", "arrived"})
            text += std::string(name) + "=" + FileSystem::readFile(root + "/" + name).value_or("-") + " ";
        return text;
    };
    struct Case {
        std::vector<bool> kept;  // earlier, later, removed, the move
        std::string afterCut;
    };
    const Case cases[] = {
        {{true, true, true, true}, "earlier=new later=new removed=- moved=- arrived=here "},
        {{false, true, false, true}, "earlier=old later=new removed=here moved=- arrived=here "},
        {{true, false, true, false}, "earlier=new later=old removed=- moved=here arrived=- "},
        {{false, false, false, false}, "earlier=old later=old removed=here moved=here arrived=- "},
    };
    for (const Case& c : cases) {
        fs::remove_all(root + "/arrived");
        for (const char* name : {"earlier", "later"})
            ASSERT_TRUE(FileSystem::writeAtomically(root + "/" + name, "old"));
        for (const char* name : {"removed", "moved"})
            ASSERT_TRUE(FileSystem::writeAtomically(root + "/" + name, "here"));
        RunLoop::main().runUntilIdle();
        {
            PowerCutFileSystem disk;
            disk.setOtherThreads(PowerCutFileSystem::OtherThreads::Held);  // no folder synced
            ASSERT_TRUE(FileSystem::writeAtomically(root + "/earlier", "new"));
            ASSERT_TRUE(FileSystem::writeAtomically(root + "/later", "new"));
            ASSERT_TRUE(FileSystem::removeItem(root + "/removed"));
            ASSERT_TRUE(FileSystem::moveItem(root + "/moved", root + "/arrived"));
            disk.keepAtCut(c.kept);
            disk.cutNow();
            EXPECT_EQ(disk.keptAtCut(), c.kept);
            RunLoop::main().runUntilIdle();
        }
        EXPECT_EQ(state(), c.afterCut);
    }
}
}  // namespace
