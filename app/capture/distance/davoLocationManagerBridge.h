#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoLocationManagerBridge", name, ...): the location service's operations, named
// by argument 1 (exactly; case matters): isLocationEnabled, isLocationAuthorized,
// set/getAuthorizationPromptResponse, getLocation(callback), subscribeToLocationUpdates,
// unsubscribeFromLocationUpdates, setLocationMonitor(callback), reverseGeocode(latitude,
// longitude, callback), isTrackingLocation, set/getEnableLocationServicesTaskIsHidden. An
// unknown name, or a call short of the operation's arguments, is logged and answered false.
class davoLocationManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
