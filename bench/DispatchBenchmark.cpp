// davoCall round trip from script against a bare engine host function with the same
// arguments: the same script loop, the same kind of global, only the callee differs.
#include <JavaScriptCore/JavaScript.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/ScriptContext.h"
#include "app/runtime/VAVIVE.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/ClassRegistry.h"

namespace {
constexpr int kCallsPerIteration = 10000;
// Passes of each loop before timing, so every loop runs in the engine's optimising tiers.
constexpr int kWarmUpPasses = 50;

// The command under test does nothing, so what is measured is the dispatch.
class benchNoop : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        ++calls;
        return {};
    }
    static inline long calls = 0;
};
TALLYVANE_REGISTER_CLASS(benchNoop);

long bareCalls = 0;

// The engine's plain host function: the floor for any call from script into native code.
JSValueRef bareNoop(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef[], JSValueRef*) {
    ++bareCalls;
    return JSValueMakeUndefined(ctx);
}

// The engine's other kind of host function, an object of a class with a call callback, which
// is what ScriptContext makes for davoCall: tells the engine's share of the cost from ours.
JSValueRef bareClassNoop(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef[],
                         JSValueRef*) {
    ++bareCalls;
    return JSValueMakeUndefined(ctx);
}

void defineGlobal(JSGlobalContextRef ctx, const char* name, JSObjectRef function) {
    JSStringRef key = JSStringCreateWithUTF8CString(name);
    // The attributes davoCall has, so the global lookup costs the same.
    JSObjectSetProperty(
        ctx, JSContextGetGlobalObject(ctx), key, function,
        kJSPropertyAttributeReadOnly | kJSPropertyAttributeDontEnum | kJSPropertyAttributeDontDelete,
        nullptr);
    JSStringRelease(key);
}

std::string loopSource(const std::string& name, const std::string& body) {
    return "function benchLoop_" + name + "(n) { for (var i = 0; i < n; i++) { " + body + " } }\n";
}

struct Loops {
    ScriptValue empty;
    ScriptValue bare;
    ScriptValue bareClass;
    ScriptValue davoCall;
};

const std::vector<Value>& loopArguments() {
    static const std::vector<Value> arguments{Value(kCallsPerIteration)};
    return arguments;
}

const Loops& loops() {
    static const Loops made = [] {
        JSGlobalContextRef ctx = BenchRuntime::shared().context()->ref();
        defineGlobal(ctx, "bareNoop", JSObjectMakeFunctionWithCallback(ctx, nullptr, bareNoop));
        JSClassDefinition definition = kJSClassDefinitionEmpty;
        definition.className = "BareClassNoop";
        definition.callAsFunction = bareClassNoop;
        JSClassRef bareClass = JSClassCreate(&definition);
        defineGlobal(ctx, "bareClassNoop", JSObjectMake(ctx, bareClass, nullptr));
        JSClassRelease(bareClass);

        VAVIVE::evaluateScript(loopSource("empty", "") +
                                   loopSource("bare", "bareNoop('benchNoop', 1, 'x');") +
                                   loopSource("bareClass", "bareClassNoop('benchNoop', 1, 'x');") +
                                   loopSource("davoCall", "davoCall('benchNoop', 1, 'x');"),
                               "bench");
        auto loop = [](const char* name) {
            return VAVIVE::evaluateScript(std::string("benchLoop_") + name, "bench");
        };
        Loops all{loop("empty"), loop("bare"), loop("bareClass"), loop("davoCall")};
        for (int i = 0; i < kWarmUpPasses; ++i) {
            for (const ScriptValue* each : {&all.empty, &all.bare, &all.bareClass, &all.davoCall}) {
                VAVIVE::callFunction(*each, loopArguments());
            }
        }
        return all;
    }();
    return made;
}

double secondsOf(const ScriptValue& loop) {
    auto start = std::chrono::steady_clock::now();
    VAVIVE::callFunction(loop, loopArguments());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The loops take turns inside every iteration, so a change of machine load weighs on all of
// them alike. Per call = loop time / calls; the empty loop is the share of the loop itself.
void BM_DavoCallVsBareHost(benchmark::State& state) {
    const Loops& all = loops();
    double empty = 0, bare = 0, bareClass = 0, davo = 0;
    PairedRounds rounds;
    long davoBefore = benchNoop::calls, bareBefore = bareCalls;
    for (auto _ : state) {
        empty += secondsOf(all.empty);
        double bareRound = secondsOf(all.bare);
        bareClass += secondsOf(all.bareClass);
        double davoRound = secondsOf(all.davoCall);
        rounds.add(davoRound, bareRound);
        bare += bareRound;
        davo += davoRound;
    }
    long passes = static_cast<long>(state.iterations()) * kCallsPerIteration;
    if (benchNoop::calls - davoBefore != passes || bareCalls - bareBefore != 2 * passes) {
        state.SkipWithError("a callee did not run on every pass");
        return;
    }
    auto nanosecondsPerCall = [&](double seconds) { return seconds * 1e9 / static_cast<double>(passes); };
    state.counters["empty_ns"] = nanosecondsPerCall(empty);
    state.counters["bare_ns"] = nanosecondsPerCall(bare);
    state.counters["class_host_ns"] = nanosecondsPerCall(bareClass);
    state.counters["davoCall_ns"] = nanosecondsPerCall(davo);
    state.counters["net_ratio"] = (davo - empty) / (bare - empty);
    rounds.report(state, BenchGates::davoCall);
}
}  // namespace

BENCHMARK(BM_DavoCallVsBareHost)->Unit(benchmark::kMillisecond);
