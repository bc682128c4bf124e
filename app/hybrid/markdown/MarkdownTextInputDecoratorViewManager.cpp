/*
 * Tells the host which kind of value each property takes, and registers that list under the
 * component's name.
 */
#include "app/hybrid/markdown/MarkdownTextInputDecoratorViewManager.h"

#include "platform/jshost/RCTViewManagerRegistry.h"

std::vector<RCTViewManagerProperty> MarkdownTextInputDecoratorViewManager::propConfig() {
    using Type = RCTViewManagerProperty::Type;
    return {{"markdownStyle", Type::Dictionary, nullptr}, {"parserId", Type::Number, nullptr}};
}

TALLYVANE_REGISTER_VIEW_MANAGER(MarkdownTextInputDecoratorViewManager, "MarkdownTextInputDecoratorView");
