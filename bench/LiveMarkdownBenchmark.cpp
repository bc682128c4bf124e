// Markdown decoration of a 10 KB text with about 1,000 ranges: parsing in the worklet runtime
// and formatting, from a cold parser and from its cache, against a bare call of the same
// worklet function in its context with the same text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/hybrid/markdown/MarkdownGlobal.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/jshost/Serializable.h"
#include "platform/jshost/WorkletRuntime.h"
#include "platform/uikit/UIFont.h"

namespace {
using Clock = std::chrono::steady_clock;

// One range of each of three kinds in every 30 characters.
const char* const kParser = R"(function (text) {
    var ranges = [];
    for (var i = 0; i + 30 <= text.length; i += 30) {
        ranges.push({type: 'bold', start: i, length: 8});
        ranges.push({type: 'syntax', start: i + 10, length: 1});
        ranges.push({type: 'blockquote', start: i + 12, length: 10, depth: 1});
    }
    return ranges;
})";

// The line is 29 characters with its line break, and the added space makes 30, the parser's step,
// so each step meets the same words. The loop stops at 342 pieces, 10,260 characters, which gives
// 342 * 3 = 1,026 ranges.
std::string markdownText() {
    std::string line = "**bold** > quoted text here.\n";
    std::string text;
    while (text.size() < 10 * 1024) text += line + " ";
    return text;
}

void BM_LiveMarkdownAgainstABareWorkletCall(benchmark::State& state) {
    const bool cached = state.range(0) == 1;
    auto runtime = std::make_shared<WorkletRuntime>("bench");
    tallyvane::livemarkdown::setMarkdownRuntime(runtime);
    // This one worklet serves both as the registered parser and as the bare call, so both sides
    // run the same script.
    auto worklet = Serializable::worklet(kParser);
    int parserId = tallyvane::livemarkdown::registerMarkdownWorklet(worklet);
    const std::string text = markdownText();
    NSAttributes defaults{{NSFontAttributeName, UIFont::systemFontOfSize(15)}};
    auto style = std::make_shared<RCTMarkdownStyle>();
    style->setSyntaxColor(UIColor::blackColor());
    style->setBlockquoteMarginLeft(4);

    // Lives across the iterations, so what it keeps from one pass is there for the next. Its first
    // pass has nothing to reuse, and that pass is part of the average.
    RCTMarkdownUtils warm;
    warm.setMarkdownStyle(style);
    warm.setParserId(parserId);
    double measured = 0, bare = 0;
    for (auto _ : state) {
        // Formatting writes into the string, so each pass gets a fresh one, made before the clock
        // starts.
        NSMutableAttributedString attributed(text);
        auto start = Clock::now();
        if (cached) {
            warm.applyMarkdownFormatting(attributed, defaults);
        } else {
            // Made anew in each pass so that nothing is carried over. Its setup and its
            // destruction at the end of this block both fall inside the timed span.
            RCTMarkdownUtils cold;
            cold.setMarkdownStyle(style);
            cold.setParserId(parserId);
            cold.applyMarkdownFormatting(attributed, defaults);
        }
        auto middle = Clock::now();
        // The reference includes turning the worklet into a function and copying the text into a
        // value, but not reading the returned ranges or formatting anything.
        runtime->runGuarded([&](JSRuntime& engine) {
            Value function = runtime->materialise(engine, *worklet, nullptr);
            Value result = engine.call(function, {Value(text)});
            benchmark::DoNotOptimize(result);
        });
        auto end = Clock::now();
        measured += std::chrono::duration<double>(middle - start).count();
        bare += std::chrono::duration<double>(end - middle).count();
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["markdown_ms"] = measured * 1e3 / iterations;
    state.counters["bare_call_ms"] = bare * 1e3 / iterations;
    // A ratio of the totals, so the iteration count cancels out: 0.5 s against 0.1 s gives 5.
    state.counters["ratio"] = measured / bare;
    // The parser is taken out while its runtime is still set; the runtime goes last, the reverse
    // of the setup.
    tallyvane::livemarkdown::unregisterMarkdownWorklet(parserId);
    tallyvane::livemarkdown::setMarkdownRuntime(nullptr);
}
}  // namespace

BENCHMARK(BM_LiveMarkdownAgainstABareWorkletCall)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
