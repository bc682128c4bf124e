// The new app's engine-value interface on the runtime's engine: native state owned by script
// objects, undefined answers and declared parameter counts.
#include <gtest/gtest.h>

#include "platform/jshost/JSError.h"
#include "platform/jshost/JSRuntime.h"

namespace {
struct Counter : JSNativeState {
    int value = 0;
};

std::string text(JSRuntime& runtime, const std::string& script) {
    std::string error;
    Value result = runtime.evaluateValue(script, "test", &error);
    return error.empty() ? result.description() : "threw " + error;
}
}  // namespace

TEST(EngineValueTest, ObjectsOwnTheirNativeStateAndKeepItThroughNativeCalls) {
    auto runtime = JSRuntime::make();
    auto counter = std::make_shared<Counter>();
    std::weak_ptr<Counter> watch = counter;
    runtime->setGlobal("counter", runtime->makeObject(counter));
    JSRuntime* engine = runtime.get();
    runtime->setGlobal(
        "bump", runtime->makeFunction("bump", 1, [engine](const std::vector<Value>& arguments) {
            auto state = std::dynamic_pointer_cast<Counter>(engine->nativeState(arguments.at(0)));
            if (!state) throw JSError("no counter");
            return Value(++state->value);
        }));
    counter.reset();
    EXPECT_EQ(text(*runtime, "bump(counter); bump(counter)"), "2");
    EXPECT_EQ(text(*runtime, "bump({})"), "threw Error: no counter");
    EXPECT_EQ(text(*runtime, "bump.length"), "1");
    EXPECT_EQ(runtime->nativeState(Value::Dictionary{}), nullptr);
    EXPECT_FALSE(watch.expired());
    runtime.reset();  // the context goes, and with it the object and its state
    EXPECT_TRUE(watch.expired());
}

TEST(EngineValueTest, AFunctionCanAnswerUndefinedRatherThanNull) {
    auto runtime = JSRuntime::make();
    JSRuntime* engine = runtime.get();
    runtime->setGlobal("nothing", runtime->makeFunction("nothing", 0, [engine](const std::vector<Value>&) {
        return engine->undefinedValue();
    }));
    runtime->setGlobal("empty",
                       runtime->makeFunction("empty", 0, [](const std::vector<Value>&) { return Value(); }));
    EXPECT_EQ(text(*runtime, "typeof nothing() + ' ' + (empty() === null)"), "undefined true");
}

// A promise function whose native side fails with a native error answers as any native
// function that fails so, with nothing: the promise still pending from an earlier call keeps
// its own settling and is not handed to the failed call.
TEST(EngineValueTest, APromiseFunctionThatFailsNativelyLeavesEarlierPromisesTheirOwn) {
    auto runtime = JSRuntime::make();
    std::uint64_t pending = 0;
    runtime->setGlobal("ask", runtime->makePromiseFunction("ask", 0, [&](std::uint64_t promise, const auto&) {
        pending = promise;
        return std::string();
    }));
    runtime->setGlobal(
        "broken", runtime->makePromiseFunction("broken", 0, [](std::uint64_t, const auto&) -> std::string {
            throw std::runtime_error("out of order");
        }));
    EXPECT_EQ(text(*runtime,
                   "var seen = []; ask().then(function (v) { seen.push('ask ' + v); });"
                   "var answer = broken(); typeof answer"),
              "undefined");
    runtime->settlePromise(pending, true, Value(5));
    EXPECT_EQ(text(*runtime, "seen.join()"), "ask 5");
}
