/*
 * Puts a placeholder on a button, then replaces it with a local or downloaded picture. setImage()
 * first records the path in a map attached to the button, and the download's completion compares
 * its URL with that record before touching the button. The record must therefore be updated on
 * every request, local and empty ones included.
 */
#include "app/uikit/UIButtonImageLoading.h"

#include <any>
#include <map>
#include <utility>

#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DownloadManager.h"
#include "platform/foundation/NSObjectAssociations.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"

namespace {
// The paths a button was last asked to show, by control state, kept on the button itself.
using RequestedPaths = std::map<UIControlState, std::string>;
// Only the address serves as the association key; the value is never read.
char requestedPathsKey = 0;

std::shared_ptr<RequestedPaths> requestedPathsOf(const UIButton& button) {
    return NSObjectAssociations::value<std::shared_ptr<RequestedPaths>>(button, &requestedPathsKey)
        .value_or(nullptr);
}

// Changes the attached map in place through the shared pointer, so it is attached just once per
// button. A missing path erases the state's entry.
void setRequestedImagePath(UIButton& button, UIControlState state, const std::optional<std::string>& path) {
    auto paths = requestedPathsOf(button);
    if (!paths) {
        if (!path) return;
        paths = std::make_shared<RequestedPaths>();
        objc_setAssociatedObject(&button, &requestedPathsKey, paths, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    }
    if (path)
        (*paths)[state] = *path;
    else
        paths->erase(state);
}
}  // namespace

std::optional<std::string> UIButtonImageLoading::requestedImagePath(const std::shared_ptr<UIButton>& button,
                                                                    UIControlState state) {
    if (!button) return std::nullopt;
    auto paths = requestedPathsOf(*button);
    if (!paths) return std::nullopt;
    auto found = paths->find(state);
    if (found == paths->end()) return std::nullopt;
    return found->second;
}

void UIButtonImageLoading::setImage(const std::shared_ptr<UIButton>& button,
                                    const std::optional<std::string>& path, UIControlState state,
                                    std::shared_ptr<UIImage> placeholder) {
    if (!button) return;
    // Recorded before any early return, so a request for no path or a local file also makes a
    // pending download stale.
    setRequestedImagePath(*button, state, path);
    button->setImage(std::move(placeholder), state);
    if (!path || path->empty()) return;

    if (AppUtils::isLocalPath(*path)) {
        if (auto image = DAVOFileOperations::imageFromFilename(*path)) button->setImage(image, state);
        return;
    }
    // Held weakly so that a slow download does not keep a discarded button alive.
    std::weak_ptr<UIButton> weak = button;
    DownloadManager::shared().requestDownload(
        *path, [weak, state](const std::string& fileName, bool success, const std::string& url) {
            auto target = weak.lock();
            if (!target || !success || fileName.empty()) return;
            auto requested = requestedImagePath(target, state);
            if (!requested || *requested != url) return;  // stale: a later request won
            std::string fullPath = DAVOFileOperations::DAVOPathForDataFile(fileName);
            // The path is built from the name the download reported, so it is checked before an
            // image is read from it.
            if (!DAVOFileOperations::isAllowedPath(fullPath)) return;
            if (auto image = UIImage::imageNamed(fullPath)) target->setImage(image, state);
        });
}
