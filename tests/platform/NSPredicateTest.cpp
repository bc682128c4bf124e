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
    for (const char* unsupported : {"", "emailAddresses.@count > 'x'", "a == b", "name CONTAINS 'x'"}) {
        EXPECT_EQ(NSPredicate::predicateWithFormat(unsupported), nullptr) << unsupported;
    }
}
