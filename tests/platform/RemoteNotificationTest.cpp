#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/usernotifications/UNNotificationRequest.h"

// What a remote notification shows is read from the alert of its "aps"; the payload travels
// whole as its user info, whatever shape the alert has.
TEST(RemoteNotificationTest, ShowsTheAlertOfApsAndCarriesThePayloadWhole) {
    struct Case {
        const char* payload;
        const char* title;
        const char* body;
    } cases[] = {
        {R"({"aps": {"alert": "Hi"}, "payload": {"reportID": 3}})", "", "Hi"},
        {R"({"aps": {"alert": {"title": "T", "body": "Open me"}}})", "T", "Open me"},
        {R"({"aps": {"alert": {"title": "T", "body": 4}}})", "T", ""},
        {R"({"aps": {"alert": 7}})", "", ""},
        {R"({"aps": "text", "alert": "not in aps"})", "", ""},
        {R"({})", "", ""},
    };
    std::set<std::string> identifiers;
    for (const Case& c : cases) {
        Value payload = *Value::parseJSON(c.payload);
        UNNotificationRequest request = UNNotificationRequest::remoteNotification(payload);
        EXPECT_EQ(request.content.title, c.title) << c.payload;
        EXPECT_EQ(request.content.body, c.body) << c.payload;
        EXPECT_EQ(request.content.userInfo, payload) << c.payload;
        identifiers.insert(request.identifier);
    }
    EXPECT_EQ(identifiers.size(), std::size(cases));
}
