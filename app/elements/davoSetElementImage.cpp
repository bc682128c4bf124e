#include "app/elements/davoSetElementImage.h"

#include <optional>
#include <string>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableImage.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetElementImage);

ScriptValue davoSetElementImage::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 3)) return VAVIVE::jsFalse();
    auto element = elementFromArguments(arguments);
    auto* image = dynamic_cast<EditableImage*>(element.get());
    if (!image) {
        refuseInfo("davoSetElementImage doesn't work with elements of type %@", element);
        return VAVIVE::jsFalse();
    }
    std::string path =
        DAVOFileOperations::getCurrentFilePathForFile(VAVIVE::NSStringWithJSValue(arguments[2]));
    std::optional<std::string> failImagePath;
    if (arguments.size() > 4) {
        failImagePath =
            DAVOFileOperations::getCurrentFilePathForFile(VAVIVE::NSStringWithJSValue(arguments[4]));
    }
    image->setImageWithPath(path, failImagePath);
    return VAVIVE::jsTrue();
}
