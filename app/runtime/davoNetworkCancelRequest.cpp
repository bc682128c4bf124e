/*
 * Turns the script's number into a request number and asks the shared manager to cancel it; true
 * does not tell whether a request matched.
 */
#include "app/runtime/davoNetworkCancelRequest.h"

#include <cmath>

#include "app/runtime/DAVONetworkRequestManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoNetworkCancelRequest);

ScriptValue davoNetworkCancelRequest::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoNetworkCancelRequest")) return VAVIVE::jsFalse();
    // Read as a whole double, not through a 32-bit conversion, so every request number comes back.
    double number = VAVIVE::doubleWithJSValue(arguments[1]);
    DAVONetworkRequestManager::RequestNumber requestNumber = 0;
    // Casting NaN, an infinity or an out-of-range double to an integer is undefined, so such input
    // stays 0. Below 2^53 a double holds whole numbers exactly; a fraction is cut, 7.9 to 7.
    if (std::isfinite(number) && number >= 0 && number < 9007199254740992.0) {
        requestNumber = static_cast<DAVONetworkRequestManager::RequestNumber>(number);
    }
    DAVONetworkRequestManager::instance().cancelRequest(requestNumber);
    return VAVIVE::jsTrue();
}
