// Text between native UTF-8 and the engine's strings, in scripts and in values both ways.
#include <gtest/gtest.h>

#include <string>

#include "platform/jshost/JSRuntime.h"

namespace {
std::string evaluated(JSRuntime& runtime, const std::string& script) {
    std::string error;
    Value result = runtime.evaluateValue(script, "test", &error);
    return error.empty() ? result.description() : "threw " + error;
}

// The engine sees the characters the UTF-8 spells (invalid bytes replaced, never cut), and the
// text read back is what came in, plain ASCII or not.
TEST(ScriptStringsTest, TextReachesTheEngineAsItsCharactersAndComesBackTheSame) {
    struct Case {
        std::string utf8;
        const char* codes;  // the string's UTF-16 code units in the engine
        std::string readBack;
    };
    const Case cases[] = {
        {"", "", ""},
        {"ab c", "97,98,32,99", "ab c"},
        {"caf\xC3\xA9", "99,97,102,233", "caf\xC3\xA9"},
        {"\xF0\x9F\x98\x80!", "55357,56832,33", "\xF0\x9F\x98\x80!"},
        {std::string("a\0b", 3), "97,0,98", std::string("a\0b", 3)},
        {"x\xFFy", "120,65533,121", "x\xEF\xBF\xBDy"},
        // A surrogate spelled in UTF-8 and an overlong slash: each byte replaced.
        {"a\xED\xA0\x80", "97,65533,65533,65533", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a\xC0\xAF", "97,65533,65533", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    auto runtime = JSRuntime::make();
    for (const Case& c : cases) {
        runtime->setGlobal("text", Value(c.utf8));
        EXPECT_EQ(
            evaluated(*runtime, "Array.from({length: text.length}, (_, i) => text.charCodeAt(i)).join()"),
            c.codes)
            << c.utf8;
        std::string error;
        EXPECT_EQ(runtime->evaluateValue("text", "test", &error).asString(), c.readBack) << c.utf8;
    }
}

// Scripts run alike whether their text is all ASCII or not.
TEST(ScriptStringsTest, ScriptsOfAnyTextRun) {
    auto runtime = JSRuntime::make();
    EXPECT_EQ(evaluated(*runtime, "'ab'.length + 40"), "42");
    EXPECT_EQ(evaluated(*runtime, "'\xC3\xA9\xF0\x9F\x98\x80'.length + 39"), "42");
    EXPECT_EQ(evaluated(*runtime, "var caf\xC3\xA9 = 'cr\xC3\xA8me'; caf\xC3\xA9"), "cr\xC3\xA8me");
    // What a script makes comes back as UTF-8, a lone surrogate replaced.
    std::string error;
    EXPECT_EQ(runtime->evaluateValue("'a\\uD800b\\uD83D\\uDE00' + 'caf\\u00e9'", "test", &error).asString(),
              "a\xEF\xBF\xBD"
              "b\xF0\x9F\x98\x80"
              "caf\xC3\xA9");
}
}  // namespace
