/*
 * Measures the text through UIUtils from arguments 1 to 4. The script passes the bold flag last
 * while heightForText takes it second, and the result is narrowed to 32 bits for the script value.
 */
#include "app/uikit/davoCalculateHeightForTextView.h"

#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIUtils.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoCalculateHeightForTextView);

ScriptValue davoCalculateHeightForTextView::handleWithArguments(const ScriptArguments& arguments) {
    std::string text = VAVIVE::NSStringWithJSValue(arguments[1]);
    double width = VAVIVE::doubleWithJSValue(arguments[2]);
    double fontSize = VAVIVE::doubleWithJSValue(arguments[3]);
    bool bold = VAVIVE::boolWithJSValue(arguments[4]);
    unsigned long height = UIUtils::heightForText(text, bold, width, fontSize);
    return VAVIVE::jsValueWithUnsignedInteger(static_cast<std::uint32_t>(height));
}
