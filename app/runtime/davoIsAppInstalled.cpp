/*
 * Tests whether the system can open a URL given by a script, without opening it.
 */
#include "app/runtime/davoIsAppInstalled.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIApplication.h"

TALLYVANE_REGISTER_CLASS(davoIsAppInstalled);

ScriptValue davoIsAppInstalled::handleWithArguments(const ScriptArguments& arguments) {
    // Text that is not a URL names no app.
    auto url = NSURL::URLWithString(VAVIVE::NSStringWithJSValue(arguments[1]));
    // The null test comes first, so canOpenURL is asked only about a parsed URL. On iOS it also
    // answers false for a custom scheme not listed in the app's LSApplicationQueriesSchemes.
    return VAVIVE::jsValueWithBool(url && UIApplication::sharedApplication().canOpenURL(url));
}
