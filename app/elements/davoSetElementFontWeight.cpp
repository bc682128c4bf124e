#include "app/elements/davoSetElementFontWeight.h"

#include <map>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableFont.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementFontWeight);

ScriptValue davoSetElementFontWeight::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* font = dynamic_cast<EditableFont*>(element.get());
    if (!font || !element->answers(DAVOElementOperation::SetFontWeight)) {
        refuseInfo("davoSetElementFontWeight does not work on elements of type '%@'!", element);
        return VAVIVE::jsFalse();
    }
    std::string text = VAVIVE::NSStringWithJSValue(arguments[2]);
    static const std::map<std::string, int> kWeights{{"regular", 1}, {"light", 2}};
    auto weight = kWeights.find(text);
    if (weight == kWeights.end()) {
        DAVOLogManager::logInfo(DAVOLogManager::logMessage(
            "davoSetElementFontWeight does not recognize font style '%@'!", {text}));
        return VAVIVE::jsFalse();
    }
    font->setFontWeight(weight->second);
    return VAVIVE::jsTrue();
}
