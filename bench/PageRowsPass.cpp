/*
 * Builds the page message inside the script context, then times its trip through the bridge call
 * and the main run loop, and after that a native parse of the same text. The message is made and
 * copied out before either clock starts, so the cost of producing the rows is in neither figure.
 */
#include "bench/PageRowsPass.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/runtime/ScriptContext.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
}  // namespace

PageRowsPass PageRowsPass::measure(ScriptContext* context, const std::string& pageIDVariable,
                                   const std::string& rowsExpression) {
    context->evaluate("var benchPageText = JSON.stringify({_commandHeader: {viewHostID: " + pageIDVariable +
                          "}, setListItems: " + rowsExpression + "});",
                      "bench");
    std::string text = context->evaluate("benchPageText", "bench").toString();
    context->evaluate(
        "davoCall('davoControllerToViewControllerBridge', JSON.stringify({_commandHeader: "
        "{viewHostID: " +
            pageIDVariable + "}, setListItems: []}));",
        "bench");
    // Finishes what the clearing call queued, which would otherwise run inside the timed span.
    RunLoop::main().runUntilIdle();
    PageRowsPass pass;
    auto start = Clock::now();
    context->evaluate("davoCall('davoControllerToViewControllerBridge', benchPageText);", "bench");
    RunLoop::main().runUntilIdle();
    pass.page = millisecondsSince(start);
    start = Clock::now();
    auto parsed = Value::parseJSON(text);
    // Read while `parsed` is still alive, so destroying the model is not counted.
    pass.parse = millisecondsSince(start);
    benchmark::DoNotOptimize(parsed);
    return pass;
}
