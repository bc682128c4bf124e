/*
 * Stores a script value in the runtime under one of a fixed set of names. The name is looked up in
 * a table of setters, and an unknown one is logged and stores nothing.
 */
#include "app/runtime/davoSetGlobalCallback.h"

#include <string_view>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetGlobalCallback);

namespace {
// Pairs a name with its DAVO setter as a member pointer, so the lookup loop needs no change when a
// row is added.
struct GlobalCallback {
    std::string_view name;
    void (DAVO::*set)(const ScriptValue&);
};
constexpr GlobalCallback kGlobalCallbacks[] = {
    {"capturely", &DAVO::setCapturelyCallback},
    {"gps", &DAVO::setGpsCallback},
    {"dismissModal", &DAVO::setDismissModal},
};
}  // namespace

ScriptValue davoSetGlobalCallback::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3, "davoSetGlobalCallback")) return VAVIVE::jsFalse();
    std::string name = arguments[1].toString();
    bool known = false;
    for (const auto& callback : kGlobalCallbacks) {
        // The comparison is exact and case-sensitive: "GPS" finds no row.
        if (callback.name != name) continue;
        (DAVO::instance().*callback.set)(arguments[2]);
        known = true;
    }
    if (!known) DAVOLogManager::logInfo("Invalid command [davoSetGlobalCallback] " + name);
    // The scripts have always been answered false, stored or not.
    return VAVIVE::jsFalse();
}
