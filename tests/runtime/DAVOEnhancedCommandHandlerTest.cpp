/*
 * Checks how DAVOEnhancedCommandHandler unpacks a JSON parcel from davoCall: it takes out the
 * _commandHeader object, swaps texts like _function#1 for the functions passed after the parcel,
 * and hands both parts to handle. A recording subclass, registered under the name the scripts use,
 * stores what handle received in static fields for the tests to read. Refused parcels answer
 * "false", never reach handle, and are told apart by their log lines. The last two tests use
 * handler objects directly, without a runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOEnhancedCommandHandler.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Keeps what the parcel base hands over, so tests can look at it after the davoCall.
class davoTestParcelRecorder : public DAVOEnhancedCommandHandler {
public:
    ScriptValue handle(const Value& header, const Value& parcel) override {
        ++calls;
        lastHeader = header;
        lastParcel = parcel;
        // Seeing this text as the script's answer shows that handle's result travels back through
        // davoCall.
        return VAVIVE::jsValueWithNSString(Value("handled"));
    }
    // Static, because davoCall reaches the handler by its class name and the test holds no
    // instance. The optionals tell "handle was not called" from an empty value.
    static inline int calls = 0;
    static inline std::optional<Value> lastHeader;
    static inline std::optional<Value> lastParcel;
};
TALLYVANE_REGISTER_CLASS(davoTestParcelRecorder);

// The script's answer when the parcel base refuses the call.
constexpr const char* kRefused = "false";
}  // namespace

class DAVOEnhancedCommandHandlerTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        davoTestParcelRecorder::calls = 0;
        loadRuntime();
        // Both are ordinary function expressions, since arrow functions are not accepted as
        // function arguments. Their different return values show which one a placeholder became.
        eval("var f = function () { return 'first'; }; var g = function () { return 'second'; };");
    }
    void TearDown() override {
        // Recorded script values belong to this test's context.
        davoTestParcelRecorder::lastHeader.reset();
        davoTestParcelRecorder::lastParcel.reset();
        // Comes after the records are dropped, so that no recorded function is still held when the
        // base fixture is torn down.
        ScriptFixture::TearDown();
    }

    // Valid only after handle has run, as it dereferences without a check; tests assert a recorded
    // call or parcel first.
    const Value& parcel() const { return *davoTestParcelRecorder::lastParcel; }
    const Value& header() const { return *davoTestParcelRecorder::lastHeader; }

    // The position of the first log line equal to `line`, or -1.
    long indexOfLine(const std::string& line) const {
        auto lines = logLines();
        auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
    }
    // Gives empty text outside the log, so asking for the neighbour of a first or last line fails
    // a comparison and does not read past the end.
    std::string lineAt(long index) const {
        auto lines = logLines();
        return index >= 0 && index < static_cast<long>(lines.size()) ? lines[index] : std::string();
    }
};

// Numbers count from 0, so with f and g passed, _function#0 is f and _function#1 is g. Texts that
// name no passed function, such as _function#2 or _function#-1, stay as they are, and keys are
// never replaced.
TEST_F(DAVOEnhancedCommandHandlerTest, PlaceholdersAnywhereInTheParcelBecomeTheFunctionsTheyName) {
    std::string answer = evalString(R"(
        davoCall('davoTestParcelRecorder', JSON.stringify({
            _commandHeader: {viewHostID: 3, method: 'setViewModel'},
            outer: {items: ['keep', '_function#1']},
            first: '_function#0',
            bare: '_function#',
            letter: '_function#a',
            negative: '_function#-1',
            pastTheEnd: '_function#2',
            '_function#0': 'keys stay'
        }), f, g)
    )");
    EXPECT_EQ(answer, "handled");
    ASSERT_EQ(davoTestParcelRecorder::calls, 1);

    // Two levels down, inside an array: the second function, callable as such.
    const Value& nested = parcel().find("outer")->find("items")->asArray().at(1);
    ASSERT_TRUE(nested.isScript());
    // The function is stored wrapped in a Value, so it has to be turned back into a script value
    // before it can be called.
    EXPECT_EQ(VAVIVE::callFunction(ScriptValue::fromWrappedValue(nested)).toString(), "second");
    EXPECT_EQ(VAVIVE::callFunction(ScriptValue::fromWrappedValue(*parcel().find("first"))).toString(),
              "first");
    EXPECT_EQ(parcel().find("outer")->find("items")->asArray().at(0), Value("keep"));

    for (const auto& [key, text] : {std::pair{"bare", "_function#"},
                                    {"letter", "_function#a"},
                                    {"negative", "_function#-1"},
                                    {"pastTheEnd", "_function#2"},
                                    {"_function#0", "keys stay"}}) {
        SCOPED_TRACE(key);
        ASSERT_NE(parcel().find(key), nullptr);
        EXPECT_EQ(*parcel().find(key), Value(text));
    }

    // The header arrives on its own and never inside the parcel.
    EXPECT_EQ(header(), (Value(Value::Dictionary{{"viewHostID", 3}, {"method", "setViewModel"}})));
    EXPECT_EQ(parcel().find("_commandHeader"), nullptr);
    // Eight keys were sent, and taking out _commandHeader leaves seven.
    EXPECT_EQ(parcel().asDictionary().size(), 7u);
}

TEST_F(DAVOEnhancedCommandHandlerTest, FunctionArgumentsEndAtTheFirstThatIsNoFunction) {
    struct Case {
        const char* name;
        const char* functions;  // what follows the parcel in the davoCall
        bool firstIsFunction;
        bool secondIsFunction;
    };
    // With ", f, 7, g" the list is just f, so _function#1 finds nothing even though g follows the
    // number. A leading text or arrow function leaves the list empty, and both placeholders stay
    // text.
    const Case cases[] = {
        {"none", "", false, false},
        {"two", ", f, g", true, true},
        {"a number ends the list", ", f, 7, g", true, false},
        {"a leading non-function ends it at once", ", 'f', f, g", false, false},
        {"an arrow function is no function", ", () => 1, g", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so the assertion after the call proves that this call reached
        // handle and not an earlier one.
        davoTestParcelRecorder::lastParcel.reset();
        eval(std::string(
                 "davoCall('davoTestParcelRecorder', JSON.stringify({_commandHeader: {}, a: '_function#0', "
                 "b: ['_function#1']})") +
             c.functions + ")");
        ASSERT_TRUE(davoTestParcelRecorder::lastParcel);
        const Value& a = *parcel().find("a");
        const Value& b = parcel().find("b")->asArray().at(0);
        EXPECT_EQ(a.isScript(), c.firstIsFunction);
        EXPECT_EQ(b.isScript(), c.secondIsFunction);
        if (!c.firstIsFunction) {
            EXPECT_EQ(a, Value("_function#0"));
        }
        if (!c.secondIsFunction) {
            EXPECT_EQ(b, Value("_function#1"));
        }
    }
}

// The header must be present and be an object. In the last row a placeholder stands in its place
// with f to match, and that is refused too.
TEST_F(DAVOEnhancedCommandHandlerTest, AParcelWithoutAHeaderObjectIsRefused) {
    for (const char* parcelScript :
         {"JSON.stringify({viewHostID: 3})", "JSON.stringify({_commandHeader: 5})",
          "JSON.stringify({_commandHeader: null})", "JSON.stringify({_commandHeader: '_function#0'}), f"}) {
        SCOPED_TRACE(parcelScript);
        // Each row logs the same line, so it is counted before and after; a plain search would be
        // satisfied by the first row's line.
        int before = countLogged("[info] The unpacked parcel is in the wrong format");
        EXPECT_EQ(evalString(std::string("davoCall('davoTestParcelRecorder', ") + parcelScript + ")"),
                  kRefused);
        EXPECT_EQ(countLogged("[info] The unpacked parcel is in the wrong format"), before + 1);
    }
    EXPECT_EQ(davoTestParcelRecorder::calls, 0);
    EXPECT_FALSE(logged("Unable to unpack parcel"));
}

TEST_F(DAVOEnhancedCommandHandlerTest, UnparsableParcelLogsTheParserErrorThenBothFailureLines) {
    std::string parserError;
    // The same broken text is parsed here to learn the error message the handler is expected to
    // log.
    ASSERT_FALSE(Value::parseJSON("{\"_commandHeader\": {", &parserError));
    ASSERT_FALSE(parserError.empty());

    EXPECT_EQ(evalString(R"(davoCall('davoTestParcelRecorder', '{"_commandHeader": {', f))"), kRefused);
    long parseLine = indexOfLine("[info] Unable to parse command arguments");
    // At least 1, because the parser's own message must stand on the line before it.
    ASSERT_GE(parseLine, 1);
    EXPECT_EQ(lineAt(parseLine - 1), "[info] " + parserError);
    EXPECT_EQ(lineAt(parseLine + 1), "[info] Unable to unpack parcel");
    EXPECT_EQ(davoTestParcelRecorder::calls, 0);
}

TEST_F(DAVOEnhancedCommandHandlerTest, ParcelsThatAreNoObjectAreRefusedWithoutAParserError) {
    // JSON whose top level is not an object, and calls too short to carry a parcel.
    for (const char* call :
         {"davoCall('davoTestParcelRecorder', '[1, 2]', f)", "davoCall('davoTestParcelRecorder')"}) {
        SCOPED_TRACE(call);
        long before = static_cast<long>(logLines().size());
        EXPECT_EQ(evalString(call), kRefused);
        auto lines = logLines();
        // Exactly two lines: [1, 2] parses without an error and the short call has nothing to
        // parse, so there is no parser message to log.
        ASSERT_EQ(static_cast<long>(lines.size()), before + 2);
        EXPECT_EQ(lines[before], "[info] Unable to parse command arguments");
        EXPECT_EQ(lines[before + 1], "[info] Unable to unpack parcel");
    }
    EXPECT_EQ(davoTestParcelRecorder::calls, 0);
    EXPECT_TRUE(exits.empty());
}

TEST(DAVOEnhancedCommandHandlerPlaceholderTest, PlaceholderNumbersAreSignedDecimalsOnly) {
    davoTestParcelRecorder handler;
    struct Case {
        Value value;
        bool isPlaceholder;
        std::optional<std::int64_t> index;
    };
    // The two answers are independent. A text counts as a placeholder when it starts with
    // _function# in exactly this case and something follows, so _function#a is one, yet has no
    // index. The index allows a sign and leading zeros but no spaces or trailing letters. The
    // smallest 64-bit number is accepted, and 9223372036854775808, one above the largest, gives no
    // index.
    const Case cases[] = {
        {Value("_function#1"), true, 1},
        {Value("_function#007"), true, 7},
        {Value("_function#-2"), true, -2},
        {Value("_function#+3"), true, 3},
        {Value("_function#-9223372036854775808"), true, INT64_MIN},
        {Value("_function#9223372036854775808"), true, std::nullopt},
        {Value("_function#"), false, std::nullopt},
        {Value("_function#a"), true, std::nullopt},
        {Value("_function#1a"), true, std::nullopt},
        {Value("_function# 1"), true, std::nullopt},
        {Value("_function#-"), true, std::nullopt},
        {Value("_function#--1"), true, std::nullopt},
        {Value("x_function#1"), false, std::nullopt},
        {Value("_Function#1"), false, std::nullopt},
        {Value(1), false, std::nullopt},
        {Value(), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.description());
        EXPECT_EQ(handler.isFunctionPlaceholder(c.value), c.isPlaceholder);
        EXPECT_EQ(handler.functionIndex(c.value), c.index);
    }
}

TEST(DAVOEnhancedCommandHandlerDeathTest, TheBaseHandleStopsTheProgram) {
    // The threadsafe style runs the death test in a freshly started copy of the test program,
    // which avoids forking while other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DAVOEnhancedCommandHandler base;
    Value empty{Value::Dictionary{}};
    // The call has to end the child process and leave this message in its error output.
    EXPECT_DEATH(base.handle(empty, empty), "This method must be overridden");
}
