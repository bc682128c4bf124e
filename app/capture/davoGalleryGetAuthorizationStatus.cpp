/*
 * Translates the photo library's current access state into one of three words for the scripts.
 */
#include "app/capture/davoGalleryGetAuthorizationStatus.h"

#include "app/capture/DAVOLibraryManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGalleryGetAuthorizationStatus);

ScriptValue davoGalleryGetAuthorizationStatus::handleWithArguments(const ScriptArguments&) {
    // The starting value is the answer for states without a case of their own, so restricted
    // access reads as denied.
    const char* text = "denied";
    switch (DAVOLibraryManager::authorizationStatus()) {
        case PHAuthorizationStatus::NotDetermined:
            text = "notdetermined";
            break;
        case PHAuthorizationStatus::Authorized:
            text = "authorized";
            break;
        default:
            break;
    }
    return VAVIVE::jsValueWithNSString(Value(text));
}
