// The example's tour (what `make run` plays) on the built program, as a new user runs it: each
// stop's page dump must still show what the user came to see. Layout may move under the pages,
// so the checks are on texts, not on whole dumps.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/foundation/ChildProcess.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
const std::string kExample = std::string(TALLYVANE_SOURCE_DIR) + "/examples/classic";

// The output split at each page dump: a dump starts with the page's navigation bar, or with the
// side menu's header.
std::vector<std::string> stops(const std::vector<std::string>& lines) {
    std::vector<std::string> dumps;
    bool inDump = false;
    for (const auto& line : lines) {
        bool starts =
            line.rfind("UINavigationBar ", 0) == 0 || line.rfind("UIView #navigationMenu:header", 0) == 0;
        if (starts) dumps.emplace_back();
        inDump = starts || (inDump && AppDriver::isDumpLine(line));
        if (inDump) dumps.back() += line + "\n";
    }
    return dumps;
}

bool shows(const std::string& dump, const std::string& text) {
    return dump.find("\"" + text + "\"") != std::string::npos;
}
}  // namespace

TEST(ExampleTourTest, EveryStopShowsWhatTheUserCameToSee) {
    ChildProcess::Result run =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", TestTemporaryFolder::make("tour"), "--scripts",
                           kExample, "--events", kExample + "/tour.events", "--exit-when-idle"});
    ASSERT_EQ(run.status, 0);
    EXPECT_LT(run.lines.size(), 400u);
    auto dumps = stops(run.lines);
    ASSERT_EQ(dumps.size(), 8u);

    // Each stop: the page's title (none for the side menu), texts it shows and texts it must not.
    const struct {
        const char* title;
        std::vector<const char*> shown;
        std::vector<const char*> gone;
    } expected[] = {
        {"Inbox",
         {"Scan a receipt", "Are expenses billable? Pick the default for new expenses.", "Billable"},
         {}},
        {"Inbox", {"Scan a receipt", "Reports to approve Two reports wait for you."}, {"Billable"}},
        {"Expenses", {"Blue Bottle", "$4.50", "March travel"}, {}},
        {"Expense", {"Blue Bottle", "$4.50", "Meals", "March travel"}, {}},
        {"Reports", {"Open", "Office supplies", "$70.18", "Processing"}, {}},
        {"March travel", {"Harbour Inn", "$454.50", "Thanks, all receipts are here.", "Looks good"}, {}},
        {nullptr, {"classic@example.com", "Inbox", "Settings"}, {}},
        {"Settings", {"Ann Lee", "classic@example.com", "Profile"}, {}},
    };
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE("stop " + std::to_string(i + 1) + "\n" + dumps[i]);
        const auto& stop = expected[i];
        if (stop.title) {
            EXPECT_EQ(dumps[i].rfind(std::string("UINavigationBar \"") + stop.title + "\"", 0), 0u);
        }
        for (const char* text : stop.shown) EXPECT_TRUE(shows(dumps[i], text)) << text;
        for (const char* text : stop.gone) EXPECT_FALSE(shows(dumps[i], text)) << text;
    }
}

// A person opens the side menu from the Inbox's bar and leaves it by a tap on the dimmed page
// beside it; closed, it is no longer there to tap beside.
TEST(ExampleTourTest, TheSideMenuLeavesByATapOnTheDimmedPage) {
    ChildProcess::Options options;
    options.input = "tap Menu\ndump page\ntap-outside\ndump page\ntap-outside\n";
    options.standardErrorPath = TestTemporaryFolder::make("menu-errors") + "/stderr";
    ChildProcess::Result run =
        ChildProcess::run({TALLYVANE_APP_BINARY, "--home", TestTemporaryFolder::make("menu"), "--scripts",
                           kExample, "--events", "-", "--exit-when-idle", "--quiet"},
                          options);
    EXPECT_EQ(run.status, 1);
    auto dumps = stops(run.lines);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(shows(dumps[0], "classic@example.com")) << dumps[0];
    EXPECT_EQ(dumps[1].rfind("UINavigationBar \"Inbox\"", 0), 0u) << dumps[1];
    EXPECT_FALSE(shows(dumps[1], "classic@example.com")) << dumps[1];
    std::ifstream errors(options.standardErrorPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(errors, line);) lines.push_back(line);
    EXPECT_EQ(lines, std::vector<std::string>{"line 5: tap-outside: no dialog or menu is shown"});
}

// A person follows a link into the new app, reads its welcome and goes back by its button: the
// classic pages come again, the Inbox in front.
TEST(ExampleTourTest, TheNewAppShowsItsWelcomeAndItsWayBackToTheClassicPages) {
    ChildProcess::Result run = ChildProcess::run(
        {TALLYVANE_APP_BINARY, "--home", TestTemporaryFolder::make("new-app"), "--scripts", kExample,
         "--events", kExample + "/open-new-app.events", "--exit-when-idle", "--quiet"});
    ASSERT_EQ(run.status, 0);
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + 3),
              (std::vector<std::string>{"RCTRootView #NewTallyvane frame=(0,0,390,844)",
                                        "  UILabel \"Welcome to the new Tallyvane\" frame=(16,60,358,27)",
                                        "  UIButton \"Back to the classic pages\" frame=(0,0,390,44)"}));
    auto dumps = stops(run.lines);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].rfind("UINavigationBar \"Inbox\"", 0), 0u) << dumps[0];
    EXPECT_TRUE(shows(dumps[0], "Scan a receipt")) << dumps[0];
    EXPECT_FALSE(shows(dumps[0], "Welcome to the new Tallyvane")) << dumps[0];
}
