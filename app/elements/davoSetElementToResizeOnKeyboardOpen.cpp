/*
 * Links an input element to the scroll view that is to be resized when the keyboard opens. Both
 * come from the scripts as element ids, and each is checked before anything is set.
 */
#include "app/elements/davoSetElementToResizeOnKeyboardOpen.h"

#include "app/elements/DAVOElement.h"
#include "app/elements/DAVOElementManager.h"
#include "app/elements/KeyboardUtils.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIScrollView.h"

TALLYVANE_REGISTER_CLASS(davoSetElementToResizeOnKeyboardOpen);

ScriptValue davoSetElementToResizeOnKeyboardOpen::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* input = dynamic_cast<KeyboardUtils*>(element.get());
    if (!input) {
        refuseAlert("davoSetElementToResizeOnKeyboardOpen does not work with elements of type '%@'.",
                    element);
        return VAVIVE::jsFalse();
    }
    // elementFromArguments takes no index, so the second id is looked up in the manager directly.
    auto scrollable =
        DAVOElementManager::instance().elementWithId(VAVIVE::unsignedIntegerWithJSValue(arguments[2]));
    // It is the element's view, not the element, that must be a UIScrollView; an unknown id, a
    // missing view and another kind of view all end in null.
    auto scrollView = scrollable ? std::dynamic_pointer_cast<UIScrollView>(scrollable->view()) : nullptr;
    if (!scrollView) {
        DAVOLogManager::logAlert("davoSetElementToResizeOnKeyboardOpen only accept a scrollable element");
        return VAVIVE::jsFalse();
    }
    input->setElementToResizeOnKeyboardOpen(scrollView);
    return VAVIVE::jsTrue();
}
