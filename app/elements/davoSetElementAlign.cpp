#include "app/elements/davoSetElementAlign.h"

#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/DAVOTextAlignment.h"
#include "app/elements/EditableTextAlignment.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementAlign);

ScriptValue davoSetElementAlign::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsUndefined();
    auto element = elementFromArguments(arguments);
    auto* aligned = dynamic_cast<EditableTextAlignment*>(element.get());
    if (!aligned) {
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("%@ was called on an element (%@) that doesn't support alignment",
                                       {commandName(), classNameOf(element)}));
        return VAVIVE::jsNull();
    }
    std::string text = VAVIVE::NSStringWithJSValue(arguments[2]);
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('|', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto alignment = DAVOTextAlignmentFromString(part);
        if (!alignment) {
            DAVOLogManager::logAlert(DAVOLogManager::logMessage(
                "davoSetElementAlign was called with an invalid alignment string: %@", {part}));
            return VAVIVE::jsUndefined();
        }
        aligned->setTextAlignment(*alignment);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return VAVIVE::jsUndefined();
}
