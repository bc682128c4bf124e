#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/TestStep.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kGroup = "group.tests.shared";

// The variable that hands a peer step the home it shares with the test.
constexpr const char* kPeerHome = "TALLYVANE_USER_DEFAULTS_PEER_HOME";

// The share extension's side: another process on the same app group, running one of the peer
// steps below. It answers through its exit status: 0 when that step ran and every check held.
int inOtherProcess(const std::string& home, const std::string& step) {
    TestStep::Result result = TestStep::run("UserDefaultsPeer", step, {std::string(kPeerHome) + "=" + home});
    return result.ran ? result.status : -1;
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
    EXPECT_EQ(inOtherProcess(AppContainer::home(), "WritesOverOneKeyAndAddsOne"), 0);
    EXPECT_TRUE(suite->synchronize());
    EXPECT_EQ(suite->stringForKey("k"), "extension");
    EXPECT_EQ(suite->stringForKey("both"), "extension");

    // A change here keeps the other process's keys in the file, and a plain read there sees it.
    suite->setObject("later", Value(2));
    suite->removeObjectForKey("mine");
    EXPECT_EQ(inOtherProcess(AppContainer::home(), "SeesTheAppsChange"), 0);

    // The file keeps its format: one JSON object of the values.
    auto text = FileSystem::readFile(suiteFile());
    ASSERT_TRUE(text);
    auto parsed = Value::parseJSON(*text);
    ASSERT_TRUE(parsed && parsed->isDictionary());
    EXPECT_EQ(parsed->asDictionary().size(), 3u);
    EXPECT_EQ(*parsed->find("k"), Value("extension"));
}

// The other process's steps, run by inOtherProcess alone: the home comes from the test.
class UserDefaultsPeer : public ::testing::Test {
protected:
    void SetUp() override {
        const char* shared = ::getenv(kPeerHome);
        if (!shared) GTEST_SKIP() << "a step of another process's test";
        RunLoop::main().useVirtualClock();
        AppContainer::configure(shared);
        AppContainer::setApplicationGroupIdentifiers({kGroup});
    }
    void TearDown() override { RunLoop::main().runUntilIdle(); }
};

// It holds the suite as loaded there, then writes over one key and adds one.
TEST_F(UserDefaultsPeer, DISABLED_WritesOverOneKeyAndAddsOne) {
    auto other = NSUserDefaults::suite(kGroup);
    other->setObject("k", Value("extension"));
    other->setObject("both", Value("extension"));
    EXPECT_TRUE(other->synchronize());
    EXPECT_EQ(other->stringForKey("mine"), "app");
}

TEST_F(UserDefaultsPeer, DISABLED_SeesTheAppsChange) {
    auto other = NSUserDefaults::suite(kGroup);
    EXPECT_EQ(other->objectForKey("later"), Value(2));
    EXPECT_FALSE(other->objectForKey("mine"));
    EXPECT_EQ(other->stringForKey("k"), "extension");
}

TEST_F(UserDefaultsTest, AFailedWriteIsLoggedKeptInMemoryAndWrittenLater) {
    // Running as root, permissions stop nothing: a file where the folder should be does.
    std::string folder = suiteFile().substr(0, suiteFile().rfind('/'));
    auto blockFolder = [&] {
        fs::remove_all(folder);
        fs::create_directories(fs::path(folder).parent_path());
        ASSERT_TRUE(FileSystem::writeAtomically(folder, "not a folder"));
    };
    // The folder that cannot be read is said once, each write that fails every time.
    auto failedWrites = [] {
        auto lines = SystemLog::lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("NSUserDefaults: couldn't write " + suiteFile());
        });
    };
    blockFolder();
    auto suite = NSUserDefaults::suite(kGroup);
    EXPECT_FALSE(suite->setObject("k", Value("kept")));
    ASSERT_EQ(SystemLog::lines().size(), 2u);
    EXPECT_EQ(SystemLog::lines()[0].rfind("NSUserDefaults: couldn't read " + suiteFile(), 0), 0u)
        << SystemLog::lines()[0];
    EXPECT_EQ(failedWrites(), 1);
    EXPECT_EQ(suite->stringForKey("k"), "kept");
    EXPECT_FALSE(suite->synchronize());
    EXPECT_EQ(failedWrites(), 2);
    EXPECT_EQ(SystemLog::lines().size(), 3u);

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
    EXPECT_EQ(failedWrites(), 3);
}
