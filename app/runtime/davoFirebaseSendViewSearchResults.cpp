/*
 * Reports a search term from a script to analytics, under a fixed event name and with one
 * parameter.
 */
#include "app/runtime/davoFirebaseSendViewSearchResults.h"

#include "app/runtime/VAVIVE.h"
#include "platform/analytics/Analytics.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFirebaseSendViewSearchResults);

ScriptValue davoFirebaseSendViewSearchResults::handleWithArguments(const ScriptArguments& arguments) {
    // Two counts the command name and the term; a call without the term logs nothing and answers
    // false.
    if (!hasEnoughArguments(arguments, 2, "davoFirebaseSendViewSearchResults")) return VAVIVE::jsFalse();
    Analytics::shared().logEvent(
        "view_search_results", Value::Dictionary{{"search_term", VAVIVE::NSStringWithJSValue(arguments[1])}});
    return VAVIVE::jsTrue();
}
