/*
 * Passes the script's callback to the library manager's authorization request.
 */
#include "app/capture/davoGalleryRequestAuthorization.h"

#include "app/capture/DAVOLibraryManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGalleryRequestAuthorization);

ScriptValue davoGalleryRequestAuthorization::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoGalleryRequestAuthorization")) return VAVIVE::jsFalse();
    // If access is already granted, the callback has run by the time this returns true.
    DAVOLibraryManager::instance().requestAuthorizationWithCallback(arguments[1]);
    return VAVIVE::jsTrue();
}
