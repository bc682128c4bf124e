// What a person cannot make again, saved against a disk that fails a call or loses its power
// after any call: the scripts' data file and saved state, a receipt photo, a download, the app's
// and the app group's user defaults and the keychain each come back with their old content or
// their new, never emptied or torn, also when the save makes the folders it is saved in (the
// share, the extension's, is in the share extension's tests). Here, as the photos' writer is.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/elements/UIImageTools.h"
#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOFileOperations.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/security/Keychain.h"
#include "tests/support/LocalHTTPServer.h"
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

    using Store = std::function<NSUserDefaults&()>;

    static NSUserDefaults& standard() { return NSUserDefaults::standardUserDefaults(); }
    static NSUserDefaults& group() { return *NSUserDefaults::suite(kGroup); }
    static std::string preferencesFolder() { return AppContainer::libraryDirectory() + "/Preferences"; }
    static std::string groupContainer() { return AppContainer::applicationGroupsDirectory() + "/" + kGroup; }

    static std::string describe(const std::string& draft, const std::string& kept) {
        return "draft=" + draft + " kept=" + kept;
    }

    static std::function<std::string()> reader(const Store& store) {
        return [store] {
            NSUserDefaults::reloadAll();
            return describe(store().stringForKey("draft"), store().stringForKey("kept"));
        };
    }

    // The group's defaults file as the next start finds it: read through the suite, the
    // container would be made again before the save could make it.
    static std::string groupDefaultsOnDisk() {
        std::string path = groupContainer() + "/Library/Preferences/" + kGroup + ".json";
        auto values = Value::parseJSON(FileSystem::readFile(path).value_or("{}"));
        auto text = [&values](const char* key) {
            const Value* value = values ? values->find(key) : nullptr;
            return value ? value->asString() : std::string();
        };
        return describe(text("draft"), text("kept"));
    }

    // The photos in the documents folder, with their content: none before the save, its one after.
    static std::string photosOnDisk() {
        std::string photos;
        for (const auto& entry :
             std::filesystem::directory_iterator(DAVOFileOperations::documentsDirectory())) {
            if (entry.path().extension() != ".jpg") continue;
            photos += (photos.empty() ? "photo: " : ", photo: ") +
                      FileSystem::readFile(entry.path().string()).value_or("<unreadable>");
        }
        return photos.empty() ? "no photo" : photos;
    }

    static void removePhotos() {
        for (const auto& entry :
             std::filesystem::directory_iterator(DAVOFileOperations::documentsDirectory())) {
            if (entry.path().extension() == ".jpg") std::filesystem::remove(entry.path());
        }
    }

    // Two keys, one the save changes and one it keeps: a file emptied or torn loses both.
    static PowerCutFileSystem::Save defaults(const std::string& name, const Store& store,
                                             bool answersOnDisk) {
        return {name,
                [store] {
                    NSUserDefaults::reloadAll();
                    store().setObject("kept", Value("yes"));
                    store().setObject("draft", Value("old"));
                },
                [store] { return store().setObject("draft", Value("new")); },
                reader(store),
                describe("old", "yes"),
                describe("new", "yes"),
                {},
                answersOnDisk};
    }

    // The first key saved, into a folder that the save makes (with the folders below it) and
    // that a cut may take with it.
    static PowerCutFileSystem::Save firstDefaults(const std::string& name, const Store& store,
                                                  const std::string& madeFolder,
                                                  const std::function<std::string()>& read,
                                                  bool answersOnDisk) {
        return {name,
                [madeFolder] {
                    NSUserDefaults::reloadAll();
                    std::filesystem::remove_all(madeFolder);
                },
                [store] { return store().setObject("draft", Value("new")); },
                read,
                describe("", ""),
                describe("new", ""),
                {},
                answersOnDisk};
    }
};

TEST_F(SavesSurvivePowerCutTest, EachSaveLeavesItsOldContentOrItsNew) {
    LocalHTTPServer server;
    server.reply("/statement", {200, "new statement"});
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
        // A new file of its own in the documents folder.
        {"the receipt photo",
         [] { removePhotos(); },
         [] { return UIImageTools::saveJPGDataToPhotosDirectory("receipt's JPEG").has_value(); },
         photosOnDisk,
         "no photo",
         "photo: receipt's JPEG",
         {}},
        // Written from the downloads' own queue, over the last one.
        {"the download",
         [this] { writeDocument("statement.pdf", "old statement"); },
         [this, &server] {
             eval("var landed = null");
             script("davoCall('davoDownload', '" + server.url("/statement") +
                    "', function (path) { landed = path; }, 'statement.pdf')");
             RunLoop::main().runUntilIdle();
             return script("landed") == documentPath("statement.pdf");
         },
         [this] { return FileSystem::readFile(documentPath("statement.pdf")).value_or("<none>"); },
         "old statement",
         "new statement",
         {}},
        defaults("the app's defaults", standard, false),
        // Another process takes them as soon as this one has ended.
        defaults("the app group's defaults", group, true),
        firstDefaults("the app's first defaults", standard, preferencesFolder(), reader(standard), false),
        firstDefaults("the app group's first defaults", group, groupContainer(), groupDefaultsOnDisk, true),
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
        // Its folder, its key and its items all new.
        {"the keychain's first item",
         [] { std::filesystem::remove_all(AppContainer::libraryDirectory() + "/Keychain"); },
         [] { return Keychain::setPassword("new-secret", "svc", "jane"); },
         readPassword,
         "<none>",
         "new-secret",
         {},
         true},
    };
    for (const auto& save : saves) PowerCutFileSystem::expectOldOrNewAfterEveryFault(save);
}

// A save whose new folder could not be synced into the folder that holds it has failed; the next
// save syncs it, so once that one has answered (and, where folders sync in the background, the
// background is done) a cut keeps what it saved.
TEST_F(SavesSurvivePowerCutTest, TheNextSaveSyncsTheNewFolderThatAFailedSaveLeftUnsynced) {
    struct Case {
        std::string name;
        Store store;
        std::string madeFolder;
        std::function<std::string()> read;
        bool answersOnDisk;
    };
    const Case cases[] = {
        {"the app's defaults", standard, preferencesFolder(), reader(standard), false},
        {"the app group's defaults", group, groupContainer(), groupDefaultsOnDisk, true},
    };
    for (const Case& c : cases) {
        NSUserDefaults::reloadAll();
        std::filesystem::remove_all(c.madeFolder);
        RunLoop::main().runUntilIdle();
        {
            PowerCutFileSystem disk;
            disk.setOtherThreads(PowerCutFileSystem::OtherThreads::Failed);
            disk.failCall(PowerCutFileSystem::Call::Sync, 1, EIO);
            EXPECT_FALSE(c.store().setObject("draft", Value("first"))) << c.name;
            RunLoop::main().runUntilIdle();
            disk.setOtherThreads(c.answersOnDisk ? PowerCutFileSystem::OtherThreads::Failed
                                                 : PowerCutFileSystem::OtherThreads::Admitted);
            EXPECT_TRUE(c.store().setObject("draft", Value("new"))) << c.name;
            if (!c.answersOnDisk) RunLoop::main().runUntilIdle();
            disk.cutNow();
            RunLoop::main().runUntilIdle();
        }
        EXPECT_EQ(c.read(), describe("new", "")) << c.name;
    }
}
}  // namespace
