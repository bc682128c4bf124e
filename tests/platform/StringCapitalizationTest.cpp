#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/NSStringCapitalized.h"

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
