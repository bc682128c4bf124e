/*
 * Loads both images during the call, then stacks, encodes and saves them on a background queue and
 * reports back on the main queue. The immediate answer true means only that the work was queued.
 */
#include "app/elements/davoImageCombine.h"

#include <memory>
#include <optional>
#include <string>

#include "app/elements/UIImageTools.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(davoImageCombine);

namespace {
std::shared_ptr<UIImage> loadImage(const std::string& path) {
    std::string resolved = DAVOFileOperations::DAVOPathForResource(path, false);
    // The check is made on the resolved path, the one that is actually opened. A refused path
    // looks like a failed load: as the upper image it makes the callback get null, as the lower
    // one it leaves the upper image to be saved alone.
    if (!DAVOFileOperations::isAllowedPath(resolved)) return nullptr;
    return UIImage::imageWithContentsOfFile(resolved);
}
}  // namespace

ScriptValue davoImageCombine::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 4, "davoImageCombine")) return VAVIVE::jsFalse();
    auto upper = loadImage(VAVIVE::NSStringWithJSValue(arguments[1]));
    auto lower = loadImage(VAVIVE::NSStringWithJSValue(arguments[2]));
    // Held by pointer so that the blocks pass on ownership without copying the script value off
    // the main thread.
    auto callback = std::make_shared<ScriptValue>(arguments[3]);
    auto queue = DispatchQueue::serial("davoImageCombine");
    // The lambda is mutable because the callback is moved out of its capture below.
    queue->async([upper, lower, callback = std::move(callback)]() mutable {
        auto combined = UIImageTools::combineVerticallyWithImage(upper, lower);
        std::optional<std::string> path =
            combined ? UIImageTools::saveToPhotosDirectory(combined) : std::nullopt;
        // Moved, so the script value is dropped on the main thread.
        DispatchQueue::main().async([callback = std::move(callback), path = std::move(path)] {
            VAVIVE::callFunction(*callback, {path ? Value(*path) : Value()});
        });
    });
    return VAVIVE::jsTrue();
}
