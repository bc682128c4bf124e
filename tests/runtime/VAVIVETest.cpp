/*
 * Checks the crossing between script values and native values, then the flattening of nested
 * parameters into query pairs and the reading and writing of JSON text. The bridge tests load a
 * runtime in SetUp, evaluate small scripts and hand the results to static conversions or to a
 * function call. The query pair and JSON tests build plain values and need no runtime.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/runtime/JSONText.h"
#include "app/runtime/QueryPairs.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/ScriptFixture.h"

class VAVIVETest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
    }
};

TEST_F(VAVIVETest, NumberConversionsFollowTheEngine) {
    struct Case {
        const char* script;
        std::uint64_t uint32;
        double number;
    };
    // The unsigned result is the number with its fraction dropped, taken modulo 2^32: -1 gives
    // 4294967295, 3.9 gives 3 and 4294967301, which is 2^32 + 5, gives 5. The double keeps the
    // number as it is.
    const Case cases[] = {
        {"-1", 4294967295u, -1}, {"3.9", 3, 3.9}, {"undefined", 0, NAN},
        {"'12.5'", 12, 12.5},    {"null", 0, 0},  {"4294967301", 5, 4294967301.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptValue v = eval(c.script);
        EXPECT_EQ(VAVIVE::unsignedIntegerWithJSValue(v), c.uint32);
        double d = VAVIVE::doubleWithJSValue(v);
        // NaN is unequal to itself, so a plain comparison could not pass for "undefined".
        if (std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(d));
        } else {
            EXPECT_DOUBLE_EQ(d, c.number);
        }
    }
    EXPECT_EQ(VAVIVE::jsValueWithUnsignedInteger((1ull << 32) + 5).toDouble(), 5);
}

TEST_F(VAVIVETest, KindTestsAndText) {
    EXPECT_EQ(VAVIVE::NSStringWithJSValue(eval("null")), "null");
    EXPECT_EQ(VAVIVE::NSStringWithJSValue(eval("undefined")), "undefined");
    // The emoji is a surrogate pair in a script string and must come back as one character of
    // UTF-8.
    EXPECT_EQ(VAVIVE::NSStringWithJSValue(eval("'héllo 😀'")), "héllo 😀");
    EXPECT_TRUE(VAVIVE::jsValueIsNull(ScriptValue()));
    EXPECT_FALSE(VAVIVE::jsValueIsUndefined(ScriptValue()));
    EXPECT_TRUE(VAVIVE::jsValueIsFunction(eval("(function f() {})")));
    EXPECT_FALSE(VAVIVE::jsValueIsFunction(eval("(() => 1)")));
    EXPECT_FALSE(VAVIVE::jsValueIsFunction(eval("({})")));
    EXPECT_FALSE(VAVIVE::jsValueIsFunction(ScriptValue()));
}

TEST_F(VAVIVETest, DictionariesCrossAsJSONText) {
    // The dictionary is parsed from a string's text: an array at the top will do, while a bare
    // number or an object that is not text gives nothing.
    auto array = VAVIVE::dictionaryWithJSValue(eval("'[1,2]'"));
    ASSERT_TRUE(array);
    EXPECT_TRUE(array->isArray());
    EXPECT_FALSE(VAVIVE::dictionaryWithJSValue(eval("'7'")));
    EXPECT_FALSE(VAVIVE::dictionaryWithJSValue(eval("({a: 1})")));

    Value model = Value::Dictionary{{"b", Value::Array{true, "x"}}, {"n", 2.5}, {"z", nullptr}};
    ScriptValue object = VAVIVE::jsValueWithDictionary(model);
    eval("var probe;");
    VAVIVE::callFunction(eval("(function (o) { probe = JSON.stringify(o); })"), {object.toWrappedValue()});
    EXPECT_EQ(evalString("probe"), R"({"b":[true,"x"],"n":2.5,"z":null})");
}

TEST_F(VAVIVETest, CallingAbsentOrNonFunctionValuesCallsNothing) {
    for (const char* script : {"null", "undefined", "42", "({a: 1})"}) {
        SCOPED_TRACE(script);
        EXPECT_TRUE(VAVIVE::callFunction(eval(script)).isNull());
    }
    // Four calls leave two such lines, so two of the values are turned away silently.
    EXPECT_EQ(countLogged("callFunction was given a value that is not a function"), 2);
    EXPECT_TRUE(exits.empty());
}

TEST_F(VAVIVETest, ASyntaxErrorIsReportedOnceAndAnswersNothing) {
    EXPECT_TRUE(VAVIVE::evaluateScript("var = ;", "broken.js").isAbsent());
    EXPECT_EQ(countLogged("[info] SyntaxError"), 1);
    RunLoop::main().advance(0.1);
    EXPECT_EQ(exits.size(), 1u);
}

TEST(QueryPairsTest, FlattensNestedParametersInKeyOrder) {
    // Keys come out sorted at each level, so "b" precedes "c" although "c" was given first.
    Value params = Value::Dictionary{{"a", Value::Dictionary{{"c", 1}, {"b", Value::Array{true, "x"}}}}};
    auto pairs = QueryPairs::flatten(params);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].field.asString(), "a[b][0]");
    EXPECT_EQ(pairs[0].value.asString(), "true");
    EXPECT_EQ(pairs[1].field.asString(), "a[b][1]");
    EXPECT_EQ(pairs[1].value.asString(), "x");
    EXPECT_EQ(pairs[2].field.asString(), "a[c]");
    EXPECT_EQ(pairs[2].value.asInt64(), 1);

    Value plain = QueryPairs::pairs(Value::Dictionary{{"z", 1}, {"a", Value::Dictionary{{"k", false}}}});
    EXPECT_EQ(plain.find("a[k]")->asString(), "false");
    EXPECT_EQ(plain.find("z")->asString(), "1");

    // A space becomes %20 in a field or a value, while "&" and the brackets stay as they are.
    Value encoded = QueryPairs::URLEncodedPairs(Value::Dictionary{{"a b", "x&y"}, {"c[d]", "1 2"}});
    EXPECT_EQ(encoded.find("a%20b")->asString(), "x&y");
    EXPECT_EQ(encoded.find("c[d]")->asString(), "1%202");
}

TEST(JSONTextTest, OnlyObjectsAndArraysAtTheTopAndOwnKeyOrder) {
    EXPECT_FALSE(JSONText::kg_JSONObject("12"));
    EXPECT_FALSE(JSONText::kg_JSONObject("{oops"));
    auto parsed = JSONText::kg_JSONObject(R"({"b":1,"a":{"y":[1,"2"],"x":null}})");
    ASSERT_TRUE(parsed);
    // Keys keep the order of the parsed text, "b" before "a" and "y" before "x", so writing gives
    // the same text back.
    EXPECT_EQ(*JSONText::kg_JSONString(parsed), R"({"b":1,"a":{"y":[1,"2"],"x":null}})");
    EXPECT_NE(JSONText::kg_prettyJSONString(parsed)->find('\n'), std::string::npos);
    EXPECT_FALSE(JSONText::kg_JSONString(std::nullopt));
    EXPECT_THROW(JSONText::kg_JSONString(Value(Value::Data{1, 2})), JSONWriteError);
}
