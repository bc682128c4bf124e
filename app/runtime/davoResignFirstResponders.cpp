#include "app/runtime/davoResignFirstResponders.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIApplication.h"

TALLYVANE_REGISTER_CLASS(davoResignFirstResponders);

ScriptValue davoResignFirstResponders::handleWithArguments(const ScriptArguments& arguments) {
    // Every responder understands the action, so the first one on the chain takes it.
    UIApplication::sharedApplication().sendAction([](UIResponder& responder) {
        responder.resignFirstResponder();
        return true;
    });
    return VAVIVE::jsTrue();
}
