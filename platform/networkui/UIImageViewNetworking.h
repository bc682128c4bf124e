#pragma once

#include <memory>
#include <string>

class UIImage;
class UIImageView;

// The HTTP client's image-view loading: an image view shows a placeholder at once and the
// picture at a web address when its download arrives, loaded as ImageLoadingConfiguration says. A newer
// request on the same view cancels the older one, whose late answer is ignored; a failed download keeps the
// placeholder. Main thread only.
class UIImageViewNetworking {
public:
    static void setImageWithURL(const std::shared_ptr<UIImageView>& imageView, const std::string& url,
                                std::shared_ptr<UIImage> placeholderImage);
    // Forgets the view's request, if any, and cancels its download.
    static void cancelImageDownload(const UIImageView& imageView);
};
