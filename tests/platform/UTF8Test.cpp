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

// Characters are counted by their first bytes: a multibyte one is never cut, and a stray
// continuation byte goes with the character before it.
TEST(UTF8Test, PrefixesAndSuffixesAreWholeCharacters) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // "aé€😀"
    const std::size_t prefixes[] = {0, 1, 3, 6, 10, 10};
    const std::size_t suffixes[] = {10, 6, 3, 1, 0, 0};
    for (std::size_t count = 0; count < std::size(prefixes); ++count) {
        SCOPED_TRACE(count);
        EXPECT_EQ(UTF8::prefixLength(text, count), prefixes[count]);
        EXPECT_EQ(UTF8::suffixStart(text, count), suffixes[count]);
    }
    EXPECT_EQ(UTF8::prefixLength("a\x80\x80"
                                 "b",
                                 1),
              3u);
    EXPECT_EQ(UTF8::suffixStart("a\x80\x80"
                                "b",
                                2),
              0u);
    EXPECT_EQ(UTF8::prefixLength("", 3), 0u);
    EXPECT_EQ(UTF8::suffixStart("", 3), 0u);
}
