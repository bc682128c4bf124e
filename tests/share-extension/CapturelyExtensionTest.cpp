// The two deliverables as the system runs them: the extension as a program of its own, then
// the app, each a child process on the same app home.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/Value.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/PixelBombPNG.h"

namespace fs = std::filesystem;

namespace {
// Runs the built programs as child processes and then examines what they left in the app group's
// container from this process, which therefore has to belong to the same group.
class CapturelyExtensionTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        // This process reads the hand-off as the app does.
        AppContainer::setApplicationGroupIdentifiers({TALLYVANE_APP_GROUP_ID});
        // The parent of the home: requests and source files lie beside the home, not among the
        // files that the programs keep in it.
        work = fs::path(home).parent_path().string();
        folder = AppContainer::applicationGroupsDirectory() + "/" + TALLYVANE_APP_GROUP_ID + "/sharedFiles";
    }
    void TearDown() override {
        // This process reads the suite too, so what it holds of the defaults is dropped before the
        // home's own clean-up.
        NSUserDefaults::reloadAll();
        AppHomeFixture::TearDown();
    }

    // The name may contain folders, which are made first. A failed write marks the test as failed
    // but still answers the path.
    std::string write(const std::string& name, const std::string& text) {
        std::string path = work + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_TRUE(FileSystem::writeAtomically(path, text));
        return path;
    }
    // Runs the extension to its end on the given request, with further options placed last. The
    // request is written as items.json in the work folder, so a relative "fileURL" or "image" in
    // it names a file made with write(). A second call overwrites that request.
    ChildProcess::Result share(const std::string& json, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments = {TALLYVANE_EXTENSION_BINARY, "--home", home, "--share",
                                              write("items.json", json)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return ChildProcess::run(arguments);
    }
    // With the error code a missing folder gives an empty list instead of an exception. The names
    // are sorted because a directory is listed in no fixed order.
    std::vector<std::string> sharedFileNames() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Scripts whose program appends each list of shared files it is handed to "shared.txt".
    std::string installRecordingScripts(const std::string& bundle) {
        // The libraries come from the classic example in the source tree, so the test exercises
        // those and adds just a main program of its own.
        std::string example = std::string(TALLYVANE_SOURCE_DIR) + "/examples/classic/app";
        // The copies below create their last folder but not its parents, so "app" has to exist
        // first.
        fs::create_directories(bundle + "/app");
        fs::copy(example + "/vendor", bundle + "/app/vendor", fs::copy_options::recursive);
        fs::copy(example + "/davo", bundle + "/app/davo", fs::copy_options::recursive);
        // The newline after the JSON makes each call of the callback one line of the file, which
        // lets a test count the calls. In the raw string the backslash and the n reach the script
        // as two characters, and the script turns them into the newline.
        EXPECT_TRUE(FileSystem::writeAtomically(bundle + "/app/main.js", R"(
var main = function () {
    davoCall('davoSetOpenCustomURLCallback', function (json) {
        davoCall('davoAppendStringToFile', 'shared.txt', json + '\n');
    });
};
)"));
        return bundle;
    }
    std::shared_ptr<NSUserDefaults> suite() const { return NSUserDefaults::suite(TALLYVANE_APP_GROUP_ID); }

    std::string work;
    std::string folder;
};

// A text and a file. A test that uses it must first write report.pdf into the work folder, while
// kShareText below needs no file.
const char* const kShare = R"({"items": [{"attachments": [
    {"types": ["public.plain-text"], "load": {"text": "hello"}},
    {"types": ["public.file-url"], "load": {"fileURL": "report.pdf"}}]}]})";
const char* const kShareText = R"({"items": [{"attachments": [
    {"types": ["public.plain-text"], "load": {"text": "hello"}}]}]})";
}  // namespace

TEST_F(CapturelyExtensionTest, StandardOutputHoldsTheSharesLines) {
    write("report.pdf", "%PDF");
    ChildProcess::Result completed = share(kShare);
    EXPECT_EQ(completed.status, 0);
    ASSERT_FALSE(completed.lines.empty());
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(completed.lines.front().rfind("ShareViewController.viewDidAppear content: ", 0), 0u);
    EXPECT_EQ(completed.lines.back(), "File saved successfully.");
    // The exact number makes any additional line on standard output a failure, even one between
    // the first and the last.
    EXPECT_EQ(completed.lines.size(), 17u);
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"report.pdf", "text_to_read.txt"}));
}

// Runs the extension once for each ending and compares its exit status: 0 completed, 1 cancelled,
// 2 for a request that is absent or unreadable, 3 for a failed share, 4 when the app cannot be
// started and 5 when the app itself fails.
TEST_F(CapturelyExtensionTest, TheStatusTellsHowTheRequestEnded) {
    const std::string text = kShareText;
    // The first attachment is good and the second fails, which is enough to fail the whole share
    // with status 3.
    const std::string failing = R"({"items": [{"attachments": [
        {"types": ["public.plain-text"], "load": {"text": "x"}},
        {"types": ["public.data"], "load": {"error": "gone"}}]}]})";
    struct Case {
        std::string name;
        std::vector<std::string> arguments;  // after the program
        int status;
        std::string lastLine;   // of standard output, when there is one
        std::string errorLine;  // on standard error, when there is one
    };
    const std::string request = write("request.json", text);
    // The request files are written while this table is built, before the first run. In the last
    // two cases the share itself succeeds, so standard output still ends with the success line and
    // the trouble with the app shows in the status and on standard error.
    const Case cases[] = {
        {"completed", {"--share", request}, 0, "File saved successfully.", ""},
        {"cancelled",
         {"--share", write("none.json", R"({"items": [{"text": "nothing attached"}]})")},
         1,
         "No attachments found in the content",
         ""},
        {"no request", {}, 2, "", "usage: CapturelyExtension --home DIR --share FILE [--open-app-with PATH]"},
        {"not JSON", {"--share", write("bad.json", "not json")}, 2, "", "CapturelyExtension: "},
        {"share failed", {"--share", write("failing.json", failing)}, 3, "Sharing error: CouldNotLoad", ""},
        {"app not started",
         {"--share", request, "--open-app-with", work + "/no-such-app"},
         4,
         "File saved successfully.",
         "CapturelyExtension: cannot start " + work + "/no-such-app\n"},
        {"app failed",
         {"--share", request, "--open-app-with", "/bin/false"},
         5,
         "File saved successfully.",
         "CapturelyExtension: the app exited with status 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {TALLYVANE_EXTENSION_BINARY, "--home", home};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ChildProcess::Options options;
        // The result's lines hold standard output, so standard error is sent to a file to be
        // checked apart from it.
        options.standardErrorPath = work + "/errors.txt";
        ChildProcess::Result run = ChildProcess::run(arguments, options);
        EXPECT_EQ(run.status, c.status);
        // An empty lastLine leaves standard output unchecked, whereas an empty errorLine further
        // down demands that standard error is empty.
        if (!c.lastLine.empty()) {
            ASSERT_FALSE(run.lines.empty());
            EXPECT_EQ(run.lines.back(), c.lastLine);
        }
        std::string errors = FileSystem::readFile(options.standardErrorPath).value_or("");
        if (c.errorLine.empty()) {
            EXPECT_EQ(errors, "");
        } else {
            // Just the beginning is compared, so the "not JSON" case can name the program without
            // fixing the wording of the parser's message.
            EXPECT_EQ(errors.rfind(c.errorLine, 0), 0u) << errors;
        }
    }
}

TEST_F(CapturelyExtensionTest, TheREADMEsExampleRequestSucceedsAsItStands) {
    auto readme = FileSystem::readFile(std::string(TALLYVANE_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(readme);
    // The first fenced block after the option that reads it.
    std::size_t option = readme->find("- `--share FILE`");
    ASSERT_NE(option, std::string::npos);
    // The search starts at the option, so code blocks earlier in the text are passed over.
    std::size_t open = readme->find("```", option);
    ASSERT_NE(open, std::string::npos);
    // The rest of the opening fence's line, such as a language name, is not part of the request,
    // so the text starts after the next newline.
    open = readme->find('\n', open) + 1;
    std::size_t close = readme->find("```", open);
    ASSERT_NE(close, std::string::npos);
    // The text between the fences is used unchanged and no file is put beside it, so the example
    // cannot depend on one.
    ChildProcess::Result run = share(readme->substr(open, close - open));
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "File saved successfully.");
    EXPECT_EQ(suite()->stringForKey("ShareFile"), folder);
}

TEST_F(CapturelyExtensionTest, TwoSharesAtOnceEachLandWholeOrNotAtAll) {
    // Two extensions on one home, each with twenty texts of its own: whatever the order, the
    // folder then holds one share whole, never a mix.
    for (int round = 0; round < 3; ++round) {
        // The two processes may meet at a different point each time, so the race is run three
        // times.
        SCOPED_TRACE(round);
        std::string requests[2];
        for (int side = 0; side < 2; ++side) {
            std::string attachments;
            for (int i = 0; i < 20; ++i) {
                // Side 0 sends "A0" to "A19" and side 1 sends "B0" to "B19": the first letter of a
                // stored text tells whose it is, and no two texts are equal.
                attachments += std::string(attachments.empty() ? "" : ",") +
                               R"({"types": ["public.plain-text"], "load": {"text": ")" + "AB"[side] +
                               std::to_string(i) + R"("}})";
            }
            // Each side has a request file of its own. The share() helper would write both to
            // items.json, and one could replace the other before it was read.
            requests[side] = write("share" + std::to_string(side) + ".json",
                                   R"({"items": [{"attachments": [)" + attachments + "]}]}");
        }
        ChildProcess::Result results[2];
        // A run returns when its child has ended, so one of them needs a thread for the two
        // extensions to overlap.
        std::thread other([&] {
            results[1] =
                ChildProcess::run({TALLYVANE_EXTENSION_BINARY, "--home", home, "--share", requests[1]});
        });
        results[0] = ChildProcess::run({TALLYVANE_EXTENSION_BINARY, "--home", home, "--share", requests[0]});
        // The thread writes results[1], which must not be read before the join.
        other.join();

        // One waits for the other: both succeed.
        for (const auto& result : results) {
            ASSERT_FALSE(result.lines.empty());
            EXPECT_EQ(result.lines.back(), "File saved successfully.");
            EXPECT_EQ(result.status, 0);
        }
        std::vector<std::string> names = sharedFileNames();
        // Twenty and not forty: the later share replaces the earlier one instead of adding to it.
        ASSERT_EQ(names.size(), 20u);
        std::set<char> sides;
        std::set<std::string> texts;
        for (const auto& name : names) {
            std::string text = FileSystem::readFile(folder + "/" + name).value_or("");
            ASSERT_FALSE(text.empty()) << name;
            sides.insert(text[0]);
            texts.insert(text);
        }
        // One letter among the files rules out a mix, and twenty different texts, with twenty
        // files, show that none of that side's texts is lost or stored twice.
        EXPECT_EQ(sides.size(), 1u);
        EXPECT_EQ(texts.size(), 20u);
        NSUserDefaults::reloadAll();
        EXPECT_EQ(suite()->stringForKey("ShareFile"), folder);
    }
}

TEST_F(CapturelyExtensionTest, APictureDeclaringTooManyPixelsIsRefusedBeforeItIsDecoded) {
    // A few dozen bytes declaring 60000 x 60000 pixels: 14 GB once decoded.
    write("bomb.png", pixelBombPNG(60000, 60000));
    ChildProcess::Result run = share(R"({"items": [{"attachments": [
        {"types": ["public.png"], "load": {"image": "bomb.png"}}]}]})");
    // The status is that of an unusable request, not the 3 of a failed share. Nothing is stored or
    // recorded.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(sharedFileNames().empty());
    EXPECT_FALSE(suite()->objectForKey("ShareFile"));
}

TEST_F(CapturelyExtensionTest, TheSharedFilesReachTheClassicScriptsOfTheApp) {
    // The suite is read here first; it still sees what the extension writes later.
    EXPECT_FALSE(suite()->objectForKey("ShareFile"));
    write("report.pdf", "%PDF");
    // The app's half of the test means nothing without a completed share, so a failure here ends
    // the test.
    ASSERT_EQ(share(kShare).status, 0);
    EXPECT_EQ(suite()->stringForKey("ShareFile"), folder);

    std::string scripts = installRecordingScripts(work + "/scripts");
    // The app gets the same home, the recording scripts and an events file that brings it to the
    // foreground, then leaves by itself once it is idle.
    ChildProcess::Result app =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", home, "--scripts", scripts, "--events",
                           write("events.txt", "foreground\n"), "--exit-when-idle"});
    EXPECT_EQ(app.status, 0);

    // Called once, with the paths of the shared files.
    auto calls = FileSystem::readFile(AppContainer::documentsDirectory() + "/shared.txt");
    ASSERT_TRUE(calls);
    // One newline stands for one call of the callback. It is cut off before the line is parsed.
    ASSERT_EQ(std::count(calls->begin(), calls->end(), '\n'), 1);
    auto paths = Value::parseJSON(calls->substr(0, calls->size() - 1));
    ASSERT_TRUE(paths && paths->isArray());
    std::vector<std::string> names;
    for (const Value& path : paths->asArray()) names.push_back(path.asString());
    // The order in which the app lists the files is not part of what is checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{folder + "/report.pdf", folder + "/text_to_read.txt"}));
    // The app removes the key once it has taken the hand-off, but leaves the files where they are.
    EXPECT_FALSE(suite()->objectForKey("ShareFile"));
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"report.pdf", "text_to_read.txt"}));
}

TEST_F(CapturelyExtensionTest, OpeningTheAppStartsItOnTheSameHome) {
    // The app as installed in the home: its bundle.
    installRecordingScripts(home + "/Bundle");
    write("report.pdf", "%PDF");
    // No scripts folder is passed on, so the app has to find its scripts in the home's bundle.
    // Status 0 also covers the app, since a failing app would turn it into 5.
    ChildProcess::Result extension = share(kShare, {"--open-app-with", TALLYVANE_APP_BINARY});
    EXPECT_EQ(extension.status, 0);
    EXPECT_EQ(extension.lines.back(), "File saved successfully.")
        << "the app's output stays off standard output";
    // The app became active and took the hand-off.
    EXPECT_TRUE(FileSystem::readFile(AppContainer::documentsDirectory() + "/shared.txt"));
    EXPECT_FALSE(suite()->objectForKey("ShareFile"));
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"report.pdf", "text_to_read.txt"}));
}

TEST_F(CapturelyExtensionTest, ALinkOnTheWayToTheGroupsDefaultsIsAFailedShare) {
    std::string defaults = AppContainer::applicationGroupsDirectory() + "/" + TALLYVANE_APP_GROUP_ID +
                           "/Library/Preferences/" + TALLYVANE_APP_GROUP_ID + ".json";
    const std::string outsideText = R"({"kept": "outside"})";
    // The temporary file's name holds the pid of the extension, which no one knows before it runs.
    for (DefaultsLink level : {DefaultsLink::Library, DefaultsLink::Preferences, DefaultsLink::File}) {
        SCOPED_TRACE(nameOf(level));
        // Puts a link at one level of the path, the Library folder, the Preferences folder or the
        // file itself, leading to a file outside that holds the given text.
        std::string outside = linkDefaultsOutside(defaults, level, outsideText);
        ChildProcess::Result run = share(kShareText);
        EXPECT_EQ(run.status, 3);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.back(), "Sharing error: CouldNotLoad");
        EXPECT_EQ(FileSystem::readFile(outside), outsideText);
        auto outsideEntries = fs::directory_iterator(fs::path(outside).parent_path());
        // The one entry is the file that was there before. A temporary file left beside it would
        // make two.
        EXPECT_EQ(std::distance(fs::begin(outsideEntries), fs::end(outsideEntries)), 1);
        EXPECT_TRUE(sharedFileNames().empty());
        // Two levels above the defaults file is Library. Removing it takes the link away without
        // touching its target, and the next level starts afresh.
        fs::remove_all(fs::path(defaults).parent_path().parent_path());
    }
}
