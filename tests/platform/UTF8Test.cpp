#include <gtest/gtest.h>

#include <string>

#include "platform/foundation/UTF8.h"

TEST(UTF8Test, AcceptsOnlyWellFormedTextAndTextRefusesANul) {
    struct Case {
        std::string bytes;
        bool valid;
        bool text;
    };
    const Case cases[] = {
        {"", true, true},
        {"plain", true, true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true, true},
        {std::string("a\0b", 3), true, false},
        {"\xC0\xAF", false, false},          // overlong "/"
        {"\xED\xA0\x80", false, false},      // a surrogate
        {"\xF4\x90\x80\x80", false, false},  // past U+10FFFF
        {"\xE2\x82", false, false},          // cut short
        {"\x80", false, false},              // a continuation alone
        {"ok\xFF", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UTF8::isValid(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(UTF8::isText(c.bytes), c.text) << c.bytes;
    }
}
