/*
 * Turns a script-given name into a home-screen quick action by searching a fixed table and
 * building one shortcut item from the matching row.
 */
#include "app/capture/distance/davoSetQuickAction.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationShortcutItem.h"

TALLYVANE_REGISTER_CLASS(davoSetQuickAction);

namespace {
struct QuickAction {
    const char* name;
    const char* type;  // kept literally: the build setting in it is not expanded
    const char* title;
    const char* icon;
};

constexpr QuickAction kQuickActions[] = {
    {"startGPS", "$(PRODUCT_BUNDLE_IDENTIFIER).StartGPS", "Track distance", "3dtouch-gps-start"},
    {"stopGPS", "$(PRODUCT_BUNDLE_IDENTIFIER).StopGPS", "Stop GPS", "3dtouch-gps-stop"},
};
}  // namespace

ScriptValue davoSetQuickAction::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoSetQuickAction")) return VAVIVE::jsFalse();
    std::string name = VAVIVE::NSStringWithJSValue(arguments[1]);
    for (const QuickAction& action : kQuickActions) {
        // Compares the text exactly, so "startgps" matches no row and falls through to false.
        if (name != action.name) continue;
        // The new list replaces the old one: after "startGPS" and then "stopGPS", only the "Stop
        // GPS" item is left.
        UIApplication::sharedApplication().setShortcutItems(
            {UIApplicationShortcutItem(action.type, action.title, action.icon)});
        return VAVIVE::jsTrue();
    }
    return VAVIVE::jsFalse();
}
