/*
 * Creates the shared instance on first use and lowers its count without a lock.
 */
#include "platform/network/NetworkActivityIndicatorManager.h"

NetworkActivityIndicatorManager& NetworkActivityIndicatorManager::sharedManager() {
    static auto* manager = new NetworkActivityIndicatorManager();  // used by the client's thread until exit
    return *manager;
}

void NetworkActivityIndicatorManager::decrementActivityCount() {
    int count = activityCount_.load();
    // A failed exchange reloads count, so zero is checked again before each try.
    while (count > 0 && !activityCount_.compare_exchange_weak(count, count - 1)) {
    }
}
