// What a person cannot make again, saved against a disk that fails a call or loses its power
// after any call: the scripts' data file and saved state, the app's and the app group's user
// defaults and the keychain each come back with their old content or their new, never emptied or
// torn (the share, the extension's, is in the share extension's tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runtime/DAVOFileCache.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/SystemLog.h"
#include "platform/security/Keychain.h"
#include "tests/support/PowerCutFileSystem.h"
#include "tests/support/ScriptFixture.h"

namespace {
constexpr const char* kGroup = "group.tests.powercut";

class SavesSurvivePowerCutTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        AppContainer::setApplicationGroupIdentifiers({kGroup});
        // Every failed save logs why; hundreds of them say nothing here.
        SystemLog::setEchoToStandardError(false);
        loadRuntime();
    }
    void TearDown() override {
        DAVOFileCache::sharedCache().reset();
        NSUserDefaults::reloadAll();
        SystemLog::setEchoToStandardError(true);
        ScriptFixture::TearDown();
    }

    std::string script(const std::string& expression) { return evalString("String(" + expression + ")"); }

    // Two keys, one the save changes and one it keeps: a file emptied or torn loses both.
    static PowerCutFileSystem::Save defaults(const std::string& name,
                                             const std::function<NSUserDefaults&()>& store,
                                             bool answersOnDisk) {
        auto read = [store] {
            NSUserDefaults::reloadAll();
            return "draft=" + store().stringForKey("draft") + " kept=" + store().stringForKey("kept");
        };
        return {name,
                [store] {
                    NSUserDefaults::reloadAll();
                    store().setObject("kept", Value("yes"));
                    store().setObject("draft", Value("old"));
                },
                [store] { return store().setObject("draft", Value("new")); },
                read,
                "draft=old kept=yes",
                "draft=new kept=yes",
                {},
                answersOnDisk};
    }
};

TEST_F(SavesSurvivePowerCutTest, EachSaveLeavesItsOldContentOrItsNew) {
    auto readPassword = [] {
        KeychainStatus status = KeychainStatus::Success;
        auto password = Keychain::passwordForService("svc", "jane", &status);
        return password ? *password : status == KeychainStatus::Failure ? "<unreadable>" : "<none>";
    };
    const std::vector<PowerCutFileSystem::Save> saves = {
        {"the data file",
         [this] { writeDocument("notes.json", "[\"old note\"]"); },
         [this] { return script("davoCall('davoWriteFile', 'notes.json', '[\"new note\"]')") == "true"; },
         [this] { return script("davoCall('davoReadFile', 'notes.json')"); },
         "[\"old note\"]",
         "[\"new note\"]",
         {}},
        // Held in memory until the app leaves the front, then flushed; a flush that failed keeps
        // the state for the next one.
        {"the saved state",
         [this] {
             DAVOFileCache::sharedCache().reset();
             writeDocument("savedState.json", "{\"step\":1}");
         },
         [this] {
             script("davoCall('davoWriteFile', 'savedState.json', '{\"step\":2}')");
             DAVOFileCache::sharedCache().flushCache();
             return DAVOFileCache::sharedCache().keysToFlush().empty();
         },
         [this] {
             DAVOFileCache::sharedCache().reset();
             return script("davoCall('davoReadFile', 'savedState.json')");
         },
         "{\"step\":1}",
         "{\"step\":2}",
         {}},
        defaults(
            "the app's defaults", []() -> NSUserDefaults& { return NSUserDefaults::standardUserDefaults(); },
            false),
        // Another process takes them as soon as this one has ended.
        defaults(
            "the app group's defaults", []() -> NSUserDefaults& { return *NSUserDefaults::suite(kGroup); },
            true),
        {"the keychain",
         [] {
             Keychain::setPassword("kept-secret", "svc", "ann");
             Keychain::setPassword("old-secret", "svc", "jane");
         },
         [] { return Keychain::setPassword("new-secret", "svc", "jane"); },
         [readPassword] {
             return readPassword() + " " + Keychain::passwordForService("svc", "ann").value_or("<none>");
         },
         "old-secret kept-secret",
         "new-secret kept-secret",
         {},
         true},
    };
    for (const auto& save : saves) PowerCutFileSystem::expectOldOrNewAfterEveryFault(save);
}
}  // namespace
