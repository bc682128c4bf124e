/*
 * Stores argument 1 through the member-function pointer that the subclass passed to the
 * constructor.
 */
#include "app/hybrid/HybridCallbackCommand.h"

#include "app/runtime/VAVIVE.h"

ScriptValue HybridCallbackCommand::handleWithArguments(const ScriptArguments& arguments) {
    // Must come before arguments[1] is read below.
    if (!hasEnoughArguments(arguments, 2, className_)) return VAVIVE::jsFalse();
    (ReactNativeManager::shared().*setter_)(arguments[1]);
    return VAVIVE::jsTrue();
}
