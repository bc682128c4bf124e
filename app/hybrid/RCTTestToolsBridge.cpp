/*
 * Gives scripts a module with one async, argument-free method that exits the process from inside
 * the call, so nothing after it runs.
 */
#include "app/hybrid/RCTTestToolsBridge.h"

#include "platform/foundation/ProcessExit.h"
#include "platform/jshost/RCTModuleRegistry.h"

TALLYVANE_REGISTER_MODULE(RCTTestToolsBridge, "TestToolsBridge");

std::vector<RCTMethod> RCTTestToolsBridge::methodsToExport() {
    return {RCTMethod::of<RCTTestToolsBridge>("softKillApp", 0, RCTMethodKind::Async,
                                              &RCTTestToolsBridge::softKillApp)};
}

Value RCTTestToolsBridge::softKillApp(const RCTMethodCall&) {
    ProcessExit::exit(0);
    return Value();
}
