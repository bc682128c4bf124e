// One keystroke on a 12,000-character comment in the report's composer: the character-limit
// count, the height fit and the change callback into a script function. Against a plain ICU
// count of user-perceived characters over the same text, in one run; the ratio is the
// keystroke's cost over the bare count's.
#include <benchmark/benchmark.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/report/ChatCommentInputView.h"
#include "app/report/ChatReportCommentView.h"
#include "app/runtime/ScriptContext.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "bench/BenchRuntime.h"
#include "bench/BenchTyping.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Kept even because benchTypeInto sends pairs: 200 means 100 insertions and 100 deletions. The
// plain count repeats as often, so one divisor serves both sides.
constexpr int kKeystrokes = 200;

// Milliseconds for as many plain counts of the text's characters.
double countCharacters(const std::string& text, std::size_t& count) {
    // The clock covers making the iterator and converting from UTF-8 on every pass, so the
    // baseline is a count from scratch.
    auto start = std::chrono::steady_clock::now();
    for (int key = 0; key < kKeystrokes; ++key) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> characters(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
        characters->setText(units);
        // Reset on each pass, so the caller gets the characters of one pass and not their sum.
        count = 0;
        // first() stands at boundary 0 and each next() moves to the end of one character: "ab"
        // gives 1, 2, then DONE, a count of 2.
        characters->first();
        while (characters->next() != icu::BreakIterator::DONE) ++count;
        benchmark::DoNotOptimize(count);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_CommentKeystroke(benchmark::State& state) {
    // Comes before any view is made, since the first shared() call sets up the app home and the
    // main run loop.
    ScriptContext* context = BenchRuntime::shared().context();
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
    window->makeKeyAndVisible();
    auto objects = UINib::loadNibNamed("ChatCommentInputView", nullptr);
    // An empty nib or a first object of another class ends as a null composer, which skips the
    // benchmark below.
    auto bar = objects.empty() ? nullptr : std::dynamic_pointer_cast<ChatCommentInputView>(objects.front());
    auto composer = bar ? bar->commentView() : nullptr;
    if (!composer) {
        state.SkipWithError("no composer");
        return;
    }
    bar->setFrame(CGRect(0, 700, 390, 100));
    window->addSubview(bar);
    window->layoutIfNeeded();
    // One-byte letters make the byte size equal the character count, which the check after the
    // loop relies on.
    const std::string text(ChatReportCommentView::charLimit, 'a');
    auto editText = composer->editText();
    editText->setText(text);
    composer->setOnCommentChangedCallback(
        context->evaluate("(function (text) { benchCommentLength = text.length; })", "bench"));
    // Work queued by the set-up runs here, before the first timed keystroke.
    RunLoop::main().runUntilIdle();

    double keystrokes = 0, counts = 0;
    std::size_t counted = 0;
    for (auto _ : state) {
        double typed = benchTypeInto(editText, kKeystrokes);
        // Tested before adding, so the -1 that reports a failure never enters the total.
        if (typed < 0) {
            state.SkipWithError("a keystroke did not arrive");
            break;
        }
        keystrokes += typed;
        counts += countCharacters(text, counted);
    }
    if (editText->text().size() != text.size() || counted != text.size())
        state.SkipWithError("the comment's text changed");
    auto iterations = static_cast<double>(state.iterations());
    // For example, 600 ms over 3 iterations of 200 keystrokes is 1 ms each.
    state.counters["keystroke_ms"] = keystrokes / iterations / kKeystrokes;
    state.counters["count_ms"] = counts / iterations / kKeystrokes;
    state.counters["ratio"] = keystrokes / counts;
    window->setHidden(true);
}
}  // namespace

BENCHMARK(BM_CommentKeystroke)->Unit(benchmark::kMillisecond)->Iterations(3);
