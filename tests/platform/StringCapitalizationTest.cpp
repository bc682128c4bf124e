/*
 * Runs tables of UTF-8 strings through the capitalizing and the upper-casing function.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/NSStringCapitalized.h"
#include "platform/foundation/NSStringUppercased.h"

// A hyphen starts a new word just as a space does, and runs of spaces are kept as they are.
TEST(StringCapitalizationTest, EveryWordStartsUpperCaseAndTheRestIsLowerCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"paid", "Paid"},
        {"PAID", "Paid"},
        {"on hold", "On Hold"},
        {"unReported", "Unreported"},
        {"awaiting-approval twice", "Awaiting-Approval Twice"},
        {"  two  spaces ", "  Two  Spaces "},
        {"\xC3\xA9t\xC3\x89", "\xC3\x89t\xC3\xA9"},  // "étÉ" -> "Été"
        {"", ""},
    };
    for (const auto& [text, capitalized] : cases) EXPECT_EQ(NSStringCapitalized(text), capitalized) << text;
}

TEST(StringCapitalizationTest, UpperCaseFollowsTheUnicodeMappings) {
    // The sharp s grows into two letters, so six characters become seven. Its literal is split
    // after \x9F because a hex escape takes in every hex digit that follows, and the "e" is one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Recent reports", "RECENT REPORTS"},
        {"stra\xC3\x9F"
         "e",
         "STRASSE"},                                 // "straße"
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},  // "été" -> "ÉTÉ"
        {"", ""},
    };
    for (const auto& [text, uppercased] : cases) EXPECT_EQ(NSStringUppercased(text), uppercased) << text;
}
