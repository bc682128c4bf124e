/*
 * Checks how ScriptDataReader turns loosely typed script data into native values, reading one
 * mixed dictionary first as a Value and then as a bare Value::Dictionary, and last some values
 * that are no dictionary.
 */
#include <gtest/gtest.h>

#include "app/runtime/ScriptDataReader.h"
#include "tests/support/ScriptFixture.h"

class ScriptDataReaderTest : public ScriptFixture {};

// Script data never stops the program: a key that is absent or of another type reads as the
// empty value of its type when required and as no value when optional; a value that is no
// dictionary holds no key.
TEST_F(ScriptDataReaderTest, MissingOrMistypedKeysReadAsEmptyOrNoValue) {
    // The function and the object below are made by the engine, so the runtime must be loaded
    // first.
    loadRuntime();
    Value data(Value::Dictionary{{"text", "a"},
                                 {"flag", true},
                                 {"count", 3},
                                 {"half", 2.5},
                                 {"negative", -1},
                                 {"list", Value(Value::Array{"x", 4})},
                                 {"function", eval("(function () {})").toWrappedValue()},
                                 {"object", eval("({})").toWrappedValue()}});
    EXPECT_EQ(ScriptDataReader::requiredString(data, "text"), "a");
    // A value is not converted to the type asked for: true does not become "true".
    EXPECT_EQ(ScriptDataReader::requiredString(data, "flag"), "");
    EXPECT_EQ(ScriptDataReader::optionalString(data, "count"), std::nullopt);
    EXPECT_TRUE(ScriptDataReader::requiredBool(data, "flag"));
    EXPECT_EQ(ScriptDataReader::optionalBool(data, "text"), std::nullopt);
    EXPECT_EQ(ScriptDataReader::requiredInteger(data, "count"), 3);
    EXPECT_EQ(ScriptDataReader::requiredNumber(data, "text"), 0);
    // An index must be whole and not negative. 3 passes, while 2.5 and -1 give no value instead of
    // being rounded or wrapped to a huge size.
    EXPECT_EQ(ScriptDataReader::optionalIndex(data, "count"), std::optional<std::size_t>(3));
    EXPECT_EQ(ScriptDataReader::optionalIndex(data, "half"), std::nullopt);
    EXPECT_EQ(ScriptDataReader::optionalIndex(data, "negative"), std::nullopt);
    // The key holds a list, yet the result is still a dictionary, so a caller can go on reading
    // from it.
    EXPECT_TRUE(ScriptDataReader::requiredDictionary(data, "list").isDictionary());
    EXPECT_EQ(ScriptDataReader::requiredArray(data, "list").asArray().size(), 2u);
    // Elements keep their positions: the number 4 becomes an empty slot and is not dropped, so
    // index 1 still means the second element.
    auto strings = ScriptDataReader::optionalStrings(data, "list");
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0], std::optional<std::string>("x"));
    EXPECT_EQ(strings[1], std::nullopt);
    EXPECT_FALSE(ScriptDataReader::function(data, "function").isNull());
    // Both values come wrapped from the engine, but a plain object cannot be called and reads as
    // null.
    EXPECT_TRUE(ScriptDataReader::function(data, "object").isNull());
    EXPECT_TRUE(ScriptDataReader::holds(data.find("list"), ScriptDataReader::Kind::List));
    // The same list passes as List and fails as Texts, because one of its elements is a number.
    EXPECT_FALSE(ScriptDataReader::holds(data.find("list"), ScriptDataReader::Kind::Texts));
    EXPECT_FALSE(ScriptDataReader::holds(data.find("missing"), ScriptDataReader::Kind::Text));

    const Value::Dictionary& entries = data.asDictionary();
    EXPECT_EQ(ScriptDataReader::requiredString(entries, "text"), "a");
    EXPECT_EQ(ScriptDataReader::requiredString(entries, "flag"), "");
    EXPECT_EQ(ScriptDataReader::optionalString(entries, "count"), std::nullopt);
    EXPECT_EQ(ScriptDataReader::optionalString(entries, "missing"), std::nullopt);

    for (const Value& notADictionary : {Value(), Value("text"), Value(Value::Array{"a"})}) {
        EXPECT_EQ(ScriptDataReader::requiredString(notADictionary, "text"), "");
        EXPECT_EQ(ScriptDataReader::optionalBool(notADictionary, "flag"), std::nullopt);
        EXPECT_TRUE(ScriptDataReader::optionalStrings(notADictionary, "list").empty());
    }
}
