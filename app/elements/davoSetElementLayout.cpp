#include "app/elements/davoSetElementLayout.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/SinglePrecision.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementLayout);

ScriptValue davoSetElementLayout::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 6)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    double values[4];
    bool valid = true;
    for (std::size_t i = 0; i < 4; ++i) {
        values[i] = VAVIVE::doubleWithJSValue(arguments[i + 2]);
        valid = valid && std::isfinite(toSinglePrecision(values[i]));
    }
    if (!valid) {
        auto number = [](double value) {
            char text[64];
            std::snprintf(text, sizeof text, "%f", value);
            return std::string(text);
        };
        DAVOLogManager::logAlert(DAVOLogManager::logMessage(
            "The provided layout is not valid. Element:%@ x:%lf, y:%lf, width:%lf, height:%lf",
            {classNameOf(element), number(values[0]), number(values[1]), number(values[2]),
             number(values[3])}));
        return VAVIVE::jsUndefined();
    }
    if (element) element->setLayoutWithX(values[0], values[1], values[2], values[3]);
    return VAVIVE::jsUndefined();
}
