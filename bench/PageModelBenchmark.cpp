// A 1 MB list page model crossing as JSON text: the native parse into Value against the
// engine's JSON.parse of the same text.
#include <JavaScriptCore/JavaScript.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/runtime/ScriptContext.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/Value.h"

namespace {
// Also the number of elements the timed loop expects in the parsed "rows" array, so the text and
// its check change together.
constexpr int kRows = 3000;
constexpr int kWarmUpParses = 5;

// Deterministic, so every run parses the same text.
class Random {
public:
    // A linear congruential step whose unsigned arithmetic wraps modulo 2^64. The shift keeps the
    // top 31 bits, because the low bits of such a generator repeat after short periods.
    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // Gives 0 to n - 1. `n` must be above zero, since the remainder by zero is undefined: a draw
    // of 17 with n = 5 gives 2.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    template <std::size_t N>
    const char* pick(const char* const (&words)[N]) {
        return words[below(static_cast<int>(N))];
    }

private:
    // A fixed seed: each new Random starts the same sequence over, so one instance has to serve
    // all rows if they are to differ.
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

// The dash and the accented letters take several bytes each in UTF-8, so the parsers meet more
// than ASCII.
const char* const kMerchants[] = {"Blue Bottle Coffee",
                                  "Yellow Cab Co.",
                                  "Hotel Marquis — Downtown",
                                  "Delta Air Lines",
                                  "Staples #1142",
                                  "Café Réveil",
                                  "Uber Technologies",
                                  "Shell Oil 5721",
                                  "The Capital Grille",
                                  "Amtrak",
                                  "Office Depot",
                                  "Hertz Rent-A-Car"};
const char* const kCategories[] = {"Meals",           "Taxi", "Lodging",   "Airfare",
                                   "Office Supplies", "Fuel", "Car Rental"};
const char* const kCurrencies[] = {"USD", "EUR", "GBP", "CAD", "JPY"};
const char* const kStatuses[] = {"Not Submitted", "Submitted", "Approved", "Sent Back", "Processing Payment"};
const char* const kPeople[] = {"Avery Stone", "Jordan Blake", "Morgan Lee",
                               "Riley Chen",  "Sam Okafor",   "Taylor Nguyen"};

// Returned as text because leading zeros can occur and have to survive: three draws of 0, 4 and 2
// give "042".
std::string digits(Random& random, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + random.below(10)));
    return s;
}

// All draws advance the one generator passed in, so adding, removing or moving a draw changes the
// values that follow it, in this row and in the later ones.
Value makeRow(Random& random, int index) {
    Value::Dictionary category{{"id", Value(random.below(900) + 100)},
                               {"name", Value(random.pick(kCategories))}};
    const char* approver = random.pick(kPeople);
    Value::Dictionary approverInfo{
        {"name", Value(approver)},
        {"email", Value(std::string("approver") + digits(random, 3) + "@example.com")}};
    Value::Array tags;
    // `n` is drawn once, in the initialiser, so the bound stays put while the loop's own draws
    // move the generator on. A row gets 0 to 2 tags.
    for (int i = 0, n = random.below(3); i < n; ++i)
        tags.emplace_back(std::string("Project ") + digits(random, 4));
    // 100 to 250099 cents, written below as 1.00 to 2500.99: a draw of 1234 becomes 1334 cents and
    // the amount 13.34.
    int amountCents = random.below(250000) + 100;
    // The month draw is 1 to 9 behind a literal zero and the day 10 to 27, so both have two digits
    // without padding. About one comment in four is null, and the others hold quotation marks,
    // which the JSON text must escape.
    return Value(Value::Dictionary{
        {"id", Value(std::string("E") + digits(random, 12))},
        {"title", Value(random.pick(kMerchants))},
        {"subtitle", Value(std::string("2024-0") + std::to_string(random.below(9) + 1) + "-" +
                           std::to_string(random.below(18) + 10) + " · " + random.pick(kStatuses))},
        {"amount", Value(amountCents / 100.0)},
        {"currency", Value(random.pick(kCurrencies))},
        {"rowIndex", Value(index)},
        {"isReimbursable", Value(random.below(2) == 0)},
        {"hasReceipt", Value(random.below(3) != 0)},
        {"hasExceptions", Value(random.below(10) == 0)},
        {"category", Value(std::move(category))},
        {"approver", Value(std::move(approverInfo))},
        {"tags", Value(std::move(tags))},
        {"comment", random.below(4) == 0
                        ? Value(nullptr)
                        : Value(std::string("Client visit, see \"agenda\" for ") + random.pick(kPeople))},
    });
}

const std::string& pageModelJSON() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid and later calls cost nothing.
    static const std::string text = [] {
        Random random;
        Value::Array rows;
        rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i) rows.push_back(makeRow(random, i));
        Value model(Value::Dictionary{
            {"title", Value("Expenses")},
            {"pageName", Value("ExpenseListPage")},
            {"isEditable", Value(true)},
            {"totalCount", Value(kRows)},
            {"sections",
             Value(Value::Array{Value(Value::Dictionary{{"title", Value("March")}, {"start", Value(0)}})})},
            {"rows", Value(std::move(rows))},
        });
        // Only the text outlives this block; the model it came from is destroyed here, before any
        // timing.
        return model.toJSON();
    }();
    return text;
}

// The parses take turns inside every iteration, so a change of machine load weighs on both
// alike. The text already lives in the engine, as it does when the scripts send it, so the
// engine pays no conversion; each side pays for dropping its model (the engine through its
// collector, when its allocations call for it).
void BM_PageModelNativeVsJSONParse(benchmark::State& state) {
    const std::string& text = pageModelJSON();
    JSGlobalContextRef ctx = BenchRuntime::shared().context()->ref();
    // This reference is owned here and has to be released once the loop is done, whichever way the
    // loop ends.
    JSStringRef string = JSStringCreateWithUTF8CString(text.c_str());
    // Grows the engine's heap and the parser's buffers to their steady size before timing.
    for (int i = 0; i < kWarmUpParses; ++i) {
        JSValueMakeFromJSONString(ctx, string);
        Value::parseJSON(text);
    }
    double engine = 0, nativeParse = 0, nativeDrop = 0;
    PairedRounds rounds;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        JSValueRef parsed = JSValueMakeFromJSONString(ctx, string);
        // Ends the engine's span and starts the native one, so nothing runs between the two
        // parses.
        auto engineEnd = std::chrono::steady_clock::now();
        std::optional<Value> model = Value::parseJSON(text);
        auto parseEnd = std::chrono::steady_clock::now();
        // Checked between the timed spans, so its cost falls in neither. The engine returns null
        // for text that is not JSON, and the order of the tests keeps null and an empty optional
        // from being used.
        bool parsedBoth = parsed && JSValueIsObject(ctx, parsed) && model && model->find("rows") &&
                          model->find("rows")->asArray().size() == kRows;
        auto dropStart = std::chrono::steady_clock::now();
        // Destroys the whole native tree inside a span of its own, so that its cost can be shown
        // apart from the parse.
        model.reset();
        auto dropEnd = std::chrono::steady_clock::now();
        // Leaves before the round is added, so a failed parse enters neither the sums nor the
        // ratios, and the string is still released below.
        if (!parsedBoth) {
            state.SkipWithError("the page model did not parse");
            break;
        }
        double engineRound = std::chrono::duration<double>(engineEnd - start).count();
        double parseRound = std::chrono::duration<double>(parseEnd - engineEnd).count();
        double dropRound = std::chrono::duration<double>(dropEnd - dropStart).count();
        // The native side is charged for parse and drop together: 6 ms and 2 ms against an engine
        // round of 4 ms make a ratio of 2.
        rounds.add(parseRound + dropRound, engineRound);
        engine += engineRound;
        nativeParse += parseRound;
        nativeDrop += dropRound;
    }
    JSStringRelease(string);
    // After a failure no counters are set, and the return comes after the release.
    if (state.error_occurred()) return;
    auto iterations = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(text.size());
    // Seconds summed over the iterations become mean milliseconds. The reported ratio is a median
    // over rounds, so it need not equal the quotient of these means.
    state.counters["JSON.parse_ms"] = engine * 1e3 / iterations;
    state.counters["native_parse_ms"] = nativeParse * 1e3 / iterations;
    // The old model goes on the main thread when a page takes the new one.
    state.counters["native_drop_ms"] = nativeDrop * 1e3 / iterations;
    rounds.report(state, BenchGates::pageModel);
}
}  // namespace

BENCHMARK(BM_PageModelNativeVsJSONParse)->Unit(benchmark::kMillisecond);
