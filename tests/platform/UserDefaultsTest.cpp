#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"
#include "tests/support/AppHomeFixture.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kGroup = "group.tests.shared";

// The share extension's side: another process on the same app group, which answers through
// its exit status (0 when every check held).
int inOtherProcess(const std::function<bool()>& work) {
    pid_t child = ::fork();
    if (child == 0) ::_exit(work() ? 0 : 1);
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class UserDefaultsTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        AppContainer::setApplicationGroupIdentifiers({kGroup});
        SystemLog::setEchoToStandardError(false);
        SystemLog::clear();
    }
    void TearDown() override {
        NSUserDefaults::reloadAll();
        SystemLog::setEchoToStandardError(true);
        AppHomeFixture::TearDown();
    }
    static std::string suiteFile() {
        return *AppContainer::containerForApplicationGroup(kGroup) + "/Library/Preferences/" + kGroup +
               ".json";
    }
};
}  // namespace

TEST_F(UserDefaultsTest, TwoProcessesSharingASuiteSeeEachOthersValuesAndTheLastWriterWinsPerKey) {
    auto suite = NSUserDefaults::suite(kGroup);
    suite->setObject("mine", Value("app"));
    suite->setObject("both", Value("app"));
    EXPECT_FALSE(suite->objectForKey("k"));

    // The other process holds the suite as loaded here, then writes over one key and adds one.
    EXPECT_EQ(inOtherProcess([] {
                  auto other = NSUserDefaults::suite(kGroup);
                  other->setObject("k", Value("extension"));
                  other->setObject("both", Value("extension"));
                  return other->synchronize() && other->stringForKey("mine") == "app";
              }),
              0);
    EXPECT_TRUE(suite->synchronize());
    EXPECT_EQ(suite->stringForKey("k"), "extension");
    EXPECT_EQ(suite->stringForKey("both"), "extension");

    // A change here keeps the other process's keys in the file, and a plain read there sees it.
    suite->setObject("later", Value(2));
    suite->removeObjectForKey("mine");
    EXPECT_EQ(inOtherProcess([] {
                  auto other = NSUserDefaults::suite(kGroup);
                  return other->objectForKey("later") == Value(2) && !other->objectForKey("mine") &&
                         other->stringForKey("k") == "extension";
              }),
              0);

    // The file keeps its format: one JSON object of the values.
    auto text = FileSystem::readFile(suiteFile());
    ASSERT_TRUE(text);
    auto parsed = Value::parseJSON(*text);
    ASSERT_TRUE(parsed && parsed->isDictionary());
    EXPECT_EQ(parsed->asDictionary().size(), 3u);
    EXPECT_EQ(*parsed->find("k"), Value("extension"));
}

TEST_F(UserDefaultsTest, AFailedWriteIsLoggedKeptInMemoryAndWrittenLater) {
    // Running as root, permissions stop nothing: a file where the folder should be does.
    std::string folder = suiteFile().substr(0, suiteFile().rfind('/'));
    auto blockFolder = [&] {
        fs::remove_all(folder);
        fs::create_directories(fs::path(folder).parent_path());
        ASSERT_TRUE(FileSystem::writeAtomically(folder, "not a folder"));
    };
    blockFolder();
    auto suite = NSUserDefaults::suite(kGroup);
    EXPECT_FALSE(suite->setObject("k", Value("kept")));
    ASSERT_EQ(SystemLog::lines().size(), 1u);
    EXPECT_NE(SystemLog::lines()[0].find("NSUserDefaults: couldn't write " + suiteFile()), std::string::npos)
        << SystemLog::lines()[0];
    EXPECT_EQ(suite->stringForKey("k"), "kept");
    EXPECT_FALSE(suite->synchronize());
    EXPECT_EQ(SystemLog::lines().size(), 2u);

    // Once the folder can be written, synchronize writes what was kept.
    fs::remove(folder);
    EXPECT_TRUE(suite->synchronize());
    NSUserDefaults::reloadAll();
    EXPECT_EQ(NSUserDefaults::suite(kGroup)->stringForKey("k"), "kept");

    // And so does the next change.
    NSUserDefaults::reloadAll();
    blockFolder();
    EXPECT_FALSE(NSUserDefaults::suite(kGroup)->setObject("a", Value(1)));
    fs::remove(folder);
    EXPECT_TRUE(NSUserDefaults::suite(kGroup)->setObject("b", Value(2)));
    NSUserDefaults::reloadAll();
    EXPECT_EQ(NSUserDefaults::suite(kGroup)->objectForKey("a"), Value(1));
    EXPECT_EQ(NSUserDefaults::suite(kGroup)->objectForKey("b"), Value(2));
    EXPECT_EQ(SystemLog::lines().size(), 3u);
}
