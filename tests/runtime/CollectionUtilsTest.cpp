/*
 * Checks that CollectionUtils rebuilds nested dictionaries and arrays by passing dictionary values
 * to one callback, with their key, and array elements to another, with their index. The small
 * callbacks at the top are chosen so that the result shows which of them ran and with which key or
 * index. Inputs and expected results are written as JSON and compared as parsed values.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/runtime/CollectionUtils.h"

namespace {
Value json(const char* text) {
    auto parsed = Value::parseJSON(text);
    // A bad literal is recorded as a failure and null is returned, because a fatal assertion
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(Value());
}

std::optional<Value> doubleNumbers(const Value& value, const std::string&) {
    return value.isNumber() ? Value(value.asDouble() * 2) : value;
}

// Adding the index makes positions visible: of two equal numbers, the one at index 0 stays as it
// is and the one at index 1 grows by 1.
std::optional<Value> addIndex(const Value& element, std::size_t index) {
    return element.isNumber() ? Value(element.asDouble() + static_cast<double>(index)) : element;
}

std::optional<Value> dropKeysNamedDrop(const Value& value, const std::string& key) {
    if (key == "drop") return std::nullopt;
    return value;
}

// Giving nothing for an array element does not remove it, unlike a dictionary value, so the array
// keeps its length.
std::optional<Value> nothingForElements(const Value&, std::size_t) {
    return std::nullopt;
}
}  // namespace

TEST(CollectionUtilsTest, MapValuesRecursivelyRebuildsEveryLevel) {
    struct Case {
        const char* name;
        const char* input;
        CollectionUtils::Transform transform;
        CollectionUtils::ArrayTransform arrayTransform;
        const char* expected;
    };
    // In the first row, 2 is at index 0 of its array and stays 2, while 3 sits under the key d of
    // a dictionary inside that array and is doubled to 6. In the second, the inner array counts
    // from 0 again, so it becomes 10, 11 as the outer one does.
    const Case cases[] = {
        {"dictionary leaves through transform, array elements through arrayTransform",
         R"({"a": 1, "b": {"c": [2, {"d": 3}]}})", doubleNumbers, addIndex,
         R"({"a": 2, "b": {"c": [2, {"d": 6}]}})"},
        {"array indexes count within each array", R"({"l": [10, 10, [10, 10], "t"]})", doubleNumbers,
         addIndex, R"({"l": [10, 11, [10, 11], "t"]})"},
        {"a transform giving nothing removes the key, also nested",
         R"({"keep": 1, "drop": 2, "inner": {"drop": 3, "keep": 4}, "list": [{"drop": 5}]})",
         dropKeysNamedDrop, addIndex, R"({"keep": 1, "inner": {"keep": 4}, "list": [{}]})"},
        {"containers are never handed to the transforms", R"({"drop": {"x": 1}, "list": [[], {}]})",
         dropKeysNamedDrop, nothingForElements, R"({"drop": {"x": 1}, "list": [[], {}]})"},
        {"an element the array transform gives nothing for stays as it was", R"({"l": [1, "x", null]})",
         doubleNumbers, nothingForElements, R"({"l": [1, "x", null]})"},
        {"empty dictionary", "{}", doubleNumbers, addIndex, "{}"},
        {"empty nested array and dictionary", R"({"l": [], "d": {}})", doubleNumbers, addIndex,
         R"({"l": [], "d": {}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value input = json(c.input);
        Value result(
            CollectionUtils::mapValuesRecursively(input.asDictionary(), c.transform, c.arrayTransform));
        EXPECT_EQ(result, json(c.expected)) << result.toJSON();
        // Keys keep their order.
        EXPECT_EQ(result.toJSON(), json(c.expected).toJSON());
    }
}

TEST(CollectionUtilsTest, MapArrayValuesRecursivelyKeepsLengthAndPositions) {
    // Containers take up a position too: the last 1 is at index 4 and becomes 5. The inner array
    // gives 1+0 and 1+1, and the dictionary's 1 is doubled.
    Value input = json(R"([1, {"k": 1}, [1, 1], "t", 1])");
    Value result(CollectionUtils::mapArrayValuesRecursively(input.asArray(), doubleNumbers, addIndex));
    EXPECT_EQ(result, json(R"([1, {"k": 2}, [1, 2], "t", 5])"));
}

TEST(CollectionUtilsTest, TheInputIsLeftUnchanged) {
    Value input = json(R"({"a": 1, "b": {"c": [2]}})");
    // Comparing with the literal text as well as the copy catches a change that reached both,
    // which could happen if the two shared storage.
    Value copy = input;
    CollectionUtils::mapValuesRecursively(input.asDictionary(), doubleNumbers, addIndex);
    EXPECT_EQ(input.toJSON(), R"({"a":1,"b":{"c":[2]}})");
    EXPECT_EQ(copy, input);
}
