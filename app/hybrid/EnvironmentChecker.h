#pragma once

#include <vector>

#include "platform/jshost/RCTBridgeModule.h"

// The new app's module "EnvironmentChecker": whether this build was installed for beta testing,
// judged by where the system keeps its store receipt.
class EnvironmentChecker : public RCTBridgeModule {
public:
    static std::vector<RCTMethod> methodsToExport();

    // Script method isBeta(): resolves true when the receipt path holds "sandboxReceipt".
    Value resolver(const RCTMethodCall& call);
};
