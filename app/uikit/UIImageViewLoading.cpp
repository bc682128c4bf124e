#include "app/uikit/UIImageViewLoading.h"

#include <unordered_map>

#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DownloadManager.h"
#include "platform/engines/imaging/GIFDecoder.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
struct Requested {
    std::weak_ptr<UIImageView> view;
    std::optional<std::string> path;
};

// Kept beside views. An entry whose view has gone is never read: a later view at the same
// address finds the entry's view expired and starts afresh.
std::unordered_map<const UIImageView*, Requested>& requestedPaths() {
    static std::unordered_map<const UIImageView*, Requested> table;
    return table;
}

void setRequestedImagePath(const std::shared_ptr<UIImageView>& view, std::optional<std::string> path) {
    auto& table = requestedPaths();
    std::erase_if(table, [](const auto& entry) { return entry.second.view.expired(); });
    table[view.get()] = Requested{view, std::move(path)};
}
}  // namespace

void UIImageViewLoading::setImage(const std::shared_ptr<UIImageView>& view, std::shared_ptr<UIImage> image,
                                  bool animated, double duration) {
    if (!view) return;
    if (!animated) {
        view->setImage(std::move(image));
        return;
    }
    std::weak_ptr<UIImageView> weak = view;
    UIView::transition(
        view, duration, UIViewAnimationOptionTransitionCrossDissolve,
        [weak, image] {
            if (auto target = weak.lock()) target->setImage(image);
        },
        nullptr);
}

std::optional<std::string> UIImageViewLoading::requestedImagePath(const std::shared_ptr<UIImageView>& view) {
    if (!view) return std::nullopt;
    auto& table = requestedPaths();
    auto found = table.find(view.get());
    if (found == table.end() || found->second.view.lock() != view) return std::nullopt;
    return found->second.path;
}

std::shared_ptr<UIImage> UIImageViewLoading::gifImageFromFile(const std::string& path) {
    auto bytes = DAVOFileOperations::readDataOfFile(path);
    if (!bytes) return nullptr;
    return GIFDecoder::animatedImageWithGIFData(*bytes);
}

void UIImageViewLoading::loadImage(const std::shared_ptr<UIImageView>& view,
                                   const std::optional<std::string>& path, bool animated, bool isGif,
                                   Completion completion) {
    auto report = [completion](UIImageViewLoadImageEvent event) {
        if (completion) completion(event);
    };
    if (!view) {
        report(UIImageViewLoadImageEvent::error);
        return;
    }
    // Every request, not only downloads, becomes the one the view waits for: a download still
    // running for an earlier URL must not overwrite what this request shows.
    setRequestedImagePath(view, path);
    if (!path) {
        report(UIImageViewLoadImageEvent::error);
        return;
    }

    if (AppUtils::isLocalPath(*path)) {
        auto image = isGif ? gifImageFromFile(*path) : DAVOFileOperations::imageFromFilename(*path);
        if (!image) {
            report(UIImageViewLoadImageEvent::error);
            return;
        }
        report(UIImageViewLoadImageEvent::success);
        setImage(view, image, animated, defaultImageFadeDuration);
        return;
    }

    report(UIImageViewLoadImageEvent::beginDownload);
    std::weak_ptr<UIImageView> weak = view;
    DownloadManager::shared().requestDownload(
        *path, [weak, completion, isGif, animated](const std::string& fileName, bool success,
                                                   const std::string& url) {
            auto target = weak.lock();
            if (!target) return;
            auto requested = requestedImagePath(target);
            if (!requested || url.empty() || *requested != url) return;  // stale: a later request won
            auto report = [&completion](UIImageViewLoadImageEvent event) {
                if (completion) completion(event);
            };
            if (!success) {
                report(UIImageViewLoadImageEvent::error);
                return;
            }
            std::string fullPath =
                fileName.empty() ? std::string() : DAVOFileOperations::DAVOPathForDataFile(fileName);
            std::shared_ptr<UIImage> image;
            if (!fullPath.empty() && DAVOFileOperations::isAllowedPath(fullPath))
                image = isGif ? gifImageFromFile(fullPath) : UIImage::imageNamed(fullPath);
            // A file that is not an image is a failed load: the view keeps what it shows.
            if (!image) {
                report(UIImageViewLoadImageEvent::error);
                return;
            }
            report(UIImageViewLoadImageEvent::success);
            setImage(target, image, animated, defaultImageFadeDuration);
        });
}

void UIImageViewLoading::loadImage(const std::shared_ptr<UIImageView>& view,
                                   const std::optional<std::string>& path,
                                   const std::optional<std::string>& placeholderImageName, bool animated,
                                   bool isGif) {
    std::weak_ptr<UIImageView> weak = view;
    loadImage(
        view, path, animated, isGif, [weak, placeholderImageName, animated](UIImageViewLoadImageEvent event) {
            if (event == UIImageViewLoadImageEvent::success || !placeholderImageName) return;
            auto target = weak.lock();
            if (!target) return;
            setImage(target, UIImage::imageNamed(*placeholderImageName), animated, defaultImageFadeDuration);
        });
}
