/*
 * Reports location access to a script callback, at once when the status is decided, otherwise
 * after the system prompt. Both paths end in invokeCallbackWithAuthorization, the later one by way
 * of the delegate report. The callback, the manager and the skip flag are members, so they carry a
 * waiting request from one call to the next.
 */
#include "app/runtime/davoAskLocationPermission.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoAskLocationPermission);

ScriptValue davoAskLocationPermission::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoAskLocationPermission")) return VAVIVE::jsFalse();
    permissionCallback_ = arguments[1];
    if (isAuthorizationGuaranteed()) {
        invokeCallbackWithAuthorization(true);
    } else if (isAuthorizationDenied()) {
        invokeCallbackWithAuthorization(false);
    } else {
        askAuthorization();
    }
    return VAVIVE::jsTrue();
}

bool davoAskLocationPermission::isAuthorizationGuaranteed() {
    auto status = CLLocationManager::authorizationStatus();
    return status == CLAuthorizationStatus::AuthorizedAlways ||
           status == CLAuthorizationStatus::AuthorizedWhenInUse;
}

// An undecided status is neither denied nor guaranteed, and that is what sends the handler on to
// the prompt.
bool davoAskLocationPermission::isAuthorizationDenied() {
    auto status = CLLocationManager::authorizationStatus();
    return status == CLAuthorizationStatus::Restricted || status == CLAuthorizationStatus::Denied;
}

void davoAskLocationPermission::askAuthorization() {
    // Has to be set before the delegate is, because setting the delegate brings a report of its
    // own; without the flag the still undecided status would reach the script as a refusal.
    skipFirstReponse_ = true;
    locationManager_ = std::make_shared<CLLocationManager>();
    // shared_from_this() needs a shared_ptr that already owns this handler and throws otherwise.
    locationManager_->setDelegate(shared_from_this());
    locationManager_->requestWhenInUseAuthorization();
}

void davoAskLocationPermission::locationManagerDidChangeAuthorizationStatus(CLLocationManager& manager,
                                                                            CLAuthorizationStatus) {
    // The report that follows setting the delegate carries the state before the user answered.
    if (skipFirstReponse_) {
        skipFirstReponse_ = false;
        return;
    }
    // The status is read afresh from the system; the one passed in is not used.
    invokeCallbackWithAuthorization(isAuthorizationGuaranteed());
    locationManager_.reset();
}

// The script gets two separate answers: (false, true) means the app has permission while location
// services are switched off.
void davoAskLocationPermission::invokeCallbackWithAuthorization(bool authorized) {
    bool enabled = CLLocationManager::locationServicesEnabled();
    DAVOLogManager::logInfo(DAVOLogManager::logMessage(
        "Invoking localization permission callback with GPS enabled: %@, authorized: %@",
        {enabled ? "YES" : "NO", authorized ? "YES" : "NO"}));
    VAVIVE::callFunction(permissionCallback_, {Value(enabled), Value(authorized)});
}
