/*
 * Translates an overflow word from the scripts into the number that an EditableTextBehaviour
 * element takes; an unsuitable element and an unknown word each raise an alert and answer false.
 */
#include "app/elements/davoSetElementTextOverflow.h"

#include <map>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableTextBehaviour.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementTextOverflow);

ScriptValue davoSetElementTextOverflow::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* target = dynamic_cast<EditableTextBehaviour*>(element.get());
    if (!target) {
        refuseAlert("davoSetElementTextOverflow does not work with elements of type '%@'.", element);
        return VAVIVE::jsFalse();
    }
    std::string text = VAVIVE::NSStringWithJSValue(arguments[2]);
    // Built once, on the first call. The match is exact, so "ellipsis" gives 2 while "Ellipsis" is
    // refused. The numbers must stay in step with what the setTextOverflow implementations expect.
    static const std::map<std::string, int> kOverflows{{"clip", 1}, {"ellipsis", 2}, {"wrap", 3}};
    auto overflow = kOverflows.find(text);
    if (overflow == kOverflows.end()) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "davoSetElementTextBehaviour does not recognize behaviour '%@'.", {text}));
        return VAVIVE::jsFalse();
    }
    target->setTextOverflow(overflow->second);
    return VAVIVE::jsTrue();
}
