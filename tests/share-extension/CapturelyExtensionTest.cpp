// The two deliverables as the system runs them: the extension as a program of its own, then
// the app, each a child process on the same app home.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/Value.h"
#include "tests/support/AppHomeFixture.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
struct ChildRun {
    int status = -1;
    std::vector<std::string> lines;  // standard output
};

// Runs the program to its end; standard error is left to the test's.
ChildRun runChild(std::vector<std::string> arguments) {
    ChildRun result;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (spawned != 0) return result;
    int status = 0;
    ::waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
    return result;
}

class CapturelyExtensionTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        // This process reads the hand-off as the app does.
        AppContainer::setApplicationGroupIdentifiers({TALLYVANE_APP_GROUP_ID});
        work = fs::path(home).parent_path().string();
        folder = AppContainer::applicationGroupsDirectory() + "/" + TALLYVANE_APP_GROUP_ID + "/sharedFiles";
    }
    void TearDown() override {
        NSUserDefaults::reloadAll();
        AppHomeFixture::TearDown();
    }

    std::string write(const std::string& name, const std::string& text) {
        std::string path = work + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_TRUE(FileSystem::writeAtomically(path, text));
        return path;
    }
    ChildRun share(const std::string& json, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments = {TALLYVANE_EXTENSION_BINARY, "--home", home, "--share",
                                              write("items.json", json)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return runChild(arguments);
    }
    std::vector<std::string> sharedFileNames() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::shared_ptr<NSUserDefaults> suite() const { return NSUserDefaults::suite(TALLYVANE_APP_GROUP_ID); }

    std::string work;
    std::string folder;
};

const char* const kShare = R"({"items": [{"attachments": [
    {"types": ["public.plain-text"], "load": {"text": "hello"}},
    {"types": ["public.file-url"], "load": {"fileURL": "report.pdf"}}]}]})";
}  // namespace

TEST_F(CapturelyExtensionTest, StandardOutputHoldsTheSharesLinesAndTheStatusTellsHowTheRequestEnded) {
    write("report.pdf", "%PDF");
    ChildRun completed = share(kShare);
    EXPECT_EQ(completed.status, 0);
    ASSERT_FALSE(completed.lines.empty());
    EXPECT_EQ(completed.lines.front().rfind("ShareViewController.viewDidAppear content: ", 0), 0u);
    EXPECT_EQ(completed.lines.back(), "File saved successfully.");
    EXPECT_EQ(completed.lines.size(), 17u);
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"report.pdf", "text_to_read.txt"}));

    ChildRun cancelled = share(R"({"items": [{"text": "nothing attached"}]})");
    EXPECT_EQ(cancelled.status, 1);
    EXPECT_EQ(cancelled.lines.back(), "No attachments found in the content");

    EXPECT_EQ(share("not json").status, 2);
    EXPECT_EQ(runChild({TALLYVANE_EXTENSION_BINARY, "--home", home}).status, 2);
}

TEST_F(CapturelyExtensionTest, TheSharedFilesReachTheClassicScriptsOfTheApp) {
    // The suite is read here first; it still sees what the extension writes later.
    EXPECT_FALSE(suite()->objectForKey("ShareFile"));
    write("report.pdf", "%PDF");
    ASSERT_EQ(share(kShare).status, 0);
    EXPECT_EQ(suite()->stringForKey("ShareFile"), folder);

    std::string example = std::string(TALLYVANE_SOURCE_DIR) + "/examples/classic/app";
    std::string scripts = work + "/scripts";
    fs::create_directories(scripts + "/app");
    fs::copy(example + "/vendor", scripts + "/app/vendor", fs::copy_options::recursive);
    fs::copy(example + "/davo", scripts + "/app/davo", fs::copy_options::recursive);
    write("scripts/app/main.js", R"(
var main = function () {
    davoCall('davoSetOpenCustomURLCallback', function (json) {
        davoCall('davoAppendStringToFile', 'shared.txt', json + '\n');
    });
};
)");
    ChildRun app = runChild({TALLYVANE_APP_BINARY, "--home", home, "--scripts", scripts, "--events",
                             write("events.txt", "foreground\n"), "--exit-when-idle"});
    EXPECT_EQ(app.status, 0);

    // Called once, with the paths of the shared files.
    auto calls = FileSystem::readFile(AppContainer::documentsDirectory() + "/shared.txt");
    ASSERT_TRUE(calls);
    ASSERT_EQ(std::count(calls->begin(), calls->end(), '\n'), 1);
    auto paths = Value::parseJSON(calls->substr(0, calls->size() - 1));
    ASSERT_TRUE(paths && paths->isArray());
    std::vector<std::string> names;
    for (const Value& path : paths->asArray()) names.push_back(path.asString());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{folder + "/report.pdf", folder + "/text_to_read.txt"}));
    EXPECT_FALSE(suite()->objectForKey("ShareFile"));
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"report.pdf", "text_to_read.txt"}));
}

TEST_F(CapturelyExtensionTest, OpeningTheAppStartsItOnTheSameHome) {
    write("report.pdf", "%PDF");
    ChildRun extension = share(kShare, {"--open-app-with", TALLYVANE_APP_BINARY});
    EXPECT_EQ(extension.status, 0);
    EXPECT_EQ(extension.lines.back(), "File saved successfully.")
        << "the app's output stays off standard output";
    // The app became active and took the hand-off.
    EXPECT_FALSE(suite()->objectForKey("ShareFile"));
    EXPECT_EQ(sharedFileNames(), (std::vector<std::string>{"report.pdf", "text_to_read.txt"}));
}
