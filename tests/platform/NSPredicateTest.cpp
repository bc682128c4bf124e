/*
 * Evaluates small formats against dictionary values built in the test. Supported comparisons must
 * give the right truth value, while a format outside the supported set must give a null predicate,
 * so a caller can tell a refusal from a false result.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NSPredicate.h"

TEST(NSPredicateTest, CountsAndComparisonsOfKeyPaths) {
    Value twoEmails(Value::Dictionary{{"emailAddresses", Value(Value::Array{"a@x", "b@x"})},
                                      {"card", Value(Value::Dictionary{{"key", "emailAddresses"}})}});
    struct Case {
        const char* format;
        bool holds;
    };
    for (const Case& c :
         {Case{"emailAddresses.@count > 0", true}, Case{"emailAddresses.@count == 1", false},
          Case{"missing.@count == 0", true}, Case{"card.key == 'emailAddresses'", true},
          Case{"card.key != \"phoneNumbers\"", true}, Case{"card.key == 'phoneNumbers'", false}}) {
        auto predicate = NSPredicate::predicateWithFormat(c.format);
        ASSERT_TRUE(predicate) << c.format;
        EXPECT_EQ(predicate->evaluateWithObject(twoEmails), c.holds) << c.format;
    }
    // The second compares a count with text and the third has a bare word on both sides; each is
    // refused while parsing, before any object is involved.
    for (const char* unsupported : {"", "emailAddresses.@count > 'x'", "a == b", "name CONTAINS 'x'"}) {
        EXPECT_EQ(NSPredicate::predicateWithFormat(unsupported), nullptr) << unsupported;
    }
}

TEST(NSPredicateTest, AnArgumentIsComparedAsAValueNeverReadAsFormat) {
    Value album(Value::Dictionary{{"title", "Receipts"}, {"count", 3}});
    auto title = [&](const char* text) {
        return NSPredicate::predicateWithFormat("title = %@", Value(text))->evaluateWithObject(album);
    };
    EXPECT_TRUE(title("Receipts"));
    EXPECT_FALSE(title("receipts"));
    // Pasted between quotes this would read title = 'x' OR title != 'x', which holds for Receipts;
    // compared as one text it does not.
    EXPECT_FALSE(title("x' OR title != 'x"));
    EXPECT_TRUE(NSPredicate::predicateWithFormat("count >= %@", Value(3))->evaluateWithObject(album));
    EXPECT_FALSE(NSPredicate::predicateWithFormat("title == %@", Value())->evaluateWithObject(album));
    // Placeholders and arguments must match in number: one placeholder without an argument is
    // refused, and so is an argument without a placeholder.
    EXPECT_EQ(NSPredicate::predicateWithFormat("title = %@"), nullptr);
    EXPECT_EQ(NSPredicate::predicateWithFormat("title = 'x'", Value("y")), nullptr);
}
