/*
 * Checks the script's arguments, looks up the optional anchor element and passes the callback to
 * the shared library manager, which owns the rest of the pick. A missing or unusable element does
 * not stop the pick: the manager then chooses its fallback anchor.
 */
#include "app/capture/davoBrowsePhotos.h"

#include "app/capture/Camera.h"
#include "app/capture/DAVOLibraryManager.h"
#include "app/elements/DAVOElementManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoBrowsePhotos);

ScriptValue davoBrowsePhotos::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoBrowsePhotos")) return VAVIVE::jsFalse();
    if (!Camera::isCameraAvailable()) return VAVIVE::jsFalse();

    std::shared_ptr<DAVOElement> element;
    if (arguments.size() >= 3) {
        if (VAVIVE::jsValueIsNumber(arguments[2])) {
            element = DAVOElementManager::instance().elementWithId(
                VAVIVE::unsignedIntegerWithJSValue(arguments[2]));
        } else {
            // A third argument that is not a number is only logged; the pick goes on with a null
            // element.
            DAVOLogManager::logInfo(
                DAVOLogManager::logMessage("[%@] Provided element ID '%@' is not a number",
                                           {"davoBrowsePhotos", VAVIVE::NSStringWithJSValue(arguments[2])}));
        }
    }
    DAVOLibraryManager::instance().pickPhotoWithCallbackFromElement(arguments[1], element);
    return VAVIVE::jsTrue();
}
