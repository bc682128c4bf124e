// Configuring 1,000 company card rows on the card page (each reads about thirty keys of its row
// and asks a new pass library) against configuring 1,000 plain text rows on the same page, in
// one run, each through one reused cell as a scrolling table does; per row, and the ratio of
// the card rows' cost over the text rows'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/BaseListItem.h"
#include "app/workspaces/CardListViewControllerDelegate.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

namespace {
// Rows of each kind, and also the divisor that turns the totals into a cost per row.
constexpr int kRows = 1000;

// Both kinds of row share this envelope, so they differ in nothing but their type and data.
Value row(const std::string& type, Value::Dictionary data) {
    return Value(Value::Dictionary{{"type", type},
                                   {"controllerID", "cards"},
                                   {"isSelectable", false},
                                   {"isDeletable", false},
                                   {"isReadonly", true},
                                   {"data", Value(std::move(data))}});
}

// The remainders of i switch flags and texts at different periods, so the one reused cell has to
// change state between rows instead of being given the same values again. Row 0 is Physical,
// deactivated, marked for termination and has an empty limitType; row 1 is Virtual, active,
// Monthly and shows its description.
Value cardRow(int i) {
    std::string n = std::to_string(i);
    return row("CardViewCell", {{"cardNumber", "•••• " + n},
                                {"cardNameTitle", "Card"},
                                {"cardType", i % 2 ? "Virtual" : "Physical"},
                                {"cardImage", "card-" + n},
                                {"isTallyvaneCard", i % 3 != 0},
                                {"isDeactivated", i % 5 == 0},
                                {"deactivatedTitle", "Deactivated"},
                                {"deactivatedExplanation", "This card was deactivated by an administrator."},
                                {"remainingLimitTitle", "Remaining limit"},
                                {"availableSpend", "$1,200.00"},
                                {"limitTypeTitle", "Limit type"},
                                {"limitType", i % 4 ? "Monthly" : ""},
                                {"limitDescription", "Resets on the first of the month"},
                                {"adminIssuedNameTitle", "Issued by"},
                                {"adminIssuedNameValue", "Ana"},
                                {"virtualCardDescription", "For online purchases"},
                                {"shouldShowDescription", i % 2 == 1},
                                {"buttonTitle", "Request replacement"},
                                {"shouldTerminateCard", i % 7 == 0},
                                {"shouldShowDetailsButton", true},
                                {"showDetailsText", "Show details"},
                                {"shouldShowAddToWalletButton", true},
                                {"panReferenceId", "pan-" + n},
                                {"walletButtonText", "Add to wallet"},
                                {"walletAddedButtonText", "In wallet"}});
}

// The baseline row carries two keys, and its title changes with i so that successive rows differ
// here too.
Value textRow(int i) {
    return row("generic.single.text.field",
               {{"title", "Row " + std::to_string(i)}, {"shouldShowSeparator", true}});
}

// The nib must hold at least one object, with the cell first; a first object of another class
// gives a null pointer.
std::shared_ptr<UITableViewCell> loadCell(const std::string& nib) {
    return std::dynamic_pointer_cast<UITableViewCell>(UINib::loadNibNamed(nib, nullptr).front());
}

void BM_CardRowsAgainstTextRows(benchmark::State& state) {
    CardListViewControllerDelegate delegate;
    std::vector<std::shared_ptr<BaseListItem>> cards, texts;
    // Items are made before the timed loop, so building the values and list items counts towards
    // neither side.
    for (int i = 0; i < kRows; ++i) {
        cards.push_back(delegate.makeListItem(cardRow(i)));
        texts.push_back(delegate.makeListItem(textRow(i)));
    }
    // One cell per kind takes all 1,000 rows in turn, which leaves nib loading out of the measured
    // time.
    auto cardCell = loadCell("CardViewCell");
    auto textCell = loadCell("GenericSingleTextFieldViewCell");
    double cardSeconds = 0, textSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const auto& item : cards) delegate.configure(cardCell, item, false);
        // One reading ends the card half and starts the text half, so no time falls between them.
        // Running both in each iteration lets a slow spell on the machine weigh on both sums.
        auto middle = std::chrono::steady_clock::now();
        for (const auto& item : texts) delegate.configure(textCell, item, false);
        auto end = std::chrono::steady_clock::now();
        cardSeconds += std::chrono::duration<double>(middle - start).count();
        textSeconds += std::chrono::duration<double>(end - middle).count();
    }
    // Rows configured per kind over the whole run: 10 iterations make 10,000 rows, so 0.05 seconds
    // in total would be reported as 5 microseconds a row.
    auto rows = static_cast<double>(state.iterations()) * kRows;
    state.counters["card_row_us"] = cardSeconds * 1e6 / rows;
    state.counters["text_row_us"] = textSeconds * 1e6 / rows;
    // Both sums cover the same number of rows, so the totals divide directly.
    state.counters["ratio"] = cardSeconds / textSeconds;
}
}  // namespace

// The unit applies to the library's own time columns, which cover both halves together; the
// counters carry their unit in their names.
BENCHMARK(BM_CardRowsAgainstTextRows)->Unit(benchmark::kMillisecond);
