// A share against a disk that fails a call or loses its power after any call: the app group's
// shared folder holds the last share the app read or the new one, whole, and the record that
// tells the app of a share is never on the disk before the share it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUserDefaults.h"
#include "share-extension/ShareViewController.h"
#include "tests/share-extension/ShareExtensionFixture.h"
#include "tests/support/PowerCutFileSystem.h"

namespace fs = std::filesystem;

namespace {
class ShareSurvivesPowerCutTest : public ShareExtensionFixture {
protected:
    // The shared files and their contents, the record and a key the share does not touch.
    std::string state() {
        std::string text;
        for (const std::string& name : sharedFileNames())
            text += name + "=" + sharedFile(name).value_or("?") + " ";
        NSUserDefaults::reloadAll();
        auto defaults = NSUserDefaults::suite(kGroup);
        return text + "| record=" + recordedFolder().value_or("none") +
               " kept=" + defaults->stringForKey("kept");
    }
};

TEST_F(ShareSurvivesPowerCutTest, TheSharedFolderHoldsOneWholeShareAndIsRecordedOnlyOnceInPlace) {
    std::string container = fs::path(sharedFolder()).parent_path().string();
    // Each of its own name, whichever loads first.
    std::string files = "report.pdf=%PDF-1.4 text_to_read.txt=A note ";
    std::string pdf = source("report.pdf", "%PDF-1.4");
    PowerCutFileSystem::Save share{
        "a share",
        // The last share, which the app has read: its files stay, its record is gone.
        [&] {
            fs::remove_all(container);
            NSUserDefaults::reloadAll();
            fs::create_directories(sharedFolder());
            FileSystem::writeAtomically(sharedFolder() + "/old.txt", "the last share");
            NSUserDefaults::suite(kGroup)->setObject("kept", Value("yes"));
        },
        [&] {
            ShareExtensionFixture::share(R"({"items": [{"attachments": [
                {"types": ["public.plain-text"], "load": {"text": "A note"}},
                {"types": ["com.adobe.pdf"], "load": {"fileURL": ")" +
                                         pdf + R"("}}]}]})");
            return !controller->shareFailed();
        },
        [&] { return state(); },
        "old.txt=the last share | record=none kept=yes",
        files + "| record=" + sharedFolder() + " kept=yes",
        // In place, the power gone before it was recorded: the app is not told of it.
        {files + "| record=none kept=yes"},
        // The extension ends once it has answered, and the app reads the share.
        true};
    PowerCutFileSystem::expectOldOrNewAfterEveryFault(share);
}
}  // namespace
