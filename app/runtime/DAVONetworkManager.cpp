/*
 * Keeps the last reachability status reported by the shared monitor and tells the script when the
 * network returns. The constructor takes the current status, subscribes and starts monitoring;
 * from then on each notification passes through networkConnectionDidChange, which logs it, stores
 * it and decides whether to call back.
 */
#include "app/runtime/DAVONetworkManager.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/network/Reachability.h"

namespace {
bool isReachable(int status) {
    return status == Reachability::ReachableViaWWAN || status == Reachability::ReachableViaWiFi;
}
}  // namespace

DAVONetworkManager& DAVONetworkManager::instance() {
    static auto* manager = new DAVONetworkManager();  // lives for the process
    return *manager;
}

DAVONetworkManager::DAVONetworkManager() {
    auto& monitor = Reachability::sharedManager();
    // The status is read and the observer added before monitoring starts, so the first change has
    // a starting value to compare with and an observer to reach.
    reachabilityStatus_ = monitor.networkReachabilityStatus();
    observation_ = NSNotificationCenter::defaultCenter().addObserverForName(
        Reachability::DidChangeNotification,
        [this](const NSNotification& notification) { networkConnectionDidChange(notification); });
    monitor.startMonitoring();
}

DAVONetworkManager::~DAVONetworkManager() {
    NSNotificationCenter::defaultCenter().removeObserver(observation_);
}

std::string DAVONetworkManager::statusName(int status) {
    switch (status) {
        case Reachability::NotReachable:
            return "Not Reachable";
        case Reachability::ReachableViaWWAN:
            return "Reachable via WWAN";
        case Reachability::ReachableViaWiFi:
            return "Reachable via WiFi";
        default:
            return "Unknown";
    }
}

void DAVONetworkManager::networkConnectionDidChange(const NSNotification& notification) {
    const Value* item = notification.userInfo.find(Reachability::NotificationStatusItem);
    // A notification without a status item is treated as status 0.
    int status = item ? static_cast<int>(item->asInt64()) : 0;
    DAVOLogManager::logInfo(
        DAVOLogManager::logMessage("Network availability has changed to: %@", {statusName(status)}));
    // Must be taken before the new status overwrites the old. Going from WWAN to WiFi makes no
    // call, while going from Unknown to WiFi does, because Unknown is not reachable here although
    // isNetworkAvailable counts it as available.
    bool wasReachable = isReachable(reachabilityStatus_);
    reachabilityStatus_ = status;
    if (isReachable(status) && !wasReachable) VAVIVE::callFunction(networkConnectionCameBackCallback_);
}

bool DAVONetworkManager::isNetworkAvailable() const {
    return isReachable(reachabilityStatus_) || reachabilityStatus_ == Reachability::Unknown;
}

void DAVONetworkManager::setNetworkConnectionCameBackCallback(const ScriptValue& callback) {
    // Replaces any earlier callback; setting one while the network is already up does not call it.
    networkConnectionCameBackCallback_ = callback;
}
