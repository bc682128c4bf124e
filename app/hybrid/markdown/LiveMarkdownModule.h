#pragma once

#include <string>
#include <vector>

#include "platform/jshost/RCTEventEmitter.h"

// The new app's "LiveMarkdownModule": `install()` defines the markdown globals on the new app's
// runtime (MarkdownGlobal.h). It sends no events.
class LiveMarkdownModule : public RCTEventEmitter {
public:
    static std::vector<RCTMethod> methodsToExport();
    std::vector<std::string> supportedEvents() const override { return {}; }

    // Synchronous, on the JS thread; always true.
    Value install(const RCTMethodCall& call);
};
