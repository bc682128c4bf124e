#pragma once

#include <vector>

#include "platform/jshost/RCTBridgeModule.h"

// The new app's module "TestToolsBridge" for automated tests of the new app.
class RCTTestToolsBridge : public RCTBridgeModule {
public:
    static std::vector<RCTMethod> methodsToExport();

    // Script method softKillApp(): ends the process at once with status 0, no shutdown work.
    Value softKillApp(const RCTMethodCall& call);
};
