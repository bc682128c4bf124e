// The new app's host: a promise method that resolves at once, round trip from the bundle
// (script -> module queue -> back to the JS thread -> the `then` callback), against a bare
// ping-pong of one task from a script thread to a module queue and back on the same primitives
// (RunLoopThread, a serial DispatchQueue) without an engine: the two thread hops are the floor,
// what lies above them is the host's own work. Since slower primitives would raise both sides
// alike, a second floor beside it passes the turn between two threads of the standard library
// with a condition variable. A bare engine host function called from the same context is shown
// beside them. And making a host (JS thread, context, modules, a 100 KB
// bundle read and run) against a bare context evaluating the same bundle.
#include <JavaScriptCore/JavaScript.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "app/runtime/HostScriptRuntime.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/RunLoopThread.h"
#include "platform/jshost/RCTBridgeModule.h"
#include "platform/jshost/RCTHost.h"
#include "platform/jshost/RCTModuleRegistry.h"

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kRoundTripsPerPass = 1000;
constexpr int kBareCallsPerPass = 10000;
// Passes of each side per iteration, and iterations of the round trip's benchmark: on a loaded
// machine most passes of the round trip lose some of their wake-ups to others' work, and only a
// few dozen passes hold one that did not.
constexpr int kPassesPerIteration = 4;
constexpr int kRoundTripIterations = 20;
constexpr std::size_t kBundleBytes = 100 * 1024;

std::mutex finishedMutex;
std::promise<void>* finished = nullptr;

// "BenchPromiseModule": `now` resolves at once on the module's own queue; `finished` tells the
// waiting benchmark that the chain of round trips has ended.
class RCTBenchPromiseModule : public RCTBridgeModule {
public:
    static std::vector<RCTMethod> methodsToExport() {
        return {
            RCTMethod::of<RCTBenchPromiseModule>("now", 0, RCTMethodKind::Promise,
                                                 &RCTBenchPromiseModule::now),
            RCTMethod::of<RCTBenchPromiseModule>("finished", 0, RCTMethodKind::Sync,
                                                 &RCTBenchPromiseModule::finishedCall),
        };
    }
    Value now(const RCTMethodCall& call) {
        call.resolve(Value(1));
        return Value();
    }
    Value finishedCall(const RCTMethodCall&) {
        std::lock_guard lock(finishedMutex);
        if (finished) finished->set_value();
        return Value();
    }
};
TALLYVANE_REGISTER_MODULE(RCTBenchPromiseModule, "");

long bareCalls = 0;

JSValueRef bareNoop(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef[], JSValueRef*) {
    ++bareCalls;
    return JSValueMakeUndefined(ctx);
}

const char* const kRoundTripBundle = R"(
    var B = NativeModules.BenchPromiseModule;
    function benchRoundTrips(n) {
        var left = n;
        var next = function () { if (--left > 0) B.now().then(next); else B.finished(); };
        B.now().then(next);
    }
    function benchBareCalls(n) { for (var i = 0; i < n; i++) bareNoop(); }
)";

// Plain script of about 100 KB: functions and a table, run once at load like an app bundle.
std::string largeBundle() {
    std::string text = "var table = {};\n";
    for (int i = 0; text.size() < kBundleBytes; ++i) {
        std::string n = std::to_string(i);
        text += "function part" + n + "(a, b) { var s = 'part" + n + "'; return a * " + n +
                " + (b || 0) + s.length; }\ntable['k" + n + "'] = {index: " + n + ", value: part" + n + "(" +
                n + ", 1), label: 'entry number " + n + "'};\n";
    }
    return text;
}

// A bundle file for the time of the run.
class BundleFile {
public:
    explicit BundleFile(const std::string& text)
        : path_((fs::temp_directory_path() / ("tallyvane-bench-" + std::to_string(getpid()) + "-" +
                                              std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".js"))
                    .string()) {
        FileSystem::writeAtomically(path_, text);
    }
    ~BundleFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Starts a host on the bundle and waits for it to have run it; nullptr when it failed.
std::shared_ptr<RCTHost> startHost(const std::string& path) {
    auto failedToLoad = std::make_shared<bool>(false);
    auto token = NSNotificationCenter::defaultCenter().addObserverForName(
        RCTJavaScriptDidFailToLoadNotification,
        [failedToLoad](const NSNotification&) { *failedToLoad = true; });
    auto host = RCTHost::start(path);
    bool loaded = RunLoop::main().runUntil([&] { return host->isBundleLoaded() || *failedToLoad; }, 30) &&
                  !*failedToLoad;
    NSNotificationCenter::defaultCenter().removeObserver(token);
    return loaded ? host : nullptr;
}

// Runs the task on the host's JS thread and waits for it.
void onJSThread(RCTHost& host, std::function<void()> task) {
    std::promise<void> done;
    host.runOnJSThread([&] {
        task();
        done.set_value();
    });
    done.get_future().wait();
}

double secondsOfRoundTrips(RCTHost& host, const Value& function) {
    std::promise<void> ended;
    {
        std::lock_guard lock(finishedMutex);
        finished = &ended;
    }
    auto start = Clock::now();
    host.runOnJSThread([&host, function] { host.runtime()->call(function, {Value(kRoundTripsPerPass)}); });
    ended.get_future().wait();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::lock_guard lock(finishedMutex);
    finished = nullptr;
    return seconds;
}

double secondsOfBareCalls(RCTHost& host, const Value& function) {
    double seconds = 0;
    onJSThread(host, [&] {
        auto start = Clock::now();
        host.runtime()->call(function, {Value(kBareCallsPerPass)});
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    });
    return seconds;
}

// One task at a time goes from the script thread to the module queue and straight back, as a
// promise method's call and its settling do, until the chain has run its course.
class QueuePingPong {
public:
    QueuePingPong() : scriptThread_("bench.script"), moduleQueue_(DispatchQueue::serial("bench.module")) {}

    double secondsOf(int roundTrips) {
        std::promise<void> ended;
        left_ = roundTrips;
        ended_ = &ended;
        auto start = Clock::now();
        scriptThread_.async([this] { serve(); });
        ended.get_future().wait();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    // On the script thread.
    void serve() {
        if (left_-- == 0) {
            ended_->set_value();
            return;
        }
        moduleQueue_->async([this] { scriptThread_.async([this] { serve(); }); });
    }

    RunLoopThread scriptThread_;
    std::shared_ptr<DispatchQueue> moduleQueue_;
    int left_ = 0;
    std::promise<void>* ended_ = nullptr;
};

// The floor outside the project's primitives: the calling thread and one other pass a turn back
// and forth under one mutex and condition variable, two hops a round trip as above.
class ThreadPingPong {
public:
    ThreadPingPong() : other_([this] { serve(); }) {}
    ~ThreadPingPong() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        turned_.notify_one();
        other_.join();
    }

    double secondsOf(int roundTrips) {
        auto start = Clock::now();
        for (int i = 0; i < roundTrips; ++i) {
            {
                std::lock_guard lock(mutex_);
                othersTurn_ = true;
            }
            turned_.notify_one();
            std::unique_lock lock(mutex_);
            turned_.wait(lock, [this] { return !othersTurn_; });
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    // Each side wakes the other once it has let go of the mutex, as the run loops do, so that
    // the woken thread does not wait for it.
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            turned_.wait(lock, [this] { return othersTurn_ || stopping_; });
            if (stopping_) return;
            othersTurn_ = false;
            lock.unlock();
            turned_.notify_one();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable turned_;
    bool othersTurn_ = false;
    bool stopping_ = false;
    std::thread other_;  // last, so that it starts once the rest is made
};

void BM_HostPromiseRoundTripVsQueuePingPong(benchmark::State& state) {
    BenchRuntime::shared();  // the main run loop on this thread
    BundleFile bundle(kRoundTripBundle);
    auto host = startHost(bundle.path());
    if (!host) {
        state.SkipWithError("the bundle did not load");
        return;
    }
    Value roundTrips, bare;
    onJSThread(*host, [&] {
        auto* runtime = static_cast<HostScriptRuntime*>(host->runtime());
        JSGlobalContextRef ctx = runtime->context()->ref();
        JSStringRef name = JSStringCreateWithUTF8CString("bareNoop");
        JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), name,
                            JSObjectMakeFunctionWithCallback(ctx, name, bareNoop), kJSPropertyAttributeNone,
                            nullptr);
        JSStringRelease(name);
        roundTrips = runtime->global("benchRoundTrips");
        bare = runtime->global("benchBareCalls");
    });
    QueuePingPong pingPong;
    ThreadPingPong threadPingPong;
    // Warm both paths into the engine's optimising tiers.
    for (int i = 0; i < 5; ++i) {
        secondsOfRoundTrips(*host, roundTrips);
        secondsOfBareCalls(*host, bare);
        pingPong.secondsOf(kRoundTripsPerPass);
        threadPingPong.secondsOf(kRoundTripsPerPass);
    }
    // The four take turns inside every pass, each pass a round against both floors, and each
    // also shows its fastest pass: on a shared machine a slower pass measures the wake-ups the
    // others' load delayed, not the host.
    double promise = 1e9, bareSeconds = 1e9, pingPongSeconds = 1e9, threadSeconds = 1e9;
    PairedRounds queueRounds, threadRounds;
    long bareBefore = bareCalls;
    for (auto _ : state) {
        for (int pass = 0; pass < kPassesPerIteration; ++pass) {
            double promisePass = secondsOfRoundTrips(*host, roundTrips);
            double pingPongPass = pingPong.secondsOf(kRoundTripsPerPass);
            double threadPass = threadPingPong.secondsOf(kRoundTripsPerPass);
            queueRounds.add(promisePass, pingPongPass);
            threadRounds.add(promisePass, threadPass);
            promise = std::min(promise, promisePass);
            pingPongSeconds = std::min(pingPongSeconds, pingPongPass);
            threadSeconds = std::min(threadSeconds, threadPass);
            bareSeconds = std::min(bareSeconds, secondsOfBareCalls(*host, bare));
        }
    }
    auto passes = static_cast<long>(state.iterations()) * kPassesPerIteration;
    if (bareCalls - bareBefore != passes * kBareCallsPerPass) {
        state.SkipWithError("the bare function did not run on every pass");
    } else {
        double promiseNs = promise * 1e9 / kRoundTripsPerPass;
        double pingPongNs = pingPongSeconds * 1e9 / kRoundTripsPerPass;
        state.counters["promise_ns"] = promiseNs;
        state.counters["ping_pong_ns"] = pingPongNs;
        state.counters["thread_ping_pong_ns"] = threadSeconds * 1e9 / kRoundTripsPerPass;
        state.counters["bare_function_ns"] = bareSeconds * 1e9 / kBareCallsPerPass;
        // Gated on both floors: the host's own queues, and two standard threads, which a slowdown
        // of the queues themselves cannot hide behind.
        queueRounds.report(state, BenchGates::promiseQueueFloor);
        threadRounds.report(state, BenchGates::promiseThreadFloor, "thread_");
    }
    // Values of the runtime are dropped on its thread, before the host goes.
    onJSThread(*host, [&] {
        roundTrips = Value();
        bare = Value();
    });
    host.reset();
    RunLoop::main().runUntilIdle();
}

double secondsOfHost(const std::string& path, bool* loaded) {
    auto start = Clock::now();
    auto host = startHost(path);
    *loaded = host != nullptr;
    host.reset();  // joins the JS thread after the runtime is released there
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The same file read and run in a context of its own group, on the calling thread.
double secondsOfBareContext(const std::string& path, bool* loaded) {
    auto start = Clock::now();
    std::string text = FileSystem::readFile(path).value_or("");
    JSContextGroupRef group = JSContextGroupCreate();
    JSGlobalContextRef ctx = JSGlobalContextCreateInGroup(group, nullptr);
    JSStringRef source = JSStringCreateWithUTF8CString(text.c_str());
    JSValueRef exception = nullptr;
    JSEvaluateScript(ctx, source, nullptr, nullptr, 1, &exception);
    *loaded = !text.empty() && !exception;
    JSStringRelease(source);
    JSGlobalContextRelease(ctx);
    JSContextGroupRelease(group);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_HostStartVsBareContext(benchmark::State& state) {
    BenchRuntime::shared();
    BundleFile bundle(largeBundle());
    double host = 0, bare = 0;
    bool hostLoaded = true, bareLoaded = true;
    for (auto _ : state) {
        bool loaded = false;
        host += secondsOfHost(bundle.path(), &loaded);
        hostLoaded = hostLoaded && loaded;
        bare += secondsOfBareContext(bundle.path(), &loaded);
        bareLoaded = bareLoaded && loaded;
    }
    RunLoop::main().runUntilIdle();
    if (!hostLoaded || !bareLoaded) {
        state.SkipWithError(hostLoaded ? "the bare context did not run the bundle"
                                       : "the host did not load the bundle");
        return;
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["host_ms"] = host * 1e3 / iterations;
    state.counters["bare_ms"] = bare * 1e3 / iterations;
    state.counters["bundle_kb"] = static_cast<double>(kBundleBytes) / 1024;
    state.counters["ratio"] = host / bare;
}
}  // namespace

BENCHMARK(BM_HostPromiseRoundTripVsQueuePingPong)
    ->Iterations(kRoundTripIterations)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HostStartVsBareContext)->Unit(benchmark::kMillisecond)->UseRealTime();
