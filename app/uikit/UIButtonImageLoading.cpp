#include "app/uikit/UIButtonImageLoading.h"

#include <map>
#include <utility>

#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DownloadManager.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"

namespace {
struct Requested {
    std::weak_ptr<UIButton> button;
    std::optional<std::string> path;
};
using Key = std::pair<const UIButton*, UIControlState>;

// An entry whose button has gone is never read: a later button at the same address finds the
// entry's button expired.
std::map<Key, Requested>& requestedPaths() {
    static std::map<Key, Requested> table;
    return table;
}
}  // namespace

std::optional<std::string> UIButtonImageLoading::requestedImagePath(const std::shared_ptr<UIButton>& button,
                                                                    UIControlState state) {
    if (!button) return std::nullopt;
    auto& table = requestedPaths();
    auto found = table.find({button.get(), state});
    if (found == table.end() || found->second.button.lock() != button) return std::nullopt;
    return found->second.path;
}

void UIButtonImageLoading::setImage(const std::shared_ptr<UIButton>& button,
                                    const std::optional<std::string>& path, UIControlState state,
                                    std::shared_ptr<UIImage> placeholder) {
    if (!button) return;
    auto& table = requestedPaths();
    std::erase_if(table, [](const auto& entry) { return entry.second.button.expired(); });
    table[{button.get(), state}] = Requested{button, path};
    button->setImage(std::move(placeholder), state);
    if (!path || path->empty()) return;

    if (AppUtils::isLocalPath(*path)) {
        if (auto image = DAVOFileOperations::imageFromFilename(*path)) button->setImage(image, state);
        return;
    }
    std::weak_ptr<UIButton> weak = button;
    DownloadManager::shared().requestDownload(
        *path, [weak, state](const std::string& fileName, bool success, const std::string& url) {
            auto target = weak.lock();
            if (!target || !success || fileName.empty()) return;
            auto requested = requestedImagePath(target, state);
            if (!requested || *requested != url) return;  // stale: a later request won
            std::string fullPath = DAVOFileOperations::DAVOPathForDataFile(fileName);
            if (!DAVOFileOperations::isAllowedPath(fullPath)) return;
            if (auto image = UIImage::imageNamed(fullPath)) target->setImage(image, state);
        });
}
