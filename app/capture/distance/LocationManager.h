#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "platform/contacts/CNPostalAddress.h"
#include "platform/corelocation/CLLocation.h"
#include "platform/corelocation/CLPlacemark.h"
#include "platform/corelocation/LocationRequestManager.h"
#include "platform/foundation/NSObject.h"

// The scripts' location service: whether location is on and allowed, one position on request,
// at most one running subscription whose accepted positions go to the monitor function, the
// postal address of a point, and two answers of the scripts kept in the user defaults. A
// position reaches the scripts as a position text, {"latitude":…,"longitude":…}. It computes
// no distance and never asks for permission itself. Main thread only; made on first use.
class LocationManager : public NSObject, public std::enable_shared_from_this<LocationManager> {
public:
    using Accuracy = LocationRequestManager::Accuracy;
    using Status = LocationRequestManager::Status;

    LocationManager();

    static LocationManager& shared();
    // Tests: drops the shared service, as a new process would start.
    static void resetShared();

    const ScriptValue& updateLocationCallback() const { return updateLocationCallback_; }
    // Seconds on the main run loop's clock.
    double lastUpdatedDate() const { return lastUpdatedDate_; }
    std::int64_t lastContinuousLocationRequestID() const { return lastContinuousLocationRequestID_; }
    std::int64_t continuousLocationUpdateCount() const { return continuousLocationUpdateCount_; }

    static bool isLocationServicesEnabled();
    static bool isAuthorized();
    bool isTrackingLocation() const { return isTracking_; }

    // The writes answer whether the user defaults were saved.
    static bool setAuthorizationPromptResponse(const std::string& response);
    static std::optional<std::string> authorizationPromptResponse();
    static bool setEnableLocationServicesTaskIsHidden(bool hidden);
    static bool enableLocationServicesTaskIsHidden();

    // The callback later gets one position text, or no arguments on failure (at once, and the
    // answer is false, when location services are off).
    bool getLocation(const ScriptValue& callback);
    bool setLocationMonitor(const ScriptValue& callback);
    bool subscribeToLocationUpdates();
    bool unsubscribeFromLocationUpdates();
    // The callback later gets the address text, "" when there is none.
    bool reverseGeocode(double latitude, double longitude, const ScriptValue& callback);

    static std::string statusMessage(Status status);
    static std::string positionText(const CLLocation& location);
    // The country comes from the county-level area; the street carries no house number.
    static CNMutablePostalAddress placemarkPostalAddress(const CLPlacemark& placemark);

private:
    void locationUpdated(const std::optional<CLLocation>& location, Accuracy achieved, Status status);

    ScriptValue updateLocationCallback_;
    double lastUpdatedDate_;
    std::int64_t lastContinuousLocationRequestID_ = 0;
    bool isTracking_ = false;
    std::int64_t continuousLocationUpdateCount_ = 0;
};
