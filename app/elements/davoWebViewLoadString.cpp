/*
 * Loads text from the scripts into an element that implements DAVOWebViewProtocol.
 */
#include "app/elements/davoWebViewLoadString.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/DAVOWebViewProtocol.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoWebViewLoadString);

ScriptValue davoWebViewLoadString::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 5)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    // Any other element, or none, is passed over without an alert and the answer stays true.
    if (auto* webView = dynamic_cast<DAVOWebViewProtocol*>(element.get())) {
        // The last two items go on as raw script values; only the first is converted.
        webView->loadString(VAVIVE::NSStringWithJSValue(arguments[2]), arguments[3], arguments[4]);
    }
    return VAVIVE::jsTrue();
}
