/*
 * Turns a script's JSON description into the items of a system share sheet and presents it on the
 * active controller. Each part of the description is optional, and a part that is absent or cannot
 * be used is left out while the rest is still shared. The outcome reaches the script through the
 * stored callbacks, not through the return value, which is true even when the failure callback has
 * run.
 */
#include "app/pagecore/davoLaunchShareActivity.h"

#include <optional>
#include <string>
#include <vector>

#include "app/pagecore/ViewManager.h"
#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIActivityViewController.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(davoLaunchShareActivity);

namespace {
constexpr double kShareImageQuality = 1.0;

// The image file's JPEG; nothing when it cannot be found, loaded or encoded.
std::optional<Value::Data> shareImageJPEG(const std::string& path) {
    std::string resolved = DAVOFileOperations::DAVOPathForDataFile(path);
    // The check is made on the resolved path, the one that is then loaded, not on the text the
    // script passed.
    if (!DAVOFileOperations::isAllowedPath(resolved)) return std::nullopt;
    auto jpeg = UIImageJPEGRepresentation(UIImage::imageNamed(resolved), kShareImageQuality);
    if (!jpeg) return std::nullopt;
    return Value::Data(jpeg->begin(), jpeg->end());
}
}  // namespace

ScriptValue davoLaunchShareActivity::handleWithArguments(const ScriptArguments& arguments) {
    successCallback_ = arguments[2];
    failureCallback_ = arguments[3];

    Value::Dictionary description =
        AppUtils::convertJsonStringToDictionary(VAVIVE::NSStringWithJSValue(arguments[1]));
    std::vector<UIActivityViewController::ActivityItem> items;
    if (auto message = ScriptDataReader::optionalString(description, "shareMessage"))
        items.emplace_back(*message);
    if (auto link = ScriptDataReader::optionalString(description, "shareLink")) {
        // A link that does not parse as a URL is dropped and not shared as plain text.
        if (auto url = NSURL::URLWithString(*link)) items.emplace_back(url);
    }
    if (auto imagePath = ScriptDataReader::optionalString(description, "shareImage")) {
        // The image goes in front of what was collected so far: a message, a link and an image end
        // up as image, message, link.
        if (auto jpeg = shareImageJPEG(*imagePath)) items.insert(items.begin(), std::move(*jpeg));
    }

    auto sheet = std::make_shared<UIActivityViewController>(std::move(items));
    // The subject is set on the sheet by key and is not an item, so it does not show up as a
    // second text in the shared content.
    if (auto subject = ScriptDataReader::optionalString(description, "shareSubject"))
        sheet->setValueForKey(Value(*subject), "Subject");
    // The command lives for the process; the callback is the one stored when the share ends.
    sheet->setCompletionWithItemsHandler([this](const std::optional<std::string>&, bool completed) {
        if (completed) VAVIVE::callFunction(successCallback_);
    });

    auto active = ViewManager::getActiveViewController();
    // On an iPad UIKit presents this sheet as a popover and raises an exception if it has no
    // anchor, so the view is checked before anything is presented.
    if (DAVOUtils::isIpad()) {
        auto anchor = active ? active->view() : nullptr;
        if (!anchor) {
            VAVIVE::callFunction(failureCallback_);
            return VAVIVE::jsTrue();
        }
        sheet->setModalPresentationStyle(UIModalPresentationStyle::Popover);
        auto popover = sheet->popoverPresentationController();
        popover->setSourceView(anchor);
        popover->setSourceRect(anchor->frame());
        // No permitted direction means the popover is drawn without an arrow.
        popover->setPermittedArrowDirections(0);
    }
    if (active) active->presentViewController(sheet, true, nullptr);
    return VAVIVE::jsTrue();
}
