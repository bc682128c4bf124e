#include "app/elements/davoSetElementAutocorrect.h"

#include "app/elements/DAVOElement.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementAutocorrect);

namespace {
// The platform's autocorrection trait values.
constexpr int kAutocorrectionNo = 1;
constexpr int kAutocorrectionYes = 2;
}  // namespace

ScriptValue davoSetElementAutocorrect::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    if (!element || !element->answers(DAVOElementOperation::SetAutocorrectionType)) {
        refuseAlert("davoSetElementAutocorrect* not supported on type '%@'", element);
        return VAVIVE::jsFalse();
    }
    element->setAutocorrectionType(VAVIVE::boolWithJSValue(arguments[2]) ? kAutocorrectionYes
                                                                         : kAutocorrectionNo);
    return VAVIVE::jsTrue();
}
