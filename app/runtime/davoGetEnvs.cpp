/*
 * Hands the app configuration's script environment to the calling script as an object, ignoring
 * the arguments.
 */
#include "app/runtime/davoGetEnvs.h"

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGetEnvs);

ScriptValue davoGetEnvs::handleWithArguments(const ScriptArguments& arguments) {
    return VAVIVE::jsValueWithDictionary(AppConfiguration::scriptEnvironment());
}
