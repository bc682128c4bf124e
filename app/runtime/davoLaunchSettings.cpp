/*
 * Opens this app's page in the system Settings if the system says it can.
 */
#include "app/runtime/davoLaunchSettings.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIApplication.h"

TALLYVANE_REGISTER_CLASS(davoLaunchSettings);

ScriptValue davoLaunchSettings::handleWithArguments(const ScriptArguments& arguments) {
    auto url = NSURL::URLWithString(UIApplicationOpenSettingsURLString);
    auto& application = UIApplication::sharedApplication();
    if (!url || !application.canOpenURL(url)) return VAVIVE::jsFalse();
    // No options and no completion handler are passed, so the true below means that the opening
    // was requested, not that its outcome is known.
    application.openURL(url, Value::Dictionary(), nullptr);
    return VAVIVE::jsTrue();
}
