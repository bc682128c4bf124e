// Typing into the amount entry field: every keystroke passes its input filter, then the decimal
// limit with the selection put back, then the report of the signed amount to its owner. Against
// the same keystrokes into a plain text field with no delegate, in one run; the ratio is the
// amount field's cost over the plain field's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/runtime/AppUtils.h"
#include "app/uikit/UIAmountTextField.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr int kKeystrokes = 10000;

// Milliseconds for the keystrokes into the focused field: a digit, then a deletion, so the text
// stays short; negative when a keystroke did not arrive.
double typeInto(const std::shared_ptr<UITextField>& field) {
    field->setText("12.50");
    if (!field->becomeFirstResponder()) return -1;
    bool arrived = true;
    auto start = std::chrono::steady_clock::now();
    for (int key = 0; key < kKeystrokes / 2; ++key) {
        arrived = AppDriver::typeText("7") && arrived;
        arrived = AppDriver::deleteBackward() && arrived;
    }
    double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    field->resignFirstResponder();
    return arrived ? elapsed : -1;
}

void BM_AmountFieldTyping(benchmark::State& state) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
    window->makeKeyAndVisible();
    auto amount =
        std::dynamic_pointer_cast<UIAmountTextField>(AppUtils::loadViewFromNib("UIAmountTextField"));
    if (!amount) {
        state.SkipWithError("no amount field");
        return;
    }
    window->addSubview(amount);
    amount->setupTextField();
    amount->setDecimalPlaces(2);
    amount->prefixLabel()->setText("$");
    std::size_t reports = 0;
    amount->setOnTextChangedCallback([&reports](const std::string&) { ++reports; });

    auto plain = std::make_shared<UITextField>(amount->textField()->frame());
    window->addSubview(plain);

    double field = 0, reference = 0;
    for (auto _ : state) {
        double fieldTime = typeInto(amount->textField());
        double plainTime = typeInto(plain);
        if (fieldTime < 0 || plainTime < 0) {
            state.SkipWithError("a keystroke did not arrive");
            break;
        }
        field += fieldTime;
        reference += plainTime;
    }
    // Each digit is cut by the limit, so the field ends where it began.
    if (amount->textField()->text() != "12.5" ||
        static_cast<benchmark::IterationCount>(reports) != state.iterations() * kKeystrokes)
        state.SkipWithError("the amount field did not limit or report every keystroke");
    auto iterations = static_cast<double>(state.iterations());
    state.counters["field_ms"] = field / iterations;
    state.counters["plain_ms"] = reference / iterations;
    state.counters["ratio"] = field / reference;
    window->setHidden(true);
}
}  // namespace

BENCHMARK(BM_AmountFieldTyping)->Unit(benchmark::kMillisecond)->Iterations(3);
