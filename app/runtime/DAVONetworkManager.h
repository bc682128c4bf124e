#pragma once

#include <string>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSNotification.h"
#include "platform/foundation/NSNotificationCenter.h"

// The last known reachability of the device, taken from the HTTP client's monitor, and the
// script callback for a network that comes back. Made on first use, which starts the monitor.
// Main thread only.
class DAVONetworkManager {
public:
    static DAVONetworkManager& instance();

    int reachabilityStatus() const { return reachabilityStatus_; }
    void networkConnectionDidChange(const NSNotification& notification);
    // False only when the network is known to be unreachable; an unknown status counts as available.
    bool isNetworkAvailable() const;
    void setNetworkConnectionCameBackCallback(const ScriptValue& callback);

    static std::string statusName(int status);

private:
    DAVONetworkManager();
    ~DAVONetworkManager();

    int reachabilityStatus_;
    ScriptValue networkConnectionCameBackCallback_;
    NSNotificationCenter::Token observation_ = 0;
};
