#include "app/elements/davoSetElementFontStyle.h"

#include <map>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableFont.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementFontStyle);

ScriptValue davoSetElementFontStyle::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    std::string text = VAVIVE::NSStringWithJSValue(arguments[2]);
    if (text == "light") return VAVIVE::jsFalse();
    static const std::map<std::string, int> kStyles{{"regular", 1}, {"bold", 2}, {"italic", 3}};
    auto style = kStyles.find(text);
    if (style == kStyles.end()) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "davoSetElementFontStyle does not recognize font style '%@'!", {text}));
        return VAVIVE::jsFalse();
    }
    auto* font = dynamic_cast<EditableFont*>(element.get());
    if (!font) {
        refuseAlert("davoSetElementFontStyle does not work on elements of type '%@'!", element);
        return VAVIVE::jsFalse();
    }
    font->setFontStyle(style->second);
    return VAVIVE::jsTrue();
}
