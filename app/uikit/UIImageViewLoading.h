#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/UIImageViewLoadImageEvent.h"

class UIImage;
class UIImageView;

// Shows an image named by the scripts, wherever it lives: a file in the data folder or the
// resources, or a remote URL fetched through the scripts' downloads (DownloadManager). Progress
// reaches the caller as events; the last path asked for on a view wins, so a late download for
// an earlier request never overwrites a reused view. Main thread only.
class UIImageViewLoading {
public:
    using Completion = std::function<void(UIImageViewLoadImageEvent)>;
    static constexpr double defaultImageFadeDuration = 0.25;

    // Animated: a cross-dissolve of that duration on the view.
    static void setImage(const std::shared_ptr<UIImageView>& view, std::shared_ptr<UIImage> image,
                         bool animated = false, double duration = defaultImageFadeDuration);

    // The completion may run twice per call: beginDownload, then success or error. A file that
    // yields no image is an error, and the view keeps what it shows.
    static void loadImage(const std::shared_ptr<UIImageView>& view, const std::optional<std::string>& path,
                          bool animated, bool isGif, Completion completion);
    // The same load, showing the named resource image for every event but success.
    static void loadImage(const std::shared_ptr<UIImageView>& view, const std::optional<std::string>& path,
                          const std::optional<std::string>& placeholderImageName, bool animated = false,
                          bool isGif = false);

    // The path most recently asked for on the view (nothing for a nil path).
    static std::optional<std::string> requestedImagePath(const std::shared_ptr<UIImageView>& view);

    // The file's bytes (data folder, then resources) decoded as an animated GIF; nothing when
    // there are no bytes or they are no GIF.
    static std::shared_ptr<UIImage> gifImageFromFile(const std::string& path);
};
