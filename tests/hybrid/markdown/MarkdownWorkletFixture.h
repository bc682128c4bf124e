/*
 * Gives markdown tests a live script engine in place of a stubbed parser. SetUp installs the
 * runtime, registers the script and keeps the id that tests pass on to name this parser. A test
 * can then compare calls() before and after a step to see whether the text was parsed again or an
 * earlier result was used.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/hybrid/markdown/MarkdownGlobal.h"
#include "platform/jshost/Serializable.h"
#include "platform/jshost/WorkletRuntime.h"

// A real worklet runtime set as the markdown runtime, and a parser that counts its calls in the
// runtime's global "calls": "# " starts a heading, "> " a quoted line (its terminator
// included), and "**" marks syntax around bold text.
class MarkdownWorkletFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_shared<WorkletRuntime>("markdown");
        tallyvane::livemarkdown::setMarkdownRuntime(runtime);
        // Splitting on newlines drops them, hence the + 1 for each line, and Math.min keeps the
        // last line inside the text. In "> a\nb" the quote gets length min(5, 0 + 3 + 1) = 4,
        // newline included; in "> a" alone it gets min(3, 4) = 3.
        parserId = tallyvane::livemarkdown::registerMarkdownWorklet(Serializable::worklet(R"(function (text) {
            globalThis.calls = (globalThis.calls || 0) + 1;
            if (text.startsWith('# '))
                return [{type: 'syntax', start: 0, length: 2}, {type: 'h1', start: 2, length: text.length - 2}];
            const ranges = [];
            let start = 0;
            for (const line of text.split('\n')) {
                if (line.startsWith('> ')) {
                    const end = Math.min(text.length, start + line.length + 1);
                    ranges.push({type: 'syntax', start: start, length: 1});
                    ranges.push({type: 'blockquote', start: start, length: end - start, depth: 1});
                }
                start += line.length + 1;
            }
            const bold = /\*\*([^*]+)\*\*/g;
            let m;
            while ((m = bold.exec(text)) !== null) {
                ranges.push({type: 'syntax', start: m.index, length: 2});
                ranges.push({type: 'bold', start: m.index + 2, length: m[1].length});
                ranges.push({type: 'syntax', start: m.index + 2 + m[1].length, length: 2});
            }
            return ranges;
        })"));
    }
    void TearDown() override { tallyvane::livemarkdown::resetMarkdownState(); }

    double calls() {
        // The counter does not exist until the first parse, so a value that is not a number reads
        // as 0.
        double count = 0;
        runtime->runGuarded([&](JSRuntime& engine) {
            Value value = engine.global("calls");
            count = value.isNumber() ? value.asDouble() : 0;
        });
        return count;
    }

    std::shared_ptr<WorkletRuntime> runtime;
    int parserId = 0;
};
