// A share against a disk that fails a call or loses its power after any call: the app group's
// shared folder holds the last share or the new one, whole, the record that tells the app of a
// share is never on the disk before the share it names, and a share that fails over one the app
// has not read yet leaves that one recorded; also when the share makes the group's container.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
    std::string container() const { return fs::path(sharedFolder()).parent_path().string(); }

    // The shared files and their contents, the record and a key the share does not touch, as the
    // next start finds them: the defaults are read from their file, as a read through the suite
    // would make the container again.
    std::string state() {
        std::string text;
        for (const std::string& name : sharedFileNames())
            text += name + "=" + sharedFile(name).value_or("?") + " ";
        std::string path = container() + "/Library/Preferences/" + kGroup + ".json";
        auto values = Value::parseJSON(FileSystem::readFile(path).value_or("{}"));
        auto key = [&values](const char* name) -> std::optional<std::string> {
            const Value* value = values ? values->find(name) : nullptr;
            if (!value) return std::nullopt;
            return value->asString();
        };
        return text + "| record=" + key("ShareFile").value_or("none") + " kept=" + key("kept").value_or("");
    }
};

TEST_F(ShareSurvivesPowerCutTest, TheSharedFolderHoldsOneWholeShareAndIsRecordedOnlyOnceInPlace) {
    // Each of its own name, whichever loads first.
    std::string files = "report.pdf=%PDF-1.4 text_to_read.txt=A note ";
    std::string pdf = source("report.pdf", "%PDF-1.4");
    auto share = [&] {
        ShareExtensionFixture::share(R"({"items": [{"attachments": [
            {"types": ["public.plain-text"], "load": {"text": "A note"}},
            {"types": ["com.adobe.pdf"], "load": {"fileURL": ")" +
                                     pdf + R"("}}]}]})");
        return !controller->shareFailed();
    };
    auto state = [this] { return this->state(); };
    // A fresh container, holding the last share's file and a key of its own, with the share's
    // record when the app has not read it yet.
    auto lastShare = [this](const std::string& text, bool unread) {
        return [this, text, unread] {
            fs::remove_all(container());
            NSUserDefaults::reloadAll();
            fs::create_directories(sharedFolder());
            FileSystem::writeAtomically(sharedFolder() + "/old.txt", text);
            auto defaults = NSUserDefaults::suite(kGroup);
            defaults->setObject("kept", Value("yes"));
            if (unread) defaults->setObject("ShareFile", Value(sharedFolder()));
        };
    };
    const std::vector<PowerCutFileSystem::Save> shares = {
        // The last share, which the app has read: its files stay, its record is gone.
        {"a share",
         lastShare("the last share", false),
         share,
         state,
         "old.txt=the last share | record=none kept=yes",
         files + "| record=" + sharedFolder() + " kept=yes",
         // In place, the power gone before it was recorded: the app is not told of it.
         {files + "| record=none kept=yes"},
         // The extension ends once it has answered, and the app reads the share.
         true},
        // A share that fails leaves the one the app has not read yet, and its record.
        {"a share over an unread one",
         lastShare("the unread share", true),
         share,
         state,
         "old.txt=the unread share | record=" + sharedFolder() + " kept=yes",
         files + "| record=" + sharedFolder() + " kept=yes",
         {},
         true},
        // Into a container that the share makes, with its shared folder and its defaults.
        {"the first share",
         [&] {
             fs::remove_all(container());
             NSUserDefaults::reloadAll();
         },
         share,
         state,
         "| record=none kept=",
         files + "| record=" + sharedFolder() + " kept=",
         {files + "| record=none kept="},
         true},
    };
    for (const auto& save : shares) PowerCutFileSystem::expectOldOrNewAfterEveryFault(save);
}
}  // namespace
