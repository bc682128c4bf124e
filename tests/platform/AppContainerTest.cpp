#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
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
}  // namespace
