// A dictionary of 64 K keys crossing as JSON text, read and written natively against the
// engine's JSON.parse and JSON.stringify of the same text.
#include <JavaScriptCore/JavaScript.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "app/runtime/ScriptContext.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/Value.h"

namespace {
constexpr int kKeys = 64 * 1024;

// Built once and shared by both benchmarks. It has no spaces, since the write benchmark compares
// the output with it character for character.
const std::string& wideJSON() {
    static const std::string text = [] {
        std::string json = "{";
        for (int i = 0; i < kKeys; ++i) {
            if (i) json += ',';
            json += "\"field" + std::to_string(i) + "\":";
            // Values alternate between text and whole numbers: field2 holds "value 2" and field3
            // holds 21. The largest product, 65535 * 7 = 458745, fits an int.
            json += i % 2 ? std::to_string(i * 7) : "\"value " + std::to_string(i) + "\"";
        }
        return json + "}";
    }();
    return text;
}

double seconds(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// Takes both times as sums in seconds and reports milliseconds per iteration: 0.5 s over 10
// iterations is 50 ms.
void reportAgainstEngine(benchmark::State& state, const char* engineCounter, double engine, double native,
                         const PairedRounds& rounds) {
    auto iterations = static_cast<double>(state.iterations());
    state.counters[engineCounter] = engine * 1e3 / iterations;
    state.counters["native_ms"] = native * 1e3 / iterations;
    rounds.report(state, BenchGates::wideDictionary);
}

// Reading: the parse and the drop of the model, against the engine's parse (its model goes
// through its collector).
void BM_WideDictionaryReadVsJSONParse(benchmark::State& state) {
    const std::string& text = wideJSON();
    JSGlobalContextRef ctx = BenchRuntime::shared().context()->ref();
    // Made once outside the loop, so that converting the text to the engine's string is not
    // counted as parsing.
    JSStringRef string = JSStringCreateWithUTF8CString(text.c_str());
    // One untimed parse on each side, so that first-use costs do not fall into the first round.
    JSValueMakeFromJSONString(ctx, string);
    Value::parseJSON(text);
    double engine = 0, native = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        JSValueRef parsed = JSValueMakeFromJSONString(ctx, string);
        auto engineEnd = std::chrono::steady_clock::now();
        std::optional<Value> model = Value::parseJSON(text);
        // The keys are all different, so a complete parse has exactly kKeys entries. The check
        // needs the model and so comes before the reset, inside the native span.
        bool parsedBoth =
            parsed && JSValueIsObject(ctx, parsed) && model && model->asDictionary().size() == kKeys;
        // Dropped explicitly, since the destructor would otherwise run at the end of the loop
        // body, after the clock was read.
        model.reset();
        auto nativeEnd = std::chrono::steady_clock::now();
        if (!parsedBoth) {
            state.SkipWithError("the wide dictionary did not parse");
            break;
        }
        engine += seconds(start, engineEnd);
        native += seconds(engineEnd, nativeEnd);
        rounds.add(seconds(engineEnd, nativeEnd), seconds(start, engineEnd));
    }
    JSStringRelease(string);
    // After an error the sums cover only part of the rounds, so nothing is reported.
    if (!state.error_occurred()) reportAgainstEngine(state, "JSON.parse_ms", engine, native, rounds);
}

void BM_WideDictionaryWriteVsJSONStringify(benchmark::State& state) {
    const std::string& text = wideJSON();
    JSGlobalContextRef ctx = BenchRuntime::shared().context()->ref();
    JSStringRef string = JSStringCreateWithUTF8CString(text.c_str());
    JSValueRef object = JSValueMakeFromJSONString(ctx, string);
    // The parsed object does not depend on the source string, which can go at once, before the
    // early return below.
    JSStringRelease(string);
    std::optional<Value> model = Value::parseJSON(text);
    if (!object || !model) {
        state.SkipWithError("the wide dictionary did not parse");
        return;
    }
    // The object is held only by this function, and writing it may start a collection, so it is
    // protected until the loop is over. The matching unprotect runs after an error too, because
    // the loop is left by break.
    JSValueProtect(ctx, object);
    double engine = 0, native = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // An indent of 0 asks for compact text, the form the source has. The returned string
        // belongs to the caller and is released before the engine's time is taken.
        JSStringRef written = JSValueCreateJSONString(ctx, object, 0, nullptr);
        std::size_t engineLength = written ? JSStringGetLength(written) : 0;
        if (written) JSStringRelease(written);
        auto engineEnd = std::chrono::steady_clock::now();
        std::string json = model->toJSON();
        auto nativeEnd = std::chrono::steady_clock::now();
        // ASCII text: as long in UTF-16 units as in bytes.
        if (engineLength != text.size() || json != text) {
            state.SkipWithError("the wide dictionary was not written back as read");
            break;
        }
        engine += seconds(start, engineEnd);
        native += seconds(engineEnd, nativeEnd);
        rounds.add(seconds(engineEnd, nativeEnd), seconds(start, engineEnd));
    }
    JSValueUnprotect(ctx, object);
    if (!state.error_occurred()) reportAgainstEngine(state, "JSON.stringify_ms", engine, native, rounds);
}
}  // namespace

// A read takes tens of milliseconds: a fixed count leaves enough rounds however busy the machine.
BENCHMARK(BM_WideDictionaryReadVsJSONParse)->Unit(benchmark::kMillisecond)->Iterations(10);
// No fixed count here: the library chooses the number of iterations.
BENCHMARK(BM_WideDictionaryWriteVsJSONStringify)->Unit(benchmark::kMillisecond);
