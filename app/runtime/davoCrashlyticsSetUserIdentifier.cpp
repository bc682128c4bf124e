/*
 * Gives the same user id to JSCrashManager and CrashReporter, so that both name the same user. The
 * id is read as text, so a script number such as 42 arrives as "42".
 */
#include "app/runtime/davoCrashlyticsSetUserIdentifier.h"

#include "app/runtime/JSCrashManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoCrashlyticsSetUserIdentifier);

ScriptValue davoCrashlyticsSetUserIdentifier::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoCrashlyticsSetUserIdentifier")) return VAVIVE::jsFalse();
    std::string userID = VAVIVE::NSStringWithJSValue(arguments[1]);
    JSCrashManager::instance().setUserIdentifier(userID);
    CrashReporter::shared().setUserID(userID);
    return VAVIVE::jsTrue();
}
