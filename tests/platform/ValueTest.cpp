#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/foundation/Value.h"

TEST(ValueTest, JSONRoundTripKeepsKeyOrderAndKinds) {
    auto parsed = Value::parseJSON(R"({"z":1,"a":[true,null,2.5,"x"],"m":{"k":false}})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->toJSON(), R"({"z":1,"a":[true,null,2.5,"x"],"m":{"k":false}})");
    EXPECT_TRUE(parsed->find("a")->asArray()[0].isBool());
    EXPECT_TRUE(parsed->find("z")->isNumber());
}

// Integers wider than 64 bits are valid JSON (the scripts' JSON.stringify writes 1e20 as one):
// they are read as doubles, the rest of the text as usual; broken or too deep texts stay refused.
TEST(ValueTest, WideIntegersAreReadAsDoublesAndBrokenTextsStayRefused) {
    auto parsed = Value::parseJSON(R"({"a":100000000000000000000,"b":[-18446744073709551617,"x"],"c":1})");
    ASSERT_TRUE(parsed);
    EXPECT_DOUBLE_EQ(parsed->find("a")->asDouble(), 1e20);
    EXPECT_DOUBLE_EQ(parsed->find("b")->asArray()[0].asDouble(), -18446744073709551617.0);
    EXPECT_EQ(parsed->find("b")->asArray()[1].asString(), "x");
    EXPECT_EQ(parsed->find("c")->asInt64(), 1);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed->asDictionary()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));

    std::string deep = std::string(5000, '[') + "100000000000000000000" + std::string(5000, ']');
    using namespace std::string_literals;
    // A NUL ends nothing: what follows it is part of the text, and no JSON text holds one.
    for (const std::string& text : {std::string(R"({"a":100000000000000000000,})"), std::string("01"),
                                    std::string("[1e99999999999999999999x]"), deep, "123\0abc"s, "123\0"s,
                                    "100000000000000000000\0"s, "[1]\0x"s, "{\"a\":1}\0"s, "\"x\"\0"s}) {
        std::string error;
        EXPECT_FALSE(Value::parseJSON(text, &error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
}

// A pointer must say what value it stands for; it never turns into a Boolean.
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(!std::is_constructible_v<Value, const Value*>);
static_assert(!std::is_constructible_v<Value, void (*)()>);
static_assert(std::is_constructible_v<Value, const char*>);
static_assert(std::is_constructible_v<Value, char*>);

namespace {
std::vector<std::string> keysOf(const Value::Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    return keys;
}
}  // namespace

// Small dictionaries scan their keys, wide ones keep an index: both must act alike.
TEST(ValueTest, DictionariesKeepOrderAndUniqueKeysOnBothSidesOfTheIndex) {
    for (int size : {3, 16, 17, 40, 3000}) {
        SCOPED_TRACE(size);
        Value::Dictionary dictionary;
        std::vector<std::string> keys;
        for (int i = 0; i < size; ++i) {
            keys.push_back("key" + std::to_string(i));
            if (i % 2) {
                dictionary.set(keys.back(), Value(i));
            } else {
                dictionary[keys.back()] = Value(i);
            }
        }
        ASSERT_EQ(keysOf(dictionary), keys);
        for (int i = 0; i < size; ++i) ASSERT_EQ(dictionary.find(keys[i])->asInt64(), i);
        EXPECT_FALSE(dictionary.contains("missing"));

        Value model(dictionary);
        Value sharer = model;
        Value::Dictionary own = dictionary;

        // An existing key keeps its place.
        dictionary.set(keys[1], Value("changed"));
        dictionary["key2"] = Value("too");
        EXPECT_EQ(dictionary.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(keysOf(dictionary), keys);
        EXPECT_EQ(dictionary.find(keys[1])->asString(), "changed");

        // Erased, a key is gone; put back, it goes last and every other key is still found.
        EXPECT_TRUE(dictionary.erase(keys[0]));
        EXPECT_FALSE(dictionary.erase(keys[0]));
        EXPECT_FALSE(dictionary.contains(keys[0]));
        for (int i = 1; i < size; ++i) ASSERT_TRUE(dictionary.contains(keys[i])) << keys[i];
        dictionary.set(keys[0], Value("back"));
        std::vector<std::string> reordered(keys.begin() + 1, keys.end());
        reordered.push_back(keys[0]);
        EXPECT_EQ(keysOf(dictionary), reordered);
        EXPECT_EQ(dictionary.find(keys[0])->asString(), "back");

        // Copies taken before the changes kept what they had; copies of a value share until one changes.
        EXPECT_EQ(keysOf(own), keys);
        EXPECT_EQ(own.find(keys[1])->asInt64(), 1);
        EXPECT_EQ(std::as_const(sharer).asDictionary().begin(), std::as_const(model).asDictionary().begin());
        sharer.asDictionary().erase(keys[size - 1]);
        sharer.asDictionary()["added"] = Value(true);
        EXPECT_EQ(keysOf(model.asDictionary()), keys);
        EXPECT_EQ(model, Value(own));
        EXPECT_FALSE(sharer.find(keys[size - 1]));
        EXPECT_TRUE(sharer.find("added")->asBool());
    }
}

// A repeated key in JSON text: the last value wins, in the place of the first, however wide
// the object.
TEST(ValueTest, RepeatedJSONKeysKeepTheFirstPlaceAndTheLastValue) {
    std::string wideText = "{";
    std::string wideExpected = "{";
    for (int i = 0; i < 30; ++i) {
        wideText += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        wideExpected += "\"k" + std::to_string(i) +
                        "\":" + (i == 3 ? std::string("[\"last\"]") : std::to_string(i)) +
                        (i < 29 ? "," : "}");
    }
    wideText += "\"k3\":\"middle\",\"k3\":[\"last\"]}";
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":1},"a":{"y":2},"b":[{"c":1,"c":2}]})", R"({"a":{"y":2},"b":[{"c":2}]})"},
        // Keys alike in length and end letters, and the empty key.
        {R"({"abc":1,"axc":2,"":3,"abc":4,"":5})", R"({"abc":4,"axc":2,"":5})"},
        // The fallback reader for integers wider than 64 bits keeps the same rule.
        {R"({"a":1,"b":100000000000000000000,"a":2})", R"({"a":2,"b":1e+20})"},
        {wideText, wideExpected},
    };
    for (const auto& c : cases) {
        auto parsed = Value::parseJSON(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->toJSON(), c.expected);
    }
}

// Compact text: texts escaped, numbers in their shortest form, bad UTF-8 replaced, and data
// refused however deep it sits.
TEST(ValueTest, CompactJSONEscapesTextsAndWritesNumbersAsThePrettyFormDoes) {
    Value model(Value::Dictionary{
        {"text", Value("a\"b\\c\n\x01\xff")},
        {"numbers",
         Value(Value::Array{Value(2.5), Value(3.0), Value(1e20), Value(-7), Value(true), Value()})},
        {"empty", Value(Value::Array{Value(Value::Array{}), Value(Value::Dictionary{})})},
    });
    const std::string expected = R"({"text":"a\"b\\c\n\u0001)"
                                 "\xEF\xBF\xBD"
                                 R"(","numbers":[2.5,3,1e+20,-7,true,null],"empty":[[],{}]})";
    EXPECT_EQ(model.toJSON(), expected);
    auto fromPretty = Value::parseJSON(model.toJSON(true));
    ASSERT_TRUE(fromPretty);
    EXPECT_EQ(fromPretty->toJSON(), expected);

    Value withData(Value::Dictionary{{"list", Value(Value::Array{Value(Value::Data{1, 2})})}});
    EXPECT_THROW(withData.toJSON(), JSONWriteError);
    EXPECT_THROW(withData.toJSON(true), JSONWriteError);
}
