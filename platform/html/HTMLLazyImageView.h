#pragma once

#include <memory>
#include <optional>

#include "platform/network/HTTPClient.h"
#include "platform/uikit/UIImageView.h"

class HTMLLazyImageViewDelegate;
class NSURL;
class UIImage;

// An image view that fetches its image only once it is on screen (in a window), over the HTTP
// client and its transport rules as ImageLoadingConfiguration says, and reports the image's size to its
// delegate. A new address forgets a fetch under way. Main thread only.
class HTMLLazyImageView : public UIImageView {
public:
    using UIImageView::UIImageView;
    ~HTMLLazyImageView() override;

    std::shared_ptr<NSURL> url() const { return url_; }
    void setUrl(std::shared_ptr<NSURL> url);
    std::shared_ptr<HTMLLazyImageViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<HTMLLazyImageViewDelegate>& delegate) { delegate_ = delegate; }
    // Whether a partly received image may show while it downloads.
    bool shouldShowProgressiveDownload() const { return shouldShowProgressiveDownload_; }
    void setShouldShowProgressiveDownload(bool shows) { shouldShowProgressiveDownload_ = shows; }

    // Starts the fetch unless one ran or runs for the current address.
    void startLoading();
    // Shows the fetched image and reports its size.
    void didLoadImage(const std::shared_ptr<UIImage>& image);

    void didMoveToWindow() override;

private:
    void cancelLoading();

    std::shared_ptr<NSURL> url_;
    std::weak_ptr<HTMLLazyImageViewDelegate> delegate_;
    bool shouldShowProgressiveDownload_ = false;
    bool started_ = false;
    std::shared_ptr<HTTPClient::Task> task_;
};
