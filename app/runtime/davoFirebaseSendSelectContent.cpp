/*
 * Reports a content choice to analytics under a fixed event name; the script supplies only the two
 * parameter texts.
 */
#include "app/runtime/davoFirebaseSendSelectContent.h"

#include "app/runtime/VAVIVE.h"
#include "platform/analytics/Analytics.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoFirebaseSendSelectContent);

ScriptValue davoFirebaseSendSelectContent::handleWithArguments(const ScriptArguments& arguments) {
    // Index 0 is the command name, so 3 means both the content type and the item id are present.
    if (!hasEnoughArguments(arguments, 3, "davoFirebaseSendSelectContent")) return VAVIVE::jsFalse();
    Analytics::shared().logEvent(
        "select_content", Value::Dictionary{{"content_type", VAVIVE::NSStringWithJSValue(arguments[1])},
                                            {"item_id", VAVIVE::NSStringWithJSValue(arguments[2])}});
    return VAVIVE::jsTrue();
}
