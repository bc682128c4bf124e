// A test module reached by the bundle as "ProbeModule" (empty name, leading "RCT" dropped).
#include <thread>

#include "platform/foundation/DispatchQueue.h"
#include "platform/jshost/RCTEventEmitter.h"
#include "platform/jshost/RCTHost.h"
#include "platform/jshost/RCTModuleRegistry.h"
#include "tests/support/ProbeLog.h"

// Gives a script one method or more of each call kind: record answers through its return value,
// later, fail and echo through the call's resolve or reject, and ping by sending an event.
class RCTProbeModule : public RCTEventEmitter {
public:
    static std::vector<RCTMethod> methodsToExport() {
        // The number after each name matches what the method reads: record, ping and echo take
        // arguments[0], later and fail take nothing.
        return {
            RCTMethod::of<RCTProbeModule>("record", 1, RCTMethodKind::Sync, &RCTProbeModule::record),
            RCTMethod::of<RCTProbeModule>("later", 0, RCTMethodKind::Promise, &RCTProbeModule::later),
            RCTMethod::of<RCTProbeModule>("fail", 0, RCTMethodKind::Promise, &RCTProbeModule::fail),
            RCTMethod::of<RCTProbeModule>("ping", 1, RCTMethodKind::Async, &RCTProbeModule::ping),
            RCTMethod::of<RCTProbeModule>("echo", 1, RCTMethodKind::Promise, &RCTProbeModule::echo),
        };
    }
    std::vector<std::string> supportedEvents() const override { return {"ping"}; }
    Value constantsToExport() override {
        Value::Dictionary constants;
        constants.set("answer", 42);
        return Value(std::move(constants));
    }
    void stopObserving() override { ProbeLog::countStopObserving(); }

    Value record(const RCTMethodCall& call) {
        auto owner = host();
        // Without a host the line counts as off the JS thread, so allOnJSThread() turns false.
        ProbeLog::record(call.arguments[0].description(), owner && owner->isJSThread());
        return true;
    }
    // Settles from a thread of its own, not the module's queue.
    Value later(const RCTMethodCall& call) {
        // The block owns a copy of resolve because it may run after later() has returned, when the
        // call reference may no longer be valid.
        DispatchQueue::global().async([resolve = call.resolve] { resolve(Value("done")); });
        return Value();
    }
    Value fail(const RCTMethodCall& call) {
        call.reject("E_PROBE", "probe failed", Value());
        return Value();
    }
    // Resolves with its argument; the rejection that follows it must change nothing.
    Value echo(const RCTMethodCall& call) {
        call.resolve(call.arguments[0]);
        call.reject("E_PROBE", "settled twice", Value());
        return Value();
    }
    Value ping(const RCTMethodCall& call) {
        Value::Dictionary body;
        body.set("n", call.arguments[0]);
        // The event name is the one supportedEvents() lists; ping(3) sends it with the body {n:
        // 3}.
        sendEventWithName("ping", Value(std::move(body)));
        return Value();
    }
};
TALLYVANE_REGISTER_MODULE(RCTProbeModule, "");
