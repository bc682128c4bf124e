#include "app/elements/davoSetElementImageMode.h"

#include <string>

#include "app/elements/DAVOElement.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementImageMode);

ScriptValue davoSetElementImageMode::handleWithArguments(const ScriptArguments& arguments) {
    if (arguments.size() < 3) {
        DAVOLogManager::logAlert("davoSetElementImageMode was called without all necessary arguments!");
        return VAVIVE::jsFalse();
    }
    auto element = elementFromArguments(arguments);
    if (!element || !element->answers(DAVOElementOperation::SetImageMode)) {
        refuseAlert("davoSetElementImageMode not supported on type '%@'", element);
        return VAVIVE::jsFalse();
    }
    std::string text = VAVIVE::NSStringWithJSValue(arguments[2]);
    if (text != "fit" && text != "fill") {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage("unsupported ImageMode '%@'", {text}));
        return VAVIVE::jsFalse();
    }
    element->setImageMode(text == "fit" ? UIViewContentMode::ScaleAspectFit
                                        : UIViewContentMode::ScaleAspectFill);
    return VAVIVE::jsTrue();
}
