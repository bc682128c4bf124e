/*
 * Runs real worklet sources through MarkdownParser and checks what it returns, caches and rejects.
 * A test registers a source, gets an id and calls parse() with text and id; the parser runs the
 * worklet in the shared runtime and turns its answer into ranges. The registry and the runtime
 * setting are global, so SetUp installs a new runtime and TearDown resets the state. The cache
 * belongs to the parser object, and calls() shows whether a parse reached the worklet or was
 * answered from that cache.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

#include "app/hybrid/markdown/MarkdownGlobal.h"
#include "app/hybrid/markdown/MarkdownParser.h"
#include "platform/foundation/Console.h"
#include "platform/jshost/Serializable.h"
#include "platform/jshost/WorkletRuntime.h"

namespace md = tallyvane::livemarkdown;

// A real worklet runtime set as the markdown runtime; parsers are worklet sources whose calls
// count in the runtime's global "calls".
class MarkdownParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console::reset();
        runtime = std::make_shared<WorkletRuntime>("markdown");
        md::setMarkdownRuntime(runtime);
    }
    void TearDown() override { md::resetMarkdownState(); }

    // The counter comes before the body, so a call counts even when the body throws. Returns the
    // id that parse() expects.
    int registerParser(const std::string& body) {
        return md::registerMarkdownWorklet(Serializable::worklet(
            "function (text) { globalThis.calls = (globalThis.calls || 0) + 1; " + body + " }"));
    }
    // A parser answering the ranges written as JSON-ish script text.
    int registerAnswer(const std::string& ranges) { return registerParser("return " + ranges + ";"); }
    double calls() {
        double count = 0;
        // The count lives inside the engine, so it is read under the same guard that the parser's
        // calls use.
        runtime->runGuarded([&](JSRuntime& engine) { count = engine.global("calls").asDouble(); });
        return count;
    }

    std::shared_ptr<WorkletRuntime> runtime;
    MarkdownParser parser;
};

TEST_F(MarkdownParserTest, TheOneEntryCacheIsKeyedByTextAndParserId) {
    int first = registerAnswer("[{type: 'bold', start: 0, length: 1}]");
    int second = registerAnswer("[]");
    // Holding on to this result also keeps its address from being reused, so the pointer
    // comparisons below are reliable.
    MarkdownRanges a = parser.parse("hello", first);
    EXPECT_EQ(a->size(), 1u);
    EXPECT_EQ(parser.parse("hello", first), a);  // the very same result, no second call
    EXPECT_EQ(calls(), 1);
    // One entry only: this call replaces the one for the first id, so going back to that id costs
    // a third call.
    parser.parse("hello", second);
    EXPECT_EQ(calls(), 2);
    EXPECT_NE(parser.parse("hello", first), a);
    EXPECT_EQ(calls(), 3);
    parser.parse("hello!", first);
    EXPECT_EQ(calls(), 4);
}

TEST_F(MarkdownParserTest, FailuresGiveAnEmptyResultThatIsCachedUnlessNoRuntimeIsSet) {
    int throwing = registerParser("throw new Error('bad');");
    // The exception does not leave parse(); the result is an empty list, not a null pointer.
    MarkdownRanges thrown = parser.parse("x", throwing);
    EXPECT_TRUE(thrown->empty());
    EXPECT_EQ(parser.parse("x", throwing), thrown);
    EXPECT_EQ(calls(), 1);

    int gone = registerAnswer("[{type: 'bold', start: 0, length: 1}]");
    md::unregisterMarkdownWorklet(gone);
    // The text is the same "x" but the id is new, so the cached failure above does not answer.
    MarkdownRanges unknown = parser.parse("x", gone);
    EXPECT_TRUE(unknown->empty());
    EXPECT_EQ(parser.parse("x", gone), unknown);
    // Still 1 from the throwing parser: an unregistered id never reaches a worklet.
    EXPECT_EQ(calls(), 1);
}

TEST_F(MarkdownParserTest, WithNoRuntimeTheEmptyResultIsNotCached) {
    int parserId = registerAnswer("[{type: 'bold', start: 0, length: 1}]");
    // The registration is independent of the runtime and stays valid while none is set.
    md::setMarkdownRuntime(nullptr);
    EXPECT_TRUE(parser.parse("y", parserId)->empty());
    md::setMarkdownRuntime(runtime);
    // Same text and id as the failed attempt. Had the empty result been cached, this would still
    // be empty.
    EXPECT_EQ(parser.parse("y", parserId)->size(), 1u);
}

TEST_F(MarkdownParserTest, ElementsAreTruncatedCheckedAndKeptInTheParsersOrder) {
    struct Case {
        const char* element;
        const char* text;
        std::optional<MarkdownRange> expected;
    };
    // Numbers are cut to whole ones before the bounds are checked: 2.9 and 3.2 become 2 and 3, and
    // 2 + 3 = 5 just fits "hello", while 3 + 3 = 6 does not. A missing depth becomes 1, a depth of
    // 0 is kept and a negative one drops the element.
    const Case cases[] = {
        {"{type: 'bold', start: 0, length: 0}", "hello", std::nullopt},
        {"{type: 'bold', start: 2.9, length: 3.2}", "hello", MarkdownRange("bold", {2, 3}, 1)},
        {"{type: 'bold', start: 2, length: 3}", "hello", MarkdownRange("bold", {2, 3}, 1)},
        {"{type: 'bold', start: 3, length: 3}", "hello", std::nullopt},
        {"{type: 'bold', start: -1, length: 2}", "hello", std::nullopt},
        {"{type: 'blockquote', start: 0, length: 1, depth: 0}", "hello",
         MarkdownRange("blockquote", {0, 1}, 0)},
        {"{type: 'blockquote', start: 0, length: 1, depth: 2.7}", "hello",
         MarkdownRange("blockquote", {0, 1}, 2)},
        {"{type: 'sparkle', start: 1, length: 1}", "hello", MarkdownRange("sparkle", {1, 1}, 1)},
        // UTF-16 code units: the emoji is two.
        {"{type: 'emoji', start: 0, length: 2}", "\xF0\x9F\x98\x80", MarkdownRange("emoji", {0, 2}, 1)},
        // Values a 32-bit conversion cannot take, and a sum past 32 bits.
        {"{type: 'bold', start: 2147483647, length: 1}", "hello", std::nullopt},
        {"{type: 'bold', start: NaN, length: 1}", "hello", std::nullopt},
        {"{type: 'bold', start: 0, length: Infinity}", "hello", std::nullopt},
        {"{type: 'bold', start: 1e12, length: 1}", "hello", std::nullopt},
        {"{type: 'bold', start: 0, length: -1e12}", "hello", std::nullopt},
        {"{type: 'blockquote', start: 0, length: 1, depth: -1}", "hello", std::nullopt},
        {"{type: 'blockquote', start: 0, length: 1, depth: NaN}", "hello", std::nullopt},
    };
    for (const Case& c : cases) {
        // A new parser and a new id for each element, so no case can be answered from the cache of
        // another.
        MarkdownParser fresh;
        int parserId = registerAnswer(std::string("[") + c.element + "]");
        MarkdownRanges ranges = fresh.parse(c.text, parserId);
        if (c.expected) {
            ASSERT_EQ(ranges->size(), 1u) << c.element;
            EXPECT_EQ(ranges->front(), *c.expected) << c.element;
        } else {
            EXPECT_TRUE(ranges->empty()) << c.element;
        }
    }

    // Only the empty second element is dropped. The rest is neither sorted by start nor freed of
    // duplicates, so the equal first and last elements both stay.
    int ordered = registerAnswer(
        "[{type: 'zeta', start: 3, length: 1}, {type: 'bold', start: 0, length: 0}, "
        "{type: 'alpha', start: 0, length: 5}, {type: 'zeta', start: 3, length: 1}]");
    MarkdownRanges ranges = parser.parse("hello", ordered);
    ASSERT_EQ(ranges->size(), 3u);
    EXPECT_EQ((*ranges)[0].type(), "zeta");
    EXPECT_EQ((*ranges)[1].type(), "alpha");
    EXPECT_EQ((*ranges)[2].type(), "zeta");
}

TEST_F(MarkdownParserTest, AnOutputOfTheWrongShapeWarnsAndGivesNothing) {
    // Unlike a range that is out of bounds, a wrong type or missing field discards the whole
    // answer, including the valid elements before it.
    const char* outputs[] = {
        "[{type: 'bold', start: 0, length: 1}, {type: 'bold', start: 0, length: '2'}]",
        "'not an array'",
        "[{type: 'bold', start: 0, length: 1}, 7]",
        "[{type: 3, start: 0, length: 1}]",
        "[{type: 'bold', length: 1}]",
        "[{type: 'blockquote', start: 0, length: 1, depth: '1'}]",
    };
    for (const char* output : outputs) {
        // Empties the log so that the count below covers this output alone: one warning per parse.
        Console::reset();
        MarkdownParser fresh;
        EXPECT_TRUE(fresh.parse("hello", registerAnswer(output))->empty()) << output;
        auto lines = Console::lines();
        ASSERT_EQ(lines.size(), 1u) << output;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(lines[0].rfind("[LiveMarkdown] Incorrect schema of worklet parser output: ", 0), 0u)
            << lines[0];
    }
}

TEST_F(MarkdownParserTest, ParsersOnSeveralThreadsTakeTurnsInTheOneRuntime) {
    // The worklet notices when another call is inside the runtime at the same time.
    int parserId = registerParser(R"(
        if (globalThis.inside) globalThis.overlaps = (globalThis.overlaps || 0) + 1;
        globalThis.inside = true;
        var s = 0; for (var i = 0; i < 2000; i++) s += i;
        globalThis.inside = false;
        return [{type: 'bold', start: 0, length: 1}];)");
    // Each thread has its own parser, and thus its own cache, and a different text in every round,
    // so no parse is skipped.
    auto work = [parserId] {
        MarkdownParser own;
        for (int i = 0; i < 100; ++i) own.parse("text " + std::to_string(i), parserId);
    };
    std::thread other(work);
    // Changes the registry while the others look up their parser in it. These worklets are never
    // called and so do not count.
    std::thread registrar([] {
        for (int i = 0; i < 100; ++i)
            md::unregisterMarkdownWorklet(
                md::registerMarkdownWorklet(Serializable::worklet("function (t) { return []; }")));
    });
    work();
    other.join();
    registrar.join();
    // Starts at -1 so that the check fails if the lambda does not run. With no overlap the global
    // is never set and has to read as 0.
    double overlaps = -1;
    runtime->runGuarded([&](JSRuntime& engine) { overlaps = engine.global("overlaps").asDouble(); });
    EXPECT_EQ(overlaps, 0);
    // Two threads with 100 parses each, the test's own thread being one of them.
    EXPECT_EQ(calls(), 200);
}
