// Events from a realtime server on 127.0.0.1 to a bound script function: through the TLS
// websocket, the client, PusherManager and the script call, against the same frames from a
// server of the same kind read by a bare reader thread that posts each to the main queue (the
// floor: the socket, TLS and the hops between threads, without the client), and beside posting
// the payloads to the main queue and calling the function directly. The servers run in this
// process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/events/PusherManager.h"
#include "app/runtime/VAVIVE.h"
#include "bench/BareFrameReader.h"
#include "bench/BenchGates.h"
#include "bench/BenchRuntime.h"
#include "bench/PairedRounds.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/LocalWebSocketServer.h"
#include "tests/support/TestCertificates.h"

namespace {
constexpr int kEventsPerIteration = 1000;
constexpr const char* kKey = "0123456789abcdef0123";
const std::string kPayload = R"({"reportID":"R123","action":"update","amount":1234,"tags":["a","b"]})";

int scriptCount() {
    return static_cast<int>(VAVIVE::doubleWithJSValue(VAVIVE::evaluateScript("benchCount", "bench")));
}

void BM_RealtimeEventVsBareReader(benchmark::State& state) {
    BenchRuntime& runtime = BenchRuntime::shared();
    TestCertificates certificates;
    LocalWebSocketServer server(certificates.serverCertificatePEM, certificates.serverKeyPEM, kKey, "secret");
    // The floor's frames come from a server of its own: a server sends to its newest connection.
    LocalWebSocketServer floorServer(certificates.serverCertificatePEM, certificates.serverKeyPEM, kKey,
                                     "secret");
    int floorFrames = 0;
    BareFrameReader reader(floorServer.port(), certificates.authorityPEM,
                           [&floorFrames](const std::string&) { ++floorFrames; });
    // Its greeting comes first.
    if (!reader.connected() || !RunLoop::main().runUntil([&] { return floorFrames == 1; }, 10)) {
        state.SkipWithError("the bare reader did not connect");
        return;
    }

    std::string caFile = runtime.folder() + "/authority.pem";
    FileSystem::writeAtomically(caFile, certificates.authorityPEM);
    ::setenv("PUSHER_CA_FILE", caFile.c_str(), 1);
    ::setenv("PUSHER_HOST", "127.0.0.1", 1);
    ::setenv("PUSHER_PORT", std::to_string(server.port()).c_str(), 1);
    ::setenv("PUSHER_APP_KEY", kKey, 1);

    VAVIVE::evaluateScript(
        "var benchCount = 0; function benchEvent(data) { if (data.amount === 1234) benchCount++; }", "bench");
    ScriptValue function = VAVIVE::evaluateScript("benchEvent", "bench");
    PusherManager& manager = PusherManager::shared();
    manager.connect(VAVIVE::jsNull(), VAVIVE::jsNull(), "http://127.0.0.1:9/auth");
    RunLoop::main().runUntilIdle();
    manager.subscribe(VAVIVE::jsNull(), VAVIVE::jsNull(), "bench");
    RunLoop::main().runUntilIdle();
    if (!manager.bind("e", function)) {
        state.SkipWithError("the client did not connect and subscribe");
        return;
    }

    double realtime = 0, floor = 0, direct = 0;
    PairedRounds rounds, directRounds;
    bool allArrived = true;
    for (auto _ : state) {
        VAVIVE::evaluateScript("benchCount = 0", "bench");
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kEventsPerIteration; ++i) server.sendEvent("bench", "e", kPayload);
        allArrived =
            RunLoop::main().runUntil([] { return scriptCount() == kEventsPerIteration; }, 60) && allArrived;
        double realtimeRound =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        floorFrames = 0;
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kEventsPerIteration; ++i) floorServer.sendEvent("bench", "e", kPayload);
        allArrived =
            RunLoop::main().runUntil([&] { return floorFrames == kEventsPerIteration; }, 60) && allArrived;
        double floorRound = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        VAVIVE::evaluateScript("benchCount = 0", "bench");
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kEventsPerIteration; ++i) {
            DispatchQueue::main().async([&function] {
                auto data = Value::parseJSON(kPayload);
                VAVIVE::callFunction(function, {data.value_or(Value())});
            });
        }
        RunLoop::main().runUntilIdle();
        allArrived = scriptCount() == kEventsPerIteration && allArrived;
        double directRound = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rounds.add(realtimeRound, floorRound);
        directRounds.add(realtimeRound, directRound);
        realtime += realtimeRound;
        floor += floorRound;
        direct += directRound;
    }
    PusherManager::resetShared();
    for (const char* name : {"PUSHER_CA_FILE", "PUSHER_HOST", "PUSHER_PORT", "PUSHER_APP_KEY"})
        ::unsetenv(name);
    if (!allArrived) {
        state.SkipWithError("not every event reached the script");
        return;
    }
    auto events = static_cast<double>(state.iterations()) * kEventsPerIteration;
    state.counters["realtime_us"] = realtime * 1e6 / events;
    state.counters["floor_us"] = floor * 1e6 / events;
    state.counters["direct_us"] = direct * 1e6 / events;
    // A figure beside the gate: the socket, TLS and the hops between threads, which the floor
    // pays too, weigh on it as waking a thread costs on the machine.
    state.counters["direct_ratio"] = directRounds.median();
    // What the client adds to reading and posting the frames: its frame, the event's JSON, its
    // log line and the script call.
    rounds.report(state, BenchGates::realtimeEvent);
}
}  // namespace

// A round takes about a tenth of a second: a fixed count leaves enough rounds however busy the
// machine, and forty of them keep the median where a few rounds meet a burst of others' load or
// a slow wake-up of one side's thread.
BENCHMARK(BM_RealtimeEventVsBareReader)->Unit(benchmark::kMillisecond)->Iterations(40);
