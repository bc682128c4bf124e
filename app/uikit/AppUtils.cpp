#include "app/uikit/AppUtils.h"

#include <optional>

#include "app/runtime/DAVOLogManager.h"

Value::Dictionary AppUtils::convertJsonStringToDictionary(const std::string& text) {
    std::string error;
    std::optional<Value> parsed = Value::parseJSON(text, &error);
    // Like a reader without the fragments option: the top level must be an object or an array.
    if (parsed && !parsed->isDictionary() && !parsed->isArray()) {
        parsed.reset();
        error = "The JSON text does not begin with an array or an object.";
    }
    if (!parsed) {
        DAVOLogManager::logInfo(
            "`convertJsonStringToDictionary` unable to convert the JSON to NSDictionary: " + error);
        return {};
    }
    return parsed->isDictionary() ? parsed->asDictionary() : Value::Dictionary();
}

bool AppUtils::isDebugBuild() {
#if defined(TALLYVANE_DEBUG) && TALLYVANE_DEBUG
    return true;
#else
    return false;
#endif
}
