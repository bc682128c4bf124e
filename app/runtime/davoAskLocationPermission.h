#pragma once

#include <memory>

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/corelocation/CLLocationManager.h"

// davoCall("davoAskLocationPermission", callback): answers true; callback(servicesEnabled,
// authorized) at once when the app's location access is decided, else after the user answers
// the system prompt. Only the newest callback is called. Main thread only.
class davoAskLocationPermission : public DAVOCommandHandler,
                                  public CLLocationManagerDelegate,
                                  public std::enable_shared_from_this<davoAskLocationPermission> {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    static bool isAuthorizationGuaranteed();
    static bool isAuthorizationDenied();
    void askAuthorization();
    void invokeCallbackWithAuthorization(bool authorized);
    void locationManagerDidChangeAuthorizationStatus(CLLocationManager& manager,
                                                     CLAuthorizationStatus status) override;

    const ScriptValue& permissionCallback() const { return permissionCallback_; }
    std::shared_ptr<CLLocationManager> locationManager() const { return locationManager_; }
    bool skipFirstReponse() const { return skipFirstReponse_; }

private:
    ScriptValue permissionCallback_;
    // Kept only while a request waits for the user; releasing it ends the reports.
    std::shared_ptr<CLLocationManager> locationManager_;
    bool skipFirstReponse_ = false;
};
