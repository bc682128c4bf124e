/*
 * Tells a script the root page's horizontal size class as a text, read afresh on each call. A mode
 * other than horizontal is logged and answered with false, which keeps a refused request apart
 * from an unknown size class.
 */
#include "app/pagecore/davoGetSizeClass.h"

#include <cctype>

#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoGetSizeClass);

ScriptValue davoGetSizeClass::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoGetSizeClass")) return VAVIVE::jsFalse();
    std::string mode = VAVIVE::NSStringWithJSValue(arguments[1]);
    // Case is ignored, so "Horizontal" passes too. The cast to unsigned char is needed because
    // std::tolower is undefined for negative char values.
    for (auto& c : mode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (mode != "horizontal") {
        DAVOLogManager::logInfo("davoGetSizeClass only supports horizontal mode");
        return VAVIVE::jsFalse();
    }
    // Without a root page the size class is unspecified.
    auto root = ViewManager::getRootViewController();
    auto sizeClass =
        root ? root->traitCollection().horizontalSizeClass : UIUserInterfaceSizeClass::Unspecified;
    switch (sizeClass) {
        case UIUserInterfaceSizeClass::Compact:
            return VAVIVE::jsValueWithNSString("compact");
        case UIUserInterfaceSizeClass::Regular:
            return VAVIVE::jsValueWithNSString("regular");
        case UIUserInterfaceSizeClass::Unspecified:
            break;
    }
    return VAVIVE::jsValueWithNSString("unknown");
}
