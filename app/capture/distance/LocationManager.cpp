/*
 * Connects script functions with the device's location requests, its geocoder and the user
 * defaults. For a running feed the scripts first set a monitor function and then subscribe; each
 * update must pass the checks in locationUpdated before the monitor is called. The shared object
 * holds the state of that one feed: the monitor, the tracking flag, the request ID, the time of
 * the last accepted position and a count. One-shot positions and address lookups leave this state
 * alone and answer through their own callbacks.
 */
#include "app/capture/distance/LocationManager.h"

#include <charconv>
#include <cmath>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/contacts/CNPostalAddressFormatter.h"
#include "platform/corelocation/CLGeocoder.h"
#include "platform/corelocation/CLLocationManager.h"
#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/NSTimeZone.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/RunLoop.h"

namespace {
// These keys name values that outlast the process, so renaming one would lose sight of the answers
// already saved.
constexpr const char* kPromptResponseKey = "DAVOLocationAuthorizationPromptResponse";
constexpr const char* kTaskIsHiddenKey = "DAVOEnableLocationServicesTaskIsHidden";
constexpr double kOneShotTimeout = 10;
// Updates closer together than this are not recorded.
constexpr double kPollingInterval = 2;

// Returns a reference to the slot itself, so that shared() can fill it and resetShared() can empty
// it.
std::shared_ptr<LocationManager>& sharedSlot() {
    static std::shared_ptr<LocationManager> shared;
    return shared;
}

// Any value other than absent, undefined or null counts as set.
bool isFunction(const ScriptValue& value) {
    return !value.isAbsent() && !value.isUndefined() && !value.isNull();
}

// The shortest text that reads back as the same number.
std::string numberText(double number) {
    // The longest shortest-form double takes 24 characters, as in -2.2250738585072014e-308, so 32
    // are enough. to_chars writes no terminating zero, hence the string is built from the two
    // pointers.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

std::string nowText() {
    NSDateFormatter formatter;
    // The fixed locale and the GMT zone keep the logged time in one form whatever the region,
    // calendar or 12-hour setting of the device.
    formatter.setLocale(NSLocale("en_US_POSIX"));
    formatter.setTimeZone(NSTimeZone::timeZoneForSecondsFromGMT(0));
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::date());
}
}  // namespace

// The clock starts at construction, not at zero, so the polling interval applies to the very first
// position too: with a manager made at 100, one at 101.5 is skipped and one at 102.5 can pass.
LocationManager::LocationManager() : lastUpdatedDate_(RunLoop::main().now()) {}

LocationManager& LocationManager::shared() {
    auto& slot = sharedSlot();
    // The instance must be owned by a shared_ptr, because subscribeToLocationUpdates takes a weak
    // pointer to it; without such an owner that pointer would be empty and each update would be
    // dropped.
    if (!slot) slot = std::make_shared<LocationManager>();
    return *slot;
}

void LocationManager::resetShared() {
    sharedSlot().reset();
}

bool LocationManager::isLocationServicesEnabled() {
    return CLLocationManager::locationServicesEnabled();
}

bool LocationManager::isAuthorized() {
    auto status = CLLocationManager::authorizationStatus();
    // Either grant is enough; a user who has not been asked yet counts as not authorized.
    return status == CLAuthorizationStatus::AuthorizedAlways ||
           status == CLAuthorizationStatus::AuthorizedWhenInUse;
}

bool LocationManager::setAuthorizationPromptResponse(const std::string& response) {
    auto& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setObject(kPromptResponseKey, Value(response));
    return defaults.synchronize();
}

std::optional<std::string> LocationManager::authorizationPromptResponse() {
    auto stored = NSUserDefaults::standardUserDefaults().objectForKey(kPromptResponseKey);
    // A missing entry or one of another type gives nullopt, which keeps "never answered" apart
    // from a stored empty text.
    if (!stored || !stored->isString()) return std::nullopt;
    return stored->asString();
}

bool LocationManager::setEnableLocationServicesTaskIsHidden(bool hidden) {
    auto& defaults = NSUserDefaults::standardUserDefaults();
    defaults.setObject(kTaskIsHiddenKey, Value(hidden));
    return defaults.synchronize();
}

bool LocationManager::enableLocationServicesTaskIsHidden() {
    // boolForKey answers false for a key that was never written, so the task counts as not hidden
    // until a script hides it.
    return NSUserDefaults::standardUserDefaults().boolForKey(kTaskIsHiddenKey);
}

bool LocationManager::getLocation(const ScriptValue& callback) {
    if (!isLocationServicesEnabled()) {
        VAVIVE::callFunction(callback);
        return false;
    }
    // The handler captures the callback but not the manager, so the answer still reaches the
    // script if the shared service has been dropped meanwhile.
    LocationRequestManager::shared().requestLocationWithDesiredAccuracy(
        Accuracy::Neighborhood, kOneShotTimeout,
        [callback](const std::optional<CLLocation>& location, Accuracy, Status status) {
            // Both conditions are needed: a position that comes with another status, or a success
            // without a position, is treated as a failure and calls back with no arguments.
            if (status == Status::Success && location) {
                VAVIVE::callFunction(callback, {Value(positionText(*location))});
                return;
            }
            DAVOLogManager::logInfo("An error occurred while getting one shot location: " +
                                    statusMessage(status));
            VAVIVE::callFunction(callback);
        });
    return true;
}

bool LocationManager::setLocationMonitor(const ScriptValue& callback) {
    // This only stores the function. locationUpdated reads it on each update, so a new monitor
    // takes over a running subscription at once, and a null one makes updates be dropped while
    // tracking goes on.
    updateLocationCallback_ = callback;
    return true;
}

bool LocationManager::subscribeToLocationUpdates() {
    if (!isLocationServicesEnabled()) {
        DAVOLogManager::logInfo("Location services isn't enabled, not subscribing");
        return false;
    }
    if (isTracking_) {
        DAVOLogManager::logInfo("Already tracking location, not subscribing again");
        return false;
    }
    if (!isFunction(updateLocationCallback_)) {
        DAVOLogManager::logInfo("Callback is null, not subscribing");
        return false;
    }
    // Set before the request is made, so that an update delivered during the call itself is not
    // turned away by the isTracking_ check.
    isTracking_ = true;
    // The request's handler must not keep the manager alive; once the manager is gone, late
    // updates do nothing.
    std::weak_ptr<LocationManager> weak = weak_from_this();
    lastContinuousLocationRequestID_ =
        LocationRequestManager::shared().subscribeToLocationUpdatesWithDesiredAccuracy(
            Accuracy::House,
            [weak](const std::optional<CLLocation>& location, Accuracy achieved, Status status) {
                if (auto self = weak.lock()) self->locationUpdated(location, achieved, status);
            });
    return true;
}

void LocationManager::locationUpdated(const std::optional<CLLocation>& location, Accuracy achieved,
                                      Status status) {
    if (status != Status::Success) {
        DAVOLogManager::logInfo("Failed to get location from subscription: " + statusMessage(status));
        return;
    }
    // Covers an update that was already on its way when the subscription was cancelled.
    if (!isTracking_) {
        DAVOLogManager::logInfo("User unsubscribed from location monitoring, not recording location");
        return;
    }
    if (!location) {
        DAVOLogManager::logInfo("currentLocation is null, not recording location");
        return;
    }
    if (!isFunction(updateLocationCallback_)) {
        DAVOLogManager::logInfo("updateLocationCallback is null, not recording location");
        return;
    }
    // Relies on the enum's values rising with accuracy. The subscription asks for House, but Block
    // is still accepted; anything below Block is dropped.
    if (achieved < Accuracy::Block) {
        DAVOLogManager::logInfo("GPS accuracy too low, skpping: " +
                                std::to_string(static_cast<int>(achieved)));
        return;
    }
    double now = RunLoop::main().now();
    // The gap is measured from the last accepted position, and a gap of exactly 2 is still
    // skipped: after one accepted at 10, those at 11 and 12 are dropped and one at 12.5 passes.
    // Taking the absolute value lets updates through after the clock has jumped back by more than
    // the interval, instead of blocking them until it catches up.
    if (std::abs(now - lastUpdatedDate_) <= kPollingInterval) {
        DAVOLogManager::logInfo("Got a location within the polling interval, skipping");
        return;
    }
    // Only here do the time and the count move, so skipped updates neither lengthen the wait nor
    // raise the total logged on unsubscribing.
    lastUpdatedDate_ = now;
    ++continuousLocationUpdateCount_;
    const auto& coordinate = location->coordinate();
    DAVOLogManager::logInfo("Location: " + numberText(coordinate.latitude) + " " +
                            numberText(coordinate.longitude) + " Date: " + nowText() +
                            " achievedAccuracy: " + std::to_string(static_cast<int>(achieved)) +
                            " request# " + std::to_string(continuousLocationUpdateCount_));
    VAVIVE::callFunction(updateLocationCallback_, {Value(positionText(*location))});
}

bool LocationManager::unsubscribeFromLocationUpdates() {
    if (!isLocationServicesEnabled()) {
        DAVOLogManager::logInfo("Location services isn't enabled, can't unsubscribe");
        return false;
    }
    if (!isTracking_) {
        DAVOLogManager::logInfo("Not currently tracking location, can't unsubscribe");
        return false;
    }
    // Cancels by the ID saved when subscribing. The monitor function and lastUpdatedDate_ are
    // kept: a later subscription needs no new monitor, and its first position must still keep the
    // interval from the last accepted one.
    LocationRequestManager::shared().cancelLocationRequest(lastContinuousLocationRequestID_);
    DAVOLogManager::logInfo("Stopping tracking. Total requests: " +
                            std::to_string(continuousLocationUpdateCount_));
    isTracking_ = false;
    continuousLocationUpdateCount_ = 0;
    return true;
}

bool LocationManager::reverseGeocode(double latitude, double longitude, const ScriptValue& callback) {
    auto geocoder = std::make_shared<CLGeocoder>();
    // The geocoder is kept until it has answered.
    geocoder->reverseGeocodeLocation(CLLocation(latitude, longitude),
                                     [geocoder, callback](const std::vector<CLPlacemark>& placemarks,
                                                          const std::optional<NSError>& error) {
                                         // Stays empty on an error or when no placemark is found;
                                         // the callback runs in either case, so the script is not
                                         // left waiting. Of several placemarks only the first is
                                         // used.
                                         std::string address;
                                         if (!error && !placemarks.empty())
                                             address = CNPostalAddressFormatter::stringFromPostalAddress(
                                                 placemarkPostalAddress(placemarks.front()));
                                         DAVOLogManager::logInfo("Address string: " + address);
                                         VAVIVE::callFunction(callback, {Value(address)});
                                     });
    return true;
}

std::string LocationManager::statusMessage(Status status) {
    switch (status) {
        case Status::ServicesNotDetermined:
            return "Error: User has not responded to the permissions alert.";
        case Status::ServicesDenied:
            return "Error: User has denied this app permissions to access device location.";
        case Status::ServicesRestricted:
            return "Error: User is restricted from using location services by a usage policy.";
        case Status::ServicesDisabled:
            return "Error: Location services are turned off for all apps on this device.";
        // Takes in each status without a case of its own, Success included, which getLocation
        // passes when a success carries no position.
        default:
            return "An unknown error occurred.\n(Are you using iOS Simulator with location set to 'None'?)";
    }
}

std::string LocationManager::positionText(const CLLocation& location) {
    Value::Dictionary position{{"latitude", Value(location.coordinate().latitude)},
                               {"longitude", Value(location.coordinate().longitude)}};
    return Value(std::move(position)).toJSON();
}

// Parts the placemark lacks become empty texts.
CNMutablePostalAddress LocationManager::placemarkPostalAddress(const CLPlacemark& placemark) {
    CNMutablePostalAddress address;
    address.street = placemark.thoroughfare.value_or("");
    address.state = placemark.administrativeArea.value_or("");
    address.city = placemark.locality.value_or("");
    address.country = placemark.subAdministrativeArea.value_or("");
    address.postalCode = placemark.postalCode.value_or("");
    return address;
}
