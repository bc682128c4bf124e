// The expenses tab over 10,000 expense rows: making the row models (which read nothing but
// "type") and configuring an eight-cell visible window while scrolling through every row, against
// parsing the same rows' JSON into values, in one run; per pass, and each cost over the parse.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/BaseListItem.h"
#include "app/report/tabs/ExpensesListViewControllerDelegate.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

namespace {
// Splits each pass over the rows into three phases with four clock readings: parsing the JSON
// text, making the row models, and configuring cells with them. The text, one parsed copy of it
// and the cells are prepared before the loop and shared by every pass. The models are made from
// that earlier copy, so the parse phase stands alone as the yardstick. The sums end up as
// milliseconds per pass and as two ratios over the parse.
constexpr int kRows = 10000;
// Row i goes to cell i % 8, so row 8 refills the cell that showed row 0, and each cell is
// configured 1,250 times a pass.
constexpr int kVisibleCells = 8;

// The fields vary with different periods, so neighbouring rows differ. Row 0 is "in review",
// "cash", failed and unsynced but not pending; row 1 is "outstanding", "distance", neither failed
// nor unsynced, and pending.
std::string rowsJSON() {
    const char* kinds[] = {"cash", "distance", "e-receipt", "managed-card", "per-diem"};
    std::string json = "[";
    for (int i = 0; i < kRows; ++i) {
        std::string n = std::to_string(i);
        if (i) json += ",";
        json +=
            R"({"type": "expense", "controllerID": "expenses", "isSelectable": true, "isDeletable": true,
                    "isReadonly": false, "data": {"reportName": "Report )" +
            n + R"(", "status": ")" + (i % 3 ? "outstanding" : "in review") + R"(", "merchant": "Merchant )" +
            n + R"(", "amount": "$)" + n + R"(.00", "expenseType": ")" + kinds[i % 5] +
            R"(", "expenseTypeDetails": "Details", "bubbleAttendeeImageURLs": [], "extraAttendeeBubbleNumber": 0,
                    "isCapturelyRunning": false, "hasCapturelyFailed": )" +
            (i % 11 ? "false" : "true") + R"(, "isCheckingCapturely": false, "isUploading": false,
                    "isUnsynced": )" +
            (i % 7 ? "false" : "true") + R"(, "isPendingExpense": )" + (i % 2 ? "true" : "false") + "}}";
    }
    return json + "]";
}

void BM_ExpensesTabRowsAgainstParsing(benchmark::State& state) {
    ExpensesListViewControllerDelegate delegate;
    const std::string json = rowsJSON();
    // Parsed outside the timing and kept for the whole run, since every pass makes its models from
    // these values.
    const Value rows = *Value::parseJSON(json);
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (int i = 0; i < kVisibleCells; ++i)
        cells.push_back(std::dynamic_pointer_cast<UITableViewCell>(
            UINib::loadNibNamed("ExpensesControllerExpenseViewCell", nullptr).front()));
    double parseSeconds = 0, makeSeconds = 0, scrollSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto parsed = Value::parseJSON(json);
        benchmark::DoNotOptimize(parsed);
        auto parsedAt = std::chrono::steady_clock::now();
        std::vector<std::shared_ptr<BaseListItem>> items;
        // Reserving up front keeps regrowth of the vector out of the making time.
        items.reserve(kRows);
        for (const Value& row : rows.asArray()) items.push_back(delegate.makeListItem(row));
        auto madeAt = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < items.size(); ++i)
            delegate.configure(cells[i % kVisibleCells], items[i], false);
        // The parsed value and the models are destroyed after this reading, so freeing them counts
        // in none of the three phases.
        auto end = std::chrono::steady_clock::now();
        parseSeconds += std::chrono::duration<double>(parsedAt - start).count();
        makeSeconds += std::chrono::duration<double>(madeAt - parsedAt).count();
        scrollSeconds += std::chrono::duration<double>(end - madeAt).count();
    }
    auto passes = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = parseSeconds * 1e3 / passes;
    state.counters["make_ms"] = makeSeconds * 1e3 / passes;
    state.counters["scroll_ms"] = scrollSeconds * 1e3 / passes;
    // Both ratios divide totals, so the number of passes cancels out: 60 ms of making over 120 ms
    // of parsing gives 0.5.
    state.counters["make_ratio"] = makeSeconds / parseSeconds;
    state.counters["scroll_ratio"] = scrollSeconds / parseSeconds;
}
}  // namespace

BENCHMARK(BM_ExpensesTabRowsAgainstParsing)->Unit(benchmark::kMillisecond)->Iterations(3);
