// The decorator's two costs, each against its undecorated reference in the same run: drawing
// 500 quoted lines with 200 mentions through the markdown layout fragments against drawing the
// same text without marks; and measuring a decorated 10 KB input (formatting included) against
// measuring the same input bare.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownGlobal.h"
#include "app/hybrid/markdown/MarkdownTextInputDecoratorShadowNode.h"
#include "app/hybrid/markdown/MarkdownTextLayoutManagerDelegate.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownTextBackground.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/jshost/ComponentDescriptorRegistry.h"
#include "platform/jshost/Serializable.h"
#include "platform/jshost/TextInputShadowNode.h"
#include "platform/jshost/WorkletRuntime.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/NSTextLayoutManager.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIFont.h"

namespace {
using Clock = std::chrono::steady_clock;

// 500 lines, each quoted, every other one from the 100th on with a mention.
NSMutableAttributedString quotedText(bool marked) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "> a quoted line with @mention in it\n";
    NSMutableAttributedString attributed(text, {{NSFontAttributeName, UIFont::systemFontOfSize(15)}});
    // Both texts have the same characters and font up to here, so they differ in the marks alone.
    if (!marked) return attributed;
    auto background = std::make_shared<RCTMarkdownTextBackground>();
    background->setColor(UIColor::blackColor());
    background->setBorderRadius(4);
    // Every line is the same 36 characters, line break included, so the 18,000 characters divide
    // evenly and line n starts at n * 36.
    const std::size_t lineLength = attributed.length() / 500;
    for (std::size_t line = 0; line < 500; ++line) {
        NSRange range{line * lineLength, lineLength};
        attributed.addAttribute(RCTLiveMarkdownBlockquoteDepthAttributeName, 1, range);
        if (line >= 100 && line % 2 == 0)
            attributed.addAttribute(RCTLiveMarkdownTextBackgroundAttributeName, background,
                                    NSRange{range.location + 21, 8});
    }
    return attributed;
}

// Returns the seconds one drawing takes. The storage, the layout manager and the delegate are made
// anew before the clock starts, so no layout from an earlier drawing can be reused. Plain text
// goes through the same delegate, which leaves the marks as the difference between the two sides.
double drawOnce(const NSMutableAttributedString& text, const std::shared_ptr<RCTMarkdownUtils>& utils) {
    auto storage = std::make_shared<NSTextStorage>();
    storage->setAttributedString(text);
    NSTextLayoutManager manager;
    manager.setTextStorage(storage);
    manager.setContainerWidth(320);
    // Held in a local until the function returns, so it is alive for the whole drawing however the
    // manager refers to it.
    auto delegate = std::make_shared<MarkdownTextLayoutManagerDelegate>(storage, utils);
    manager.setDelegate(delegate);
    CGContext context;
    auto start = Clock::now();
    manager.drawInContext(context, CGPoint{0, 0});
    // Reading the number of recorded operations keeps the drawing from being optimised away.
    benchmark::DoNotOptimize(context.operations().size());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_MarkdownDrawingAgainstPlainText(benchmark::State& state) {
    auto utils = std::make_shared<RCTMarkdownUtils>();
    auto style = std::make_shared<RCTMarkdownStyle>();
    style->setBlockquoteBorderColor(UIColor::blackColor());
    style->setBlockquoteBorderWidth(4);
    style->setBlockquoteMarginLeft(4);
    utils->setMarkdownStyle(style);
    const NSMutableAttributedString marked = quotedText(true);
    const NSMutableAttributedString plain = quotedText(false);
    double measured = 0, reference = 0;
    for (auto _ : state) {
        // Marked and plain take turns within each iteration, so a change in machine load weighs on
        // both.
        measured += drawOnce(marked, utils);
        reference += drawOnce(plain, utils);
    }
    // Seconds to microseconds, then per drawing, then per line: 0.05 s over 10 iterations is 5,000
    // us a drawing, or 10 us a line.
    state.counters["per_line_us"] = measured * 1e6 / static_cast<double>(state.iterations()) / 500;
    state.counters["ratio"] = measured / reference;
}

// Two ranges for each full 30 characters; a shorter rest at the end gets none. The 10,266
// characters used below give 342 steps and so 684 ranges.
const char* const kParser = R"(function (text) {
    var ranges = [];
    for (var i = 0; i + 30 <= text.length; i += 30) {
        ranges.push({type: 'bold', start: i, length: 8});
        ranges.push({type: 'blockquote', start: i + 12, length: 10, depth: 1});
    }
    return ranges;
})";

// Makes a text input node without children, its props built from the text alone. The descriptor is
// used as soon as it is found, so "TextInput" must be registered by then.
YogaLayoutableShadowNode::Shared textInput(const std::string& text) {
    auto descriptor = ComponentDescriptorRegistry::shared().find("TextInput");
    Value::Dictionary raw;
    raw["text"] = text;
    return descriptor->createShadowNode(descriptor->cloneProps(nullptr, Dynamic(Value(raw))), {});
}

void BM_DecoratedMeasurementAgainstBareInput(benchmark::State& state) {
    auto runtime = std::make_shared<WorkletRuntime>("bench");
    tallyvane::livemarkdown::setMarkdownRuntime(runtime);
    int parserId = tallyvane::livemarkdown::registerMarkdownWorklet(Serializable::worklet(kParser));
    // Lines of 29 characters are added until 10,240 is reached, which takes 354 of them.
    std::string text;
    while (text.size() < 10 * 1024) text += "**bold** > quoted text here.\n";

    auto decoratorDescriptor = ComponentDescriptorRegistry::shared().find("MarkdownTextInputDecoratorView");
    Value::Dictionary raw;
    // The id comes from the registration above, so the worklet has to be registered before the
    // decorator's props are made.
    raw["parserId"] = double(parserId);
    auto decorator = decoratorDescriptor->createShadowNode(
        decoratorDescriptor->cloneProps(nullptr, Dynamic(Value(raw))), {textInput(text)});
    // The bare input holds the same text, as the host's state gives it.
    auto bare = std::dynamic_pointer_cast<TextInputShadowNode>(textInput(text));
    // Taken from the input's own props, so the string put into its state is styled as those props
    // ask. The state is set once, before the loop, and stays the same for every measurement.
    NSAttributes attributes =
        RCTNSTextAttributesFromTextAttributes(bare->textInputProps().getEffectiveTextAttributes(1.0));
    bare->setStateData(TextInputState{AttributedStringBox(NSMutableAttributedString(text, attributes))});
    double measured = 0, reference = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The input inside the decorator is measured, not the decorator, so both sides measure the
        // same kind of node. Both get a width of at most 320 and a free height, for which NAN
        // stands in as the unused value.
        YGSize decorated = decorator->getChildren().front()->yogaNode().measure(
            320, YGMeasureMode::AtMost, NAN, YGMeasureMode::Undefined);
        auto middle = Clock::now();
        YGSize plain = bare->yogaNode().measure(320, YGMeasureMode::AtMost, NAN, YGMeasureMode::Undefined);
        auto end = Clock::now();
        // Both results are used only after the last clock reading, so keeping them alive costs
        // neither side any time.
        benchmark::DoNotOptimize(decorated);
        benchmark::DoNotOptimize(plain);
        measured += std::chrono::duration<double>(middle - start).count();
        reference += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["ratio"] = measured / reference;
    // The parser is removed before the runtime it was registered under is cleared; no measurement
    // follows.
    tallyvane::livemarkdown::unregisterMarkdownWorklet(parserId);
    tallyvane::livemarkdown::setMarkdownRuntime(nullptr);
}
}  // namespace

BENCHMARK(BM_MarkdownDrawingAgainstPlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecoratedMeasurementAgainstBareInput)->Unit(benchmark::kMillisecond);
