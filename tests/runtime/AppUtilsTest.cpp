/*
 * Feeds JSON texts to AppUtils::convertJsonStringToDictionary and checks both the dictionary it
 * returns and the log lines it writes. The log is measured before and after each call, since the
 * fixture's log grows from row to row.
 */
#include <gtest/gtest.h>

#include "app/runtime/AppUtils.h"
#include "tests/support/ScriptFixture.h"

class AppUtilsTest : public ScriptFixture {};

TEST_F(AppUtilsTest, ConvertJsonStringToDictionaryAnswersTheObjectOrAnEmptyDictionary) {
    const std::string prefix =
        "[info] `convertJsonStringToDictionary` unable to convert the JSON to NSDictionary: ";
    struct Case {
        const char* text;
        const char* expected;
        bool logsParserError;
    };
    // An array is valid JSON but no dictionary, so it gives {} without a log line. Broken or empty
    // text and bare scalars such as 5 also give {}, but each logs one line.
    const Case cases[] = {
        {R"({"b": 1, "a": {"c": [true, null]}})", R"({"b":1,"a":{"c":[true,null]}})", false},
        {"[1, 2]", "{}", false},
        {"{\"a\": ", "{}", true},
        {"", "{}", true},
        {"\"text\"", "{}", true},
        {"5", "{}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        long before = static_cast<long>(logLines().size());
        Value result(AppUtils::convertJsonStringToDictionary(c.text));
        EXPECT_EQ(result.toJSON(), c.expected);
        auto lines = logLines();
        if (!c.logsParserError) {
            EXPECT_EQ(static_cast<long>(lines.size()), before);
            continue;
        }
        ASSERT_EQ(static_cast<long>(lines.size()), before + 1);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
        EXPECT_GT(lines.back().size(), prefix.size());
        std::string parserError;
        // The exact error text can be compared only where Value::parseJSON fails too; for a text
        // it accepts, the prefix and length checks above have to do.
        if (!Value::parseJSON(c.text, &parserError)) {
            EXPECT_EQ(lines.back(), prefix + parserError);
        }
    }
}
