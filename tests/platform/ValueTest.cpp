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
