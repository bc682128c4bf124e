/*
 * Feeds JSON text through AddressItem and checks what its getters return. Each test parses a
 * literal with modelOf and reads the model directly, with no state shared between tests. Together
 * they pin two rules: absent or mistyped values read as empty or false, and row indexes match
 * between the name lists and the code lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/workspaces/AddressItem.h"

namespace {
// A parse failure is recorded with the offending text, then the test carries on with a default
// Value instead of aborting.
AddressItem modelOf(const std::string& json) {
    auto data = Value::parseJSON(json);
    EXPECT_TRUE(data.has_value()) << json;
    return AddressItem(data.value_or(Value()));
}
}  // namespace

TEST(AddressItemTest, GettersFallBackToTheirDefaultsForAbsentOrMistypedValues) {
    struct Case {
        const char* json;
        std::vector<std::string> countryNames;
        std::string firstCountryCode;
        bool stateVisible;
    };
    // One numeric code empties the whole list: the third case yields no names although its US
    // entry is well formed. The fourth keeps X, because a code that is merely missing reads as an
    // empty string.
    const std::vector<Case> cases = {
        {"{}", {}, "", false},
        {R"({"countryList": ["US", "CA"]})", {}, "", false},
        {R"({"countryList": [{"name": "US", "code": "us"}, {"name": "CA", "code": 2}]})", {}, "", false},
        {R"({"countryList": [{"name": "X"}], "isStateVisible": "true"})", {"X"}, "", false},
        {R"({"countryList": [{"name": "US", "code": "us"}], "isStateVisible": true})", {"US"}, "us", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto model = modelOf(c.json);
        EXPECT_EQ(model.countryNames(), c.countryNames);
        EXPECT_EQ(model.countryCode(0), c.firstCountryCode);
        EXPECT_EQ(model.isStateVisible(), c.stateVisible);
    }

    auto empty = modelOf("{}");
    for (const auto& text :
         {empty.street(), empty.city(), empty.zip(), empty.streetPlaceholder(), empty.cityPlaceholder(),
          empty.zipCodePlaceholder(), empty.countryPlaceholder(), empty.statePlaceholder()}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(empty.country().empty());
    EXPECT_TRUE(empty.state().empty());
    EXPECT_TRUE(empty.stateNames().empty());
    EXPECT_TRUE(empty.saveAddressCallback().isAbsent());

    // The valid name does not rescue country here, since its numeric code makes the whole object
    // read as empty.
    auto mistyped = modelOf(R"({"street": 5, "country": {"name": "US", "code": 1}, "state": "CA"})");
    EXPECT_EQ(mistyped.street(), "");
    EXPECT_TRUE(mistyped.country().empty());
    EXPECT_TRUE(mistyped.state().empty());
}

TEST(AddressItemTest, RowsAndCodesComeFromTheSameNamedEntries) {
    // The nameless first entry makes no row and must not shift the codes of the rows after it.
    auto model = modelOf(R"({"stateList": [{"code": "xx"}, {"name": "Ohio", "code": "OH"},
                                           {"name": "Utah", "code": "UT"}]})");
    EXPECT_EQ(model.stateNames(), (std::vector<std::string>{"Ohio", "Utah"}));
    EXPECT_EQ(model.stateCode(0), "OH");
    EXPECT_EQ(model.stateCode(1), "UT");
    // Two named rows give valid indexes 0 and 1, so 2 is out of range even though the JSON holds
    // three entries.
    EXPECT_EQ(model.stateCode(2), "");
    EXPECT_EQ(model.stateCode(-1), "");
}
