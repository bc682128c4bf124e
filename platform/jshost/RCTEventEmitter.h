#pragma once

#include <string>
#include <vector>

#include "platform/jshost/RCTBridgeModule.h"

// A module that sends events to the bundle. The bundle listens with
// `NativeModules.<name>.addListener(event, listener)`, which answers a subscription with
// `remove()`. The module hears on its queue when its first listener arrives and when its last
// one goes.
class RCTEventEmitter : public RCTBridgeModule {
public:
    virtual std::vector<std::string> supportedEvents() const = 0;
    // From any thread: the event's listeners get the body on the JS thread. An event the module
    // does not declare, or one sent with no host, goes nowhere.
    void sendEventWithName(const std::string& name, const Value& body);

    virtual void startObserving() {}
    virtual void stopObserving() {}
};
