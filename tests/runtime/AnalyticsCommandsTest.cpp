/*
 * Runs the analytics, user-ID and log commands from a script through davoCall and checks what
 * arrives in Analytics, CrashReporter and JSCrashManager. Those three are shared by the whole
 * process, so the fixture resets them before it loads the runtime, and a table test that counts
 * events resets Analytics again for each row. Script answers are compared as text, with
 * String(...) around the call in the tables so that true, false and null can be told apart.
 */
#include <gtest/gtest.h>

#include "app/runtime/JSCrashManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/CrashReporter.h"
#include "tests/support/ScriptFixture.h"

class AnalyticsCommandsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        Analytics::shared().reset();
        CrashReporter::shared().reset();
        JSCrashManager::reset();
        loadRuntime();
    }
    // JSCrashManager is reset once more after the base fixture is gone, so crash-record state such
    // as a user identifier is not carried into a later test.
    void TearDown() override {
        ScriptFixture::TearDown();
        JSCrashManager::reset();
    }
};

TEST_F(AnalyticsCommandsTest, EachCommandRecordsExactlyItsEvent) {
    struct Case {
        // The text between davoCall's parentheses, with the command name as the first argument.
        const char* call;
        const char* answer;
        const char* event;
        Value parameters;
    };
    // The rows fix the conversions: the number 42 arrives as the text "42" in item_id, while
    // user_id stays a number. An event without a fifth argument gets the value -1, and '2.5' is
    // read as 2.5. A missing label leaves the key out, but an explicit undefined becomes the text
    // "undefined".
    const Case cases[] = {
        {"'davoFirebaseSendView', 'Inbox'", "true", "screen_view",
         Value::Dictionary{{"screen_name", "Inbox"}}},
        {"'davoFirebaseSendViewSearchResults', 'taxi'", "true", "view_search_results",
         Value::Dictionary{{"search_term", "taxi"}}},
        {"'davoFirebaseSendSelectContent', 'report', 42", "true", "select_content",
         Value::Dictionary{{"content_type", "report"}, {"item_id", "42"}}},
        {"'davoFirebaseSendSignIn', 'login', 'google'", "true", "login",
         Value::Dictionary{{"method", "google"}}},
        {"'davoFirebaseSendEvent', 'tap', 'menu', 'open'", "true", "tap",
         Value::Dictionary{{"category", "menu"}, {"action", "open"}, {"value", -1.0}}},
        {"'davoFirebaseSendEvent', 'tap', 'menu', 'open', 'side'", "true", "tap",
         Value::Dictionary{{"category", "menu"}, {"action", "open"}, {"label", "side"}, {"value", -1.0}}},
        {"'davoFirebaseSendEvent', 'tap', 'menu', 'open', undefined, '2.5'", "true", "tap",
         Value::Dictionary{{"category", "menu"}, {"action", "open"}, {"label", "undefined"}, {"value", 2.5}}},
        {"'davoFirebasePublishEvent', 'approved', 1234", "null", "approved",
         Value::Dictionary{{"user_id", 1234.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Analytics::shared().reset();
        EXPECT_EQ(evalString(std::string("String(davoCall(") + c.call + "))"), c.answer);
        auto events = Analytics::shared().events();
        // An assertion and not an expectation, because the lines below index events[0].
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, c.event);
        EXPECT_EQ(events[0].parameters.toJSON(), c.parameters.toJSON());
    }
}

// The two IDs differ so that a mix-up would show: 'u-1' must end up in Analytics, and 'acct-9' in
// both the crash reporter and the crash records. Setting either one records no event.
TEST_F(AnalyticsCommandsTest, UserIdsReachTheAnalyticsTheCrashReporterAndTheCrashRecords) {
    EXPECT_EQ(evalString("davoCall('davoFirebaseSetUserID', 'u-1')"), "true");
    EXPECT_EQ(Analytics::shared().userID(), "u-1");
    EXPECT_EQ(evalString("davoCall('davoCrashlyticsSetUserIdentifier', 'acct-9')"), "true");
    EXPECT_EQ(CrashReporter::shared().userID(), "acct-9");
    EXPECT_EQ(JSCrashManager::instance().userIdentifier(), "acct-9");
    EXPECT_TRUE(Analytics::shared().events().empty());
}

TEST_F(AnalyticsCommandsTest, ShortCallsAndEmptyPublishesSendNothing) {
    struct Case {
        const char* call;
        const char* answer;
        const char* line;  // nullptr: no line
    };
    // The counts in the messages include the command name, so 'davoFirebaseSendSignIn', 'login' is
    // 2 provided out of 3. Publishing with a user of 0, an empty event name or no user at all
    // answers null and logs nothing.
    const Case cases[] = {
        {"'davoFirebaseSendSignIn', 'login'", "false",
         "[info] [davoFirebaseSendSignIn] Not enough arguments (3 required, 2 provided)"},
        {"'davoFirebaseSendEvent', 'tap', 'menu'", "false",
         "[info] [davoFirebaseSendEvent] Not enough arguments (4 required, 3 provided)"},
        {"'davoFirebaseSendView'", "false",
         "[info] [davoFirebaseSendView] Not enough arguments (2 required, 1 provided)"},
        {"'davoCrashlyticsSetUserIdentifier'", "false",
         "[info] [davoCrashlyticsSetUserIdentifier] Not enough arguments (2 required, 1 provided)"},
        {"'davoFirebasePublishEvent', 'approved', 0", "null", nullptr},
        {"'davoFirebasePublishEvent', '', 5", "null", nullptr},
        {"'davoFirebasePublishEvent', 'approved'", "null", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        std::size_t before = logLines().size();
        EXPECT_EQ(evalString(std::string("String(davoCall(") + c.call + "))"), c.answer);
        if (c.line) {
            EXPECT_TRUE(logged(c.line));
        } else {
            EXPECT_EQ(logLines().size(), before);
        }
    }
    // Nothing is reset between the rows, so this one check covers all the calls above.
    EXPECT_TRUE(Analytics::shared().events().empty());
    EXPECT_EQ(CrashReporter::shared().userID(), "");
}

// Only the newest entry is compared, since earlier lines may be present. It has a fixed
// method-and-line text in front of the level and message, and lacks the timestamp that buffered
// lines start with.
TEST_F(AnalyticsCommandsTest, EveryLogLineGoesToTheCrashReportersCustomLog) {
    eval("davoCall('davoLog', 'warn', 'disk almost full')");
    auto lines = CrashReporter::shared().customLogs();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "+[DAVOLogManager commitLogLine:level:message:parameters:tags:syncWithServer:] line 206 $ "
              "[warn] disk "
              "almost full");
}
