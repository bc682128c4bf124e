/*
 * Makes an element through the element manager, then attaches it to the parent named in the call.
 * A container parent takes charge of the new element itself; for another kind of parent the views
 * are nested and the root container is passed on by hand.
 */
#include "app/elements/davoCreateElement.h"

#include <optional>
#include <string>

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVOElementManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(davoCreateElement);

ScriptValue davoCreateElement::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsNull();
    std::string type = VAVIVE::NSStringWithJSValue(arguments[2]);
    // Stays empty when the script gives no subtype, which differs from passing an empty text.
    std::optional<std::string> subType;
    if (arguments.size() > 3) subType = VAVIVE::NSStringWithJSValue(arguments[3]);
    auto element = DAVOElementManager::instance().createElement(type, subType);
    if (!element) {
        DAVOLogManager::logAlert("davoCreateElement failed!");
        return VAVIVE::jsNull();
    }
    auto parent = elementFromArguments(arguments);
    // Containers are tested first because the plain branch would only nest the views, without
    // calling addElement().
    if (auto container = std::dynamic_pointer_cast<DAVOContainer>(parent)) {
        container->addElement(element);
    } else if (parent) {
        if (parent->view() && element->view()) parent->view()->addSubview(element->view());
        auto rootContainer = parent->rootContainer();
        if (rootContainer) rootContainer->propagateContentViewFrameUpdate();
        // The new element shares its parent's root container, which may be null.
        element->setRootContainer(rootContainer);
    }
    return VAVIVE::jsValueWithUnsignedInteger(element->elementID());
}
