/*
 * Loads an image from a local file or by download and puts it into an image view, reporting events
 * on the way. Each load first records its path on the view itself; a finished download compares
 * its URL with that record and drops out silently if they differ. The placeholder overload is
 * built on the event overload and reacts to its events. Both routes report success before they set
 * the image, so a completion still finds the old picture in the view.
 */
#include "app/uikit/UIImageViewLoading.h"

#include <any>
#include <string>

#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DownloadManager.h"
#include "platform/foundation/NSObjectAssociations.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
// The key of the path an image view waits for, kept on the view itself: it goes with the view.
struct AssociatedUIImageViewKeys {
    // Only the address of this variable serves as the key; its value is never read. It must stay a
    // single object, or setter and getter would use different keys.
    static inline char loadImageAssociationKey = 0;
};

void setRequestedImagePath(const std::shared_ptr<UIImageView>& view, const std::optional<std::string>& path) {
    // A nil path stores an empty value, which wipes the earlier path, so a download still under
    // way for it no longer matches.
    objc_setAssociatedObject(view.get(), &AssociatedUIImageViewKeys::loadImageAssociationKey,
                             path ? std::any(*path) : std::any(), OBJC_ASSOCIATION_RETAIN);
}
}  // namespace

void UIImageViewLoading::setImage(const std::shared_ptr<UIImageView>& view, std::shared_ptr<UIImage> image,
                                  bool animated, double duration) {
    if (!view) return;
    if (!animated) {
        view->setImage(std::move(image));
        return;
    }
    // The animation block holds the view weakly, so a pending fade does not keep a discarded view
    // alive; the image is held strongly until the block is released.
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
    return NSObjectAssociations::value<std::string>(*view,
                                                    &AssociatedUIImageViewKeys::loadImageAssociationKey);
}

std::shared_ptr<UIImage> UIImageViewLoading::gifImageFromFile(const std::string& path) {
    auto bytes = DAVOFileOperations::readDataOfFile(path);
    if (!bytes) return nullptr;
    return UIImage::animatedImageWithGIFData(*bytes);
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

    // Local files are decoded right here, so the final event arrives before loadImage returns, and
    // beginDownload is not reported on this route.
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

    // Reported before the request goes out, so that this event comes first even if the download
    // answers immediately.
    report(UIImageViewLoadImageEvent::beginDownload);
    std::weak_ptr<UIImageView> weak = view;
    DownloadManager::shared().requestDownload(
        *path, [weak, completion, isGif, animated](const std::string& fileName, bool success,
                                                   const std::string& url) {
            // If the view is gone there is nothing to show, and the completion hears nothing after
            // beginDownload.
            auto target = weak.lock();
            if (!target) return;
            auto requested = requestedImagePath(target);
            // If a view asks for A and then for B, A's download finds B recorded here and returns
            // without an event or a change to the view. Two requests for the same URL both pass.
            if (!requested || url.empty() || *requested != url) return;  // stale: a later request won
            auto report = [&completion](UIImageViewLoadImageEvent event) {
                if (completion) completion(event);
            };
            if (!success) {
                report(UIImageViewLoadImageEvent::error);
                return;
            }
            // An empty file name stays an empty path, skips the read below and ends as an error,
            // even though the download reported success.
            std::string fullPath =
                fileName.empty() ? std::string() : DAVOFileOperations::DAVOPathForDataFile(fileName);
            std::shared_ptr<UIImage> image;
            // The file name comes from the download, so the resulting path must pass isAllowedPath
            // before it is opened; a refused path leaves the image null.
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
            // For a download the placeholder goes in at beginDownload and again on error; for a
            // local file it appears on error only. Success is skipped because the loaded image is
            // set right after that event.
            if (event == UIImageViewLoadImageEvent::success || !placeholderImageName) return;
            auto target = weak.lock();
            if (!target) return;
            setImage(target, UIImage::imageNamed(*placeholderImageName), animated, defaultImageFadeDuration);
        });
}
