// A share played in-process through the extension's controller: the files it leaves in the app
// group's folder, the hand-off key, the lines it prints and how it ends the request.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSExtensionContext.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIImage.h"
#include "share-extension/ShareViewController.h"
#include "tests/share-extension/ShareExtensionFixture.h"
#include "tests/support/LocalHTTPServer.h"

namespace fs = std::filesystem;

namespace {
using Lines = std::vector<std::string>;
using Outcome = NSExtensionContext::Outcome;

class ShareViewControllerTest : public ShareExtensionFixture {
protected:
    // The list grows over the shares of one test until the application is reset, so tests compare
    // its size or reset it between shares.
    const std::vector<std::string>& opened() const { return UIApplication::sharedApplication().openedURLs(); }

    // One item holding these attachments.
    static std::string items(const std::string& attachments) {
        return R"({"items": [{"attachments": [)" + attachments + "]}]}";
    }
};

// Running as root, permissions stop nothing: an immutable file cannot be removed. False when
// the file system or the process cannot set the flag.
bool setImmutable(const std::string& path, bool immutable) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    // The present flags are read first and one bit is changed in them, because the second call
    // sets the whole word.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    // If the flags could not be read, nothing is set: the word would hold zero instead of the
    // file's own flags.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}
}  // namespace

// Follows one share of three kinds of attachment from the old folder to the opened app: the old
// file must be gone, the new files complete, the key set, the URL opened once and the request
// completed.
TEST_F(ShareViewControllerTest, AShareReplacesTheFolderRecordsItAndOpensTheApp) {
    fs::create_directories(sharedFolder());
    FileSystem::writeAtomically(sharedFolder() + "/old.bin", "old");
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 8 characters and 3 more bytes make 11. The stored copy must hold them all.
    std::string pdf = source("report.pdf", std::string("%PDF-1.4\0\x01\x02", 11));
    // Width and height differ, so an exchange of the two would be noticed.
    sourceImage("photo.png", 7, 5);

    Lines lines = share(R"({"items": [{"text": "From Notes", "attachments": [
        {"types": ["public.plain-text"], "load": {"text": "hello"}},
        {"types": ["public.file-url"], "load": {"fileURL": "report.pdf"}},
        {"types": ["public.png"], "load": {"image": "photo.png"}}]}]})");

    EXPECT_EQ(sharedFileNames(),
              (std::vector<std::string>{"report.pdf", "shared_image.png", "text_to_read.txt"}));
    EXPECT_EQ(sharedFile("text_to_read.txt"), "hello");
    EXPECT_EQ(sharedFile("report.pdf"), FileSystem::readFile(pdf));
    auto image = UIImage::imageWithContentsOfFile(sharedFolder() + "/shared_image.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, 7);
    EXPECT_EQ(image->size().height, 5);
    for (const char* name : {"text_to_read.txt", "report.pdf", "shared_image.png"}) {
        // The text, the copied file and the picture are all expected to be written with the same
        // options.
        EXPECT_EQ(FileSystem::lastWriteOptions(sharedFolder() + "/" + name), 0x20000000ul) << name;
    }
    EXPECT_EQ(recordedFolder(), sharedFolder());
    EXPECT_EQ(opened(), (std::vector<std::string>{"newtallyvane://share"}));
    EXPECT_EQ(context->outcome(), Outcome::Completed);
    EXPECT_EQ(count(lines, "File saved successfully."), 1);

    // The lines before the attachments are loaded, in order.
    ASSERT_GE(lines.size(), 4u);
    // These lines are printed before any attachment is loaded, so their places are fixed and can
    // be compared by index.
    EXPECT_EQ(
        lines[0],
        "ShareViewController.viewDidAppear content: <NSExtensionItem> - attributedContentText: From Notes"
        " - attachments: ({public.plain-text}, {public.file-url}, {public.png})");
    EXPECT_EQ(lines[1], "Processing extensions items");
    EXPECT_EQ(lines[2],
              "Group URL: file://" + AppContainer::applicationGroupsDirectory() + "/" + kGroup + "/");
    EXPECT_EQ(lines[3], "Number of attachments: 3");
    // The attachments may finish in any order, so these lines are looked for anywhere. The type
    // that is printed is the one asked for, not the one offered: the file URL is loaded as
    // public.url and the PNG as public.data.
    for (const char* line : {"Attempting to load item with typeIdentifier: public.plain-text",
                             "Data type: NSString", "Received String data: hello",
                             "Saving file: text_to_read.txt", "File saved successfully: text_to_read.txt",
                             "Attempting to load item with typeIdentifier: public.url", "Received NSURL data",
                             "Attempting to load item with typeIdentifier: public.data",
                             "Received UIImage data", "File saved successfully: shared_image.png"}) {
        EXPECT_TRUE(holds(lines, line)) << line;
    }
    // The outcome is printed after the last attachment, whichever that is.
    EXPECT_EQ(lines.back(), "File saved successfully.");
}

// Each case offers one type and delivers one kind of data. The type decides whether and how the
// attachment is loaded, and the data that arrives decides what is stored: a PDF type that delivers
// text ends as text_to_read.txt, while a PNG type that delivers a file URL keeps the file's name.
TEST_F(ShareViewControllerTest, TheOfferedTypesDecideWhatIsLoadedAndStored) {
    source("doc.pdf", "PDF");
    sourceImage("pic.png", 2, 2);
    struct Case {
        const char* attachment;
        std::vector<std::string> files;  // what the folder then holds
        std::vector<std::string> present, absent;
        bool recorded;
    };
    // The link in the first case ends in "b.pdf" but is still kept as text under the text name.
    // The folder type in the last case is refused before any load, although its URL names a file
    // that exists.
    const Case cases[] = {
        // A web link: its text, without the saving lines.
        {R"({"types": ["public.url"], "load": {"url": "https://ex.test/a/b.pdf"}})",
         {"text_to_read.txt"},
         {"Attempting to load item with typeIdentifier: public.url"},
         {"Saving file: text_to_read.txt", "Data type: NSURL"},
         true},
        {R"({"types": ["public.file-url"], "load": {"fileURL": "doc.pdf"}})",
         {"doc.pdf"},
         {"Saving file: doc.pdf", "File saved successfully: doc.pdf"},
         {},
         true},
        // An image file type is loaded as data; what arrives decides.
        {R"({"types": ["public.png"], "load": {"image": "pic.png"}})",
         {"shared_image.png"},
         {"Attempting to load item with typeIdentifier: public.data", "Data type: UIImage"},
         {},
         true},
        {R"({"types": ["public.png"], "load": {"fileURL": "pic.png"}})",
         {"pic.png"},
         {"Saving file: pic.png"},
         {},
         true},
        {R"({"types": ["public.png"], "load": {"data": "raw"}})",
         {},
         {"Data type: NSData", "Received data of unhandled type.", "Sharing error: CouldNotLoad"},
         {},
         false},
        {R"({"types": ["com.adobe.pdf"], "load": {"text": "the text"}})",
         {"text_to_read.txt"},
         {"Attempting to load item with typeIdentifier: com.adobe.pdf"},
         {},
         true},
        {R"({"types": ["public.folder"], "load": {"fileURL": "doc.pdf"}})",
         {},
         {"No supported type identifier found", "Sharing error: CouldNotLoad"},
         {"Attempting to load item with typeIdentifier: public.url"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        // Each case on an empty container: a failed share leaves what was there.
        fs::remove_all(sharedFolder());
        // The key is removed too, or a failing case would find the one left by the case before it
        // and count as recorded.
        NSUserDefaults::suite(kGroup)->removeObjectForKey("ShareFile");
        Lines lines = share(items(c.attachment));
        EXPECT_EQ(sharedFileNames(), c.files);
        for (const auto& line : c.present) EXPECT_TRUE(holds(lines, line)) << line;
        for (const auto& line : c.absent) EXPECT_FALSE(holds(lines, line)) << line;
        EXPECT_EQ(recordedFolder().has_value(), c.recorded);
        // A case that tried to load something but stored nothing must not be recorded.
        EXPECT_FALSE(anyStartsWith(lines, "Attempting") && c.files.empty() && c.recorded);
    }
    // The table compares names alone, so the web link is shared once more to check the stored
    // text.
    share(items(R"({"types": ["public.url"], "load": {"url": "https://ex.test/a/b.pdf"}})"));
    EXPECT_EQ(sharedFile("text_to_read.txt"), "https://ex.test/a/b.pdf");
}

TEST_F(ShareViewControllerTest, AFailedAttachmentKeepsTheKeyBackButStillOpensTheApp) {
    Lines lines = share(items(R"({"types": ["public.data"], "load": {"error": "gone"}})"));
    EXPECT_TRUE(holds(lines, "Error loading item: Error Domain=NSItemProviderErrorDomain Code=-1 \"gone\""));
    EXPECT_TRUE(holds(lines, "Sharing error: CouldNotLoad"));

    // An attachment without a "load" delivers neither data nor an error, which has a line of its
    // own.
    lines = share(items(R"({"types": ["public.plain-text"]})"));
    EXPECT_TRUE(holds(lines, "Data is nil for typeIdentifier: public.plain-text"));

    // The root folder's URL is kept as its text.
    lines = share(items(R"({"types": ["public.file-url"], "load": {"fileURL": "/"}})"));
    // The root has no last component that could name a file.
    EXPECT_EQ(sharedFile("text_to_read.txt"), "file:///");
    EXPECT_EQ(recordedFolder(), sharedFolder());

    // One of three fails: the two others are written, then go with the failed share; the
    // earlier share, which the app has not read yet, stays as it was with its key; the app still
    // opens.
    ASSERT_EQ(recordedFolder(), sharedFolder());
    // The reset forgets the URLs opened so far, which makes the counts below start from zero. The
    // scheme is set again after it.
    UIApplication::sharedApplication().reset();
    UIApplication::sharedApplication().setOpenableURLSchemes({"newtallyvane"});
    source("a.txt", "a");
    lines = share(items(R"({"types": ["public.plain-text"], "load": {"text": "t"}},
                           {"types": ["public.file-url"], "load": {"fileURL": "missing.bin"}},
                           {"types": ["public.file-url"], "load": {"fileURL": "a.txt"}})"));
    // Both good files report success although the share fails in the end: these lines speak of
    // single files, not of the share.
    EXPECT_TRUE(holds(lines, "File saved successfully: a.txt"));
    EXPECT_TRUE(holds(lines, "File saved successfully: text_to_read.txt"));
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"text_to_read.txt"}));
    // The failed share had a text under this same name, so the content, not the name, shows that
    // the earlier file is still in place.
    EXPECT_EQ(sharedFile("text_to_read.txt"), "file:///");
    EXPECT_TRUE(holds(lines, "Error loading file data from URL"));
    EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
    EXPECT_EQ(recordedFolder(), sharedFolder());
    // A failed share still opens the app and completes the request. The failure shows in the
    // printed line and in the key and files that did not change.
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_EQ(context->outcome(), Outcome::Completed);

    // An empty attachment list records the emptied folder at once.
    lines = share(items(""));
    // With nothing to load nothing can fail, so this share succeeds and its empty folder replaces
    // the earlier one.
    EXPECT_TRUE(sharedFileNames().empty());
    EXPECT_EQ(recordedFolder(), sharedFolder());
    EXPECT_TRUE(holds(lines, "Number of attachments: 0"));
    EXPECT_EQ(lines.back(), "File saved successfully.");
    // One opening from the share with the missing file and one from this share.
    EXPECT_EQ(opened().size(), 2u);
}

TEST_F(ShareViewControllerTest, TheEarlyStopsPrintTheirOutcomeAndCancelTheRequest) {
    // No container: the group is not one this deliverable belongs to.
    AppContainer::setApplicationGroupIdentifiers({});
    Lines lines = share(items(R"({"types": ["public.plain-text"], "load": {"text": "t"}})"));
    // The share stops before its folder is prepared: the third line is the error where the group's
    // URL would otherwise be printed.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Sharing error: GroupSharedFolderNotFound");
    EXPECT_EQ(lines[3], "Failed to get group shared folder");
    // Asking for the container of a foreign group must not create it.
    EXPECT_FALSE(fs::exists(AppContainer::applicationGroupsDirectory() + "/" + kGroup));
    EXPECT_EQ(context->outcome(), Outcome::Cancelled);
    EXPECT_TRUE(opened().empty());

    // No attachment list: the folder was prepared, nothing else happens.
    AppContainer::setApplicationGroupIdentifiers({kGroup});
    lines = share(R"({"items": [{"text": "no attachments"}]})");
    // This share gets one step further, past the group's URL, so there is one line more than
    // before.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Sharing error: CouldNotLoad");
    EXPECT_EQ(lines[4], "No attachments found in the content");
    // The folder is there but no key, so the app is not told of a share that never took place.
    EXPECT_TRUE(fs::is_directory(sharedFolder()));
    EXPECT_FALSE(recordedFolder());
    EXPECT_EQ(context->outcome(), Outcome::Cancelled);
    // The assertion guards the reads of the error below.
    ASSERT_TRUE(context->cancellationError());
    EXPECT_EQ(context->cancellationError()->domain(), "");
    EXPECT_EQ(context->cancellationError()->code(), 0);
    EXPECT_TRUE(opened().empty());

    // A first input item of another kind: nothing happens.
    lines = share(R"({"items": ["not an extension item"]})");
    EXPECT_TRUE(lines.empty());
    // The request is left open, neither completed nor cancelled, and nothing is printed.
    EXPECT_EQ(context->outcome(), Outcome::Pending);

    // No application in the responder chain: the share is stored, the request cancelled.
    lines = share(items(R"({"types": ["public.plain-text"], "load": {"text": "t"}})"), false);
    EXPECT_EQ(lines.back(), "File saved successfully.");
    // Storing and recording come before the opening, so the app can still find this share later
    // although the request was cancelled.
    EXPECT_EQ(recordedFolder(), sharedFolder());
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(context->outcome(), Outcome::Cancelled);
    EXPECT_EQ(context->cancellationError()->domain(), "");
    EXPECT_EQ(context->cancellationError()->code(), 0);
}

TEST_F(ShareViewControllerTest, NamesAndURLsFromTheSharingAppStayInsideTheFolderAndOffTheNetwork) {
    // A last path component ".." would name the container above the folder; such a path names a
    // folder, which is never read as a file, so nothing is written anywhere.
    fs::create_directories(sources + "/x");
    fs::create_directories(sharedFolder());
    auto containerEntries = [] {
        // The result is used without a check: the shared folder made just above guarantees that
        // the container can be listed.
        auto names =
            *FileSystem::contentsOfDirectory(AppContainer::applicationGroupsDirectory() + "/" + kGroup);
        std::sort(names.begin(), names.end());
        return names;
    };
    // The share's lock is all it adds.
    auto containerBefore = containerEntries();
    // A dot sorts before letters, so putting the lock's name in front keeps the list in the sorted
    // order that it is compared in.
    containerBefore.insert(containerBefore.begin(), ".sharedFiles.lock");
    Lines lines = share(items(R"({"types": ["public.file-url"], "load": {"fileURL": "x/.."}})"));
    EXPECT_TRUE(holds(lines, "Error loading file data from URL"));
    EXPECT_TRUE(sharedFileNames().empty());
    EXPECT_EQ(containerEntries(), containerBefore);
    EXPECT_FALSE(recordedFolder());

    // The server would answer the request with a body, so an empty request list shows that the URL
    // was never fetched, not that fetching failed.
    LocalHTTPServer server;
    server.reply("/f", LocalHTTPServer::Reply(200, "remote bytes"));
    lines = share(items(R"({"types": ["public.file-url"], "load": {"url": ")" + server.url("/f") + R"("}})"));
    // Although the offered type is a file URL, the address is remote, so its text is stored
    // instead of a file.
    EXPECT_EQ(sharedFile("text_to_read.txt"), server.url("/f"));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(recordedFolder(), sharedFolder());

    // A text that names a file is not stored, and the share is not recorded: the earlier share
    // stays as it was.
    NSUserDefaults::suite(kGroup)->removeObjectForKey("ShareFile");
    lines = share(items(R"({"types": ["public.plain-text"], "load": {"text": "file://x"}})"));
    EXPECT_TRUE(holds(lines, "Received String data: file://x"));
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"text_to_read.txt"}));
    // The refused text would have been stored under this name, so the old content shows that it
    // never got there.
    EXPECT_EQ(sharedFile("text_to_read.txt"), server.url("/f"));
    EXPECT_FALSE(recordedFolder());
    EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
}

// Blocks two different steps in turn, the making of the folder and the writing of the key. Both
// must end as a failed share without a record.
TEST_F(ShareViewControllerTest, AShareThatCannotReachTheAppIsNotRecorded) {
    const std::string text = R"({"types": ["public.plain-text"], "load": {"text": "t"}})";
    std::string container = *AppContainer::containerForApplicationGroup(kGroup);

    // The folder cannot be made: each write fails in turn.
    fs::remove_all(sharedFolder());
    // A plain file at the folder's path makes the creation of the folder fail, whatever rights the
    // process has.
    FileSystem::writeAtomically(sharedFolder(), "a file where the folder goes");
    Lines lines = share(items(text));
    // The words after "error:" are left open here.
    EXPECT_TRUE(anyStartsWith(lines, "Failed to create folder: " + sharedFolder() + ", error:"));
    EXPECT_TRUE(holds(lines, "Failed to save file: text_to_read.txt"));
    EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
    EXPECT_FALSE(recordedFolder());
    // The obstacle is taken away so that the second half can fail for its own reason alone.
    fs::remove(sharedFolder());

    // The suite's file cannot be written: without the key the app never sees the share.
    NSUserDefaults::suite(kGroup)->removeObjectForKey("ShareFile");
    fs::remove_all(container + "/Library");
    // With a file in the place of Library, the Preferences folder below it cannot be made and the
    // suite cannot be saved.
    FileSystem::writeAtomically(container + "/Library", "a file where the preferences go");
    lines = share(items(text));
    // The attachment itself was written well. It is the failed record that makes the share give
    // its files up again, so the folder below is empty.
    EXPECT_TRUE(holds(lines, "File saved successfully: text_to_read.txt"));
    EXPECT_TRUE(sharedFileNames().empty());
    EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
    // Whole lines are compared. The line of a single file has a colon and a name where this one
    // has a full stop, so it does not match.
    EXPECT_FALSE(holds(lines, "File saved successfully."));
    // The obstacle goes before the key is read, so that the answer comes from a container in its
    // usual form.
    fs::remove(container + "/Library");
    EXPECT_FALSE(recordedFolder());
}

// An immutable file cannot be deleted, but the folder that holds it can still be renamed. The
// share gets an empty folder that way, and a later share deletes the old one.
TEST_F(ShareViewControllerTest, AnEarlierFolderThatCannotBeClearedIsSetAsideAndTheShareHoldsOnlyItsOwnFiles) {
    fs::create_directories(sharedFolder());
    FileSystem::writeAtomically(sharedFolder() + "/earlier.txt", "earlier");
    if (!setImmutable(sharedFolder() + "/earlier.txt", true))
        GTEST_SKIP() << "this file system cannot make a file immutable";
    Lines lines = share(items(R"({"types": ["public.plain-text"], "load": {"text": "t"}})"));
    // The names are taken right after the share, before anything in the container is changed.
    std::vector<std::string> kept = sharedFileNames();
    // The earlier folder stays aside in the container, out of the readers' way.
    std::string container = *AppContainer::containerForApplicationGroup(kGroup);
    // The name of the folder set aside is not known here, so the file is searched for in the whole
    // container. Its flag must be cleared, or neither the next share nor the clean-up could delete
    // it.
    for (const auto& entry : fs::recursive_directory_iterator(container)) {
        if (entry.path().filename() == "earlier.txt") setImmutable(entry.path(), false);
    }
    EXPECT_TRUE(anyStartsWith(lines, "Could not clear temp folder: "));
    EXPECT_EQ(kept, (std::vector<std::string>{"text_to_read.txt"}));
    EXPECT_EQ(lines.back(), "File saved successfully.");
    EXPECT_EQ(recordedFolder(), sharedFolder());

    // The next share takes away what was set aside.
    lines = share(items(R"({"types": ["public.plain-text"], "load": {"text": "u"}})"));
    EXPECT_EQ(lines.back(), "File saved successfully.");
    std::vector<std::string> containerEntries;
    // Just folders are listed, which leaves out the lock file. A folder still set aside would
    // appear as a third name.
    for (const auto& entry : fs::directory_iterator(container))
        if (entry.is_directory()) containerEntries.push_back(entry.path().filename());
    std::sort(containerEntries.begin(), containerEntries.end());
    EXPECT_EQ(containerEntries, (std::vector<std::string>{"Library", "sharedFiles"}));
}

// A link can stand in two places: as the shared folder, where the share must fail, and as an entry
// in the real folder, where it is removed like any old file. In both, what it leads to must stay
// unchanged.
TEST_F(ShareViewControllerTest, ALinkInTheFoldersPlaceIsRefusedAndLinksInItAreNotFollowed) {
    std::string container = *AppContainer::containerForApplicationGroup(kGroup);
    std::string elsewhere = fs::path(home).parent_path().string() + "/elsewhere";
    fs::create_directories(elsewhere);
    FileSystem::writeAtomically(elsewhere + "/keep.txt", "keep");
    const std::string text = items(R"({"types": ["public.plain-text"], "load": {"text": "t"}})");

    // "sharedFiles" is a link to another folder: nothing there is removed or written.
    fs::remove_all(sharedFolder());
    fs::create_directory_symlink(elsewhere, sharedFolder());
    Lines lines = share(text);
    // The message tells that the link itself was examined, since the place it leads to is a
    // folder.
    EXPECT_TRUE(holds(lines, "Failed to create folder: " + sharedFolder() + ", error:The file " +
                                 sharedFolder() + " is not a folder."));
    EXPECT_TRUE(holds(lines, "Failed to save file: text_to_read.txt"));
    EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
    EXPECT_FALSE(recordedFolder());
    EXPECT_EQ(FileSystem::readFile(elsewhere + "/keep.txt"), "keep");
    EXPECT_FALSE(fs::exists(elsewhere + "/text_to_read.txt"));
    // The link is left standing too: the share neither follows it nor replaces it.
    EXPECT_TRUE(fs::is_symlink(sharedFolder()));

    // In the real folder, a link is removed as an entry: what it points at stays.
    fs::remove(sharedFolder());
    fs::create_directories(sharedFolder());
    // One link to a folder and one to a file. A deletion that followed the first would empty the
    // other folder, keep.txt included.
    fs::create_directory_symlink(elsewhere, sharedFolder() + "/old-folder");
    fs::create_symlink(elsewhere + "/keep.txt", sharedFolder() + "/old-file");
    lines = share(text);
    EXPECT_EQ(lines.back(), "File saved successfully.");
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"text_to_read.txt"}));
    EXPECT_EQ(FileSystem::readFile(elsewhere + "/keep.txt"), "keep");
}

TEST_F(ShareViewControllerTest, AFilePathHoldingANulIsRefused) {
    // This file exists so that a path cut off at the zero character would lead to something
    // readable and be noticed.
    source("a", "the file a");
    fs::create_directories(sources + "/d");
    // The zero character comes in two ways, as a JSON escape in a path and as %00 in a file URL.
    // The raw strings pass both on undecoded, so the decoding happens in the code that reads the
    // request.
    for (const std::string& attachment :
         {std::string(R"({"types": ["public.file-url"], "load": {"fileURL": "a\u0000/../../../x"}})"),
          R"({"types": ["public.file-url"], "load": {"url": "file://)" + sources + R"(/a%00/../d/x"}})"}) {
        SCOPED_TRACE(attachment);
        Lines lines = share(items(attachment));
        EXPECT_TRUE(holds(lines, "Error loading file data from URL"));
        // The refusal comes before a name is chosen or a file begun.
        EXPECT_FALSE(anyStartsWith(lines, "Saving file: "));
        EXPECT_TRUE(sharedFileNames().empty());
        EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
        EXPECT_FALSE(recordedFolder());
    }
}

// Two failing shares follow a good one. Each of them has an attachment that loads well, so there
// are new files that must not replace the old ones.
TEST_F(ShareViewControllerTest, AFailingShareKeepsTheGoodShareTheAppHasNotReadYet) {
    ASSERT_EQ(share(items(R"({"types": ["public.plain-text"], "load": {"text": "FIRST-GOOD"}})")).back(),
              "File saved successfully.");
    ASSERT_EQ(recordedFolder(), sharedFolder());

    source("good.pdf", "good");
    // The first failing share stores a text and so has the same file name as the good share, while
    // the second brings a new name. The checks of the content and of the list of names catch one
    // each.
    for (const char* failing : {R"({"types": ["public.plain-text"], "load": {"text": "x"}},
                                   {"types": ["public.data"], "load": {"error": "gone"}})",
                                R"({"types": ["public.file-url"], "load": {"fileURL": "good.pdf"}},
                                   {"types": ["public.data"], "load": {"error": "The file is gone."}})"}) {
        SCOPED_TRACE(failing);
        Lines lines = share(items(failing));
        EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
        EXPECT_EQ(recordedFolder(), sharedFolder());
        EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"text_to_read.txt"}));
        EXPECT_EQ(sharedFile("text_to_read.txt"), "FIRST-GOOD");
    }
    // Nothing of the failed shares is left in the container either.
    std::string container = *AppContainer::containerForApplicationGroup(kGroup);
    // Folders whose names begin with a dot would be remains of a share in progress. The lock also
    // begins with a dot, but it is a file and may stay.
    for (const auto& entry : fs::directory_iterator(container))
        EXPECT_FALSE(entry.is_directory() && entry.path().filename().string().starts_with("."))
            << entry.path();
}

TEST_F(ShareViewControllerTest, AContainerReachedThroughALinkIsNoContainer) {
    // The group's container, or the groups folder above it, is a link to a folder elsewhere that
    // holds files of its own under the same names.
    std::string groups = AppContainer::applicationGroupsDirectory();
    std::string outside = fs::path(home).parent_path().string() + "/outside";
    const std::string text = items(R"({"types": ["public.plain-text"], "load": {"text": "hello"}})");
    struct Case {
        // Where the link is put, and the folder that the shared folder's path would then lead to.
        // With the link at the group's container that is outside/sharedFiles, and with the link
        // one level higher the group's name comes in between.
        std::string link, preciousFolder;
    };
    for (const Case& c : {Case{groups + "/" + kGroup, outside + "/sharedFiles"},
                          Case{groups, outside + "/" + kGroup + "/sharedFiles"}}) {
        SCOPED_TRACE(c.link);
        fs::remove_all(outside);
        fs::create_directories(c.preciousFolder);
        FileSystem::writeAtomically(c.preciousFolder + "/precious.txt", "precious");
        // The real folder has to go first, as a link cannot be made over it.
        fs::remove_all(c.link);
        fs::create_directory_symlink(outside, c.link);

        Lines lines = share(text);
        // The share ends as if there were no group at all, before anything is prepared or loaded.
        EXPECT_TRUE(holds(lines, "Sharing error: GroupSharedFolderNotFound"));
        EXPECT_EQ(context->outcome(), Outcome::Cancelled);
        EXPECT_FALSE(recordedFolder());
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(outside))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), outside));
        std::string precious = fs::relative(c.preciousFolder + "/precious.txt", outside);
        // One file in the whole outside tree, the one put there: nothing was added and nothing
        // deleted.
        EXPECT_EQ(files, std::vector<std::string>{precious});
        EXPECT_EQ(FileSystem::readFile(c.preciousFolder + "/precious.txt"), "precious");
        // Takes away the link alone. The groups folder is then made again, because in the second
        // case it was the link itself.
        fs::remove(c.link);
        fs::create_directories(groups);
    }
}

// The path changes its meaning between the start of the share and its end. A share that went by
// the path alone would write into the outside folder, or delete there.
TEST_F(ShareViewControllerTest, ASharedFolderSwappedForALinkWhileTheShareRunsLeadsNowhere) {
    std::string container = *AppContainer::containerForApplicationGroup(kGroup);
    std::string attachments;
    // Twenty attachments give many writes after the exchange, any of which could go astray.
    for (int i = 0; i < 20; ++i) {
        attachments += std::string(attachments.empty() ? "" : ",") +
                       R"({"types": ["public.plain-text"], "load": {"text": "part )" + std::to_string(i) +
                       R"("}})";
    }
    std::string outside;
    // The callback runs after the controller has appeared and before the run loop loads the
    // attachments, so the exchange falls in the middle of the share.
    Lines lines = share(items(attachments), true, [&] {
        // Once the share has begun, the folder is renamed away and a link takes its place.
        ASSERT_TRUE(fs::is_directory(sharedFolder()));
        fs::rename(sharedFolder(), container + "/renamed");
        outside = replaceWithLinkOutside(sharedFolder());
    });
    EXPECT_EQ(lines.back(), "File saved successfully.");
    // By the end a real folder has taken the link's place, with all twenty texts in it.
    EXPECT_FALSE(fs::is_symlink(sharedFolder()));
    EXPECT_EQ(sharedFileNames().size(), 20u);
    std::vector<std::string> outsideFiles;
    for (const auto& entry : fs::directory_iterator(outside)) outsideFiles.push_back(entry.path().filename());
    // private.txt is the file that came with the outside folder. Nothing has joined it.
    EXPECT_EQ(outsideFiles, std::vector<std::string>{"private.txt"});
    EXPECT_EQ(FileSystem::readFile(outside + "/private.txt"), "private");
    EXPECT_EQ(recordedFolder(), sharedFolder());
}

// Seven attachments want three names between them. Later ones get a number before the extension,
// as in report-2.pdf, or at the end when there is none, as in notes-2. The web link counts as a
// text and takes part in the same numbering.
TEST_F(ShareViewControllerTest, FilesOfOneShareThatShareANameAreAllKept) {
    source("one/report.pdf", "first");
    source("two/report.pdf", "second");
    source("notes", "no extension");
    source("more/notes", "no extension either");
    Lines lines = share(R"({"items": [{"attachments": [
        {"types": ["public.plain-text"], "load": {"text": "a text"}},
        {"types": ["public.url"], "load": {"url": "https://ex.test/page"}},
        {"types": ["public.plain-text"], "load": {"text": "another text"}},
        {"types": ["public.file-url"], "load": {"fileURL": "one/report.pdf"}},
        {"types": ["public.file-url"], "load": {"fileURL": "two/report.pdf"}},
        {"types": ["public.file-url"], "load": {"fileURL": "notes"}},
        {"types": ["public.file-url"], "load": {"fileURL": "more/notes"}}]}]})");
    EXPECT_EQ(lines.back(), "File saved successfully.");
    // The numbered name sorts first when there is an extension, because "-" comes before "." in
    // the character order.
    EXPECT_EQ(sharedFileNames(),
              (std::vector<std::string>{"notes", "notes-2", "report-2.pdf", "report.pdf",
                                        "text_to_read-2.txt", "text_to_read-3.txt", "text_to_read.txt"}));
    // The attachments load at once: which one takes the plain name depends on which finishes first.
    auto contents = [&](std::vector<std::string> names) {
        std::vector<std::string> found;
        for (const auto& name : names) found.push_back(sharedFile(name).value_or("(missing)"));
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(contents({"text_to_read.txt", "text_to_read-2.txt", "text_to_read-3.txt"}),
              (std::vector<std::string>{"a text", "another text", "https://ex.test/page"}));
    EXPECT_EQ(contents({"report.pdf", "report-2.pdf"}), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(contents({"notes", "notes-2"}),
              (std::vector<std::string>{"no extension", "no extension either"}));
    // Both lines of a file name the name it is stored under.
    for (const char* name : {"report.pdf", "report-2.pdf", "notes", "notes-2"}) {
        // Counting instead of searching would reveal two files announced under the same name.
        EXPECT_EQ(count(lines, std::string("Saving file: ") + name), 1) << name;
        EXPECT_EQ(count(lines, std::string("File saved successfully: ") + name), 1) << name;
    }
    EXPECT_EQ(recordedFolder(), sharedFolder());
}

TEST_F(ShareViewControllerTest, ALinkOnTheWayToTheGroupsDefaultsFailsTheShareAndLeadsNowhere) {
    std::string defaults =
        *AppContainer::containerForApplicationGroup(kGroup) + "/Library/Preferences/" + kGroup + ".json";
    const std::string outsideText = R"({"kept": "outside"})";
    // The link is tried at one level of the defaults' path after another, as each could lead the
    // written key out of the container.
    for (DefaultsLink level : defaultsLinks()) {
        SCOPED_TRACE(nameOf(level));
        // Values held in memory from the round before must not stand in for the file that the link
        // now hides.
        NSUserDefaults::reloadAll();
        std::string outside = linkDefaultsOutside(defaults, level, outsideText);

        // Opened URLs add up over the rounds, so each round compares with its own starting count.
        std::size_t openedBefore = opened().size();
        Lines lines = share(items(R"({"types": ["public.plain-text"], "load": {"text": "hello"}})"));
        EXPECT_EQ(lines.back(), "Sharing error: CouldNotLoad");
        EXPECT_TRUE(controller->shareFailed());
        // The app is still opened, and finds no key.
        EXPECT_EQ(opened().size(), openedBefore + 1);
        EXPECT_FALSE(recordedFolder());
        // The text itself could be stored, but without a key the app would not learn of it, so it
        // is withdrawn with the failed share.
        EXPECT_TRUE(sharedFileNames().empty());
        // Nothing was written where the link leads.
        EXPECT_EQ(FileSystem::readFile(outside), outsideText);
        auto outsideEntries = fs::directory_iterator(fs::path(outside).parent_path());
        // The single entry is the file the link leads to. A temporary file written beside it would
        // be a second one.
        EXPECT_EQ(std::distance(fs::begin(outsideEntries), fs::end(outsideEntries)), 1);
        // Removes the Library folder, or the link in its place, so that the next round can build
        // the path anew.
        fs::remove_all(fs::path(defaults).parent_path().parent_path());
    }
}
