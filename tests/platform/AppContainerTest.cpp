#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/PowerCutFileSystem.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
TEST(AppContainerTest, AFirstStartMakesEveryFolderUnderAHomeWhoseParentsAreMissing) {
    std::string home = TestTemporaryFolder::make("container") + "/not/yet/home";
    AppContainer::configure(home);
    RunLoop::main().runUntilIdle();  // the new folders are synced in the background
    for (const std::string& folder : {AppContainer::documentsDirectory(), AppContainer::libraryDirectory(),
                                      AppContainer::cachesDirectory(), AppContainer::temporaryDirectory(),
                                      AppContainer::applicationGroupsDirectory()}) {
        EXPECT_TRUE(FileSystem::isDirectory(folder)) << folder;
        EXPECT_EQ(folder.rfind(AppContainer::home(), 0), 0u) << folder;
    }
    // A later start finds them all and keeps what they hold.
    FileSystem::writeAtomically(AppContainer::documentsDirectory() + "/kept", "x");
    AppContainer::configure(home);
    EXPECT_EQ(FileSystem::readFile(AppContainer::documentsDirectory() + "/kept"), "x");
}

TEST(AppContainerTest, AHomeThatLostOneOfItsFoldersIsStillClearedOfInterruptedSaves) {
    std::string home = TestTemporaryFolder::make("container") + "/home";
    AppContainer::configure(home);
    RunLoop::main().runUntilIdle();
    // A save by a writer that is gone (no process has this number), and a home whose temporary
    // folder was removed since.
    std::string abandoned = AppContainer::documentsDirectory() + "/.state.json.tmp999999999.1";
    ASSERT_TRUE(FileSystem::appendToFile(abandoned, "half"));
    std::filesystem::remove_all(AppContainer::temporaryDirectory());
    AppContainer::configure(home);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(FileSystem::isDirectory(AppContainer::temporaryDirectory()));
    EXPECT_FALSE(std::filesystem::exists(abandoned));
}

// On a first start every folder on the way to the group's defaults is new, from the home's own
// entry down to the defaults' folder: a save that answers it is on the disk has them all there,
// whatever the background queue has not yet done.
TEST(AppContainerTest, AFirstStartsFoldersAreOnTheDiskOnceTheGroupsDefaultsSaveHasAnswered) {
    const std::string group = "group.tests.first";
    std::string home = TestTemporaryFolder::make("container") + "/not/yet/home";
    {
        PowerCutFileSystem disk;
        disk.setOtherThreads(PowerCutFileSystem::OtherThreads::Failed);
        AppContainer::configure(home);
        AppContainer::setApplicationGroupIdentifiers({group});
        NSUserDefaults::reloadAll();
        EXPECT_TRUE(NSUserDefaults::suite(group)->setObject("key", Value("saved")));
        disk.cutNow();
        RunLoop::main().runUntilIdle();
    }
    NSUserDefaults::reloadAll();
    auto saved =
        FileSystem::readFile(home + "/AppGroups/" + group + "/Library/Preferences/" + group + ".json");
    EXPECT_NE(saved.value_or("").find("saved"), std::string::npos) << saved.value_or("no file");
}
}  // namespace
