/*
 * Ties an image download to the view's presence in a window. Both setUrl and didMoveToWindow lead
 * to startLoading, and a decoded answer passes through didLoadImage to the picture first and the
 * delegate second. Leaving the window does not stop a running fetch; a new address or destruction
 * does.
 */
#include "platform/html/HTMLLazyImageView.h"

#include "platform/foundation/NSURL.h"
#include "platform/html/HTMLLazyImageViewDelegate.h"
#include "platform/network/ImageLoadingConfiguration.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIWindow.h"

HTMLLazyImageView::~HTMLLazyImageView() {
    cancelLoading();
}

void HTMLLazyImageView::setUrl(std::shared_ptr<NSURL> url) {
    cancelLoading();
    url_ = std::move(url);
    started_ = false;
    if (window()) startLoading();
}

void HTMLLazyImageView::cancelLoading() {
    if (task_) task_->cancel();
    task_.reset();
}

void HTMLLazyImageView::startLoading() {
    if (started_ || !url_) return;
    // Stays set after an error too, so moving to another window does not retry; only setUrl clears
    // it.
    started_ = true;
    std::weak_ptr<HTMLLazyImageView> weak = sharedFromThis<HTMLLazyImageView>();
    HTTPClient::Request request;
    request.url = url_->absoluteString();
    const HTTPClient client(ImageLoadingConfiguration::clientConfiguration("HTMLLazyImageView"));
    task_ = client.dataTask(std::move(request), [weak](const auto&, const HTTPClient::Response& response,
                                                       const std::optional<HTTPClient::Error>& error) {
        // The request holds the view weakly, so an answer arriving after its destruction is
        // dropped.
        auto view = weak.lock();
        if (!view) return;
        view->task_.reset();
        if (error) return;
        if (auto image = UIImage::imageWithData(response.body)) view->didLoadImage(image);
    });
}

void HTMLLazyImageView::didLoadImage(const std::shared_ptr<UIImage>& image) {
    setImage(image);
    if (auto owner = delegate()) owner->lazyImageViewDidChangeImageSize(*this, image->size());
}

void HTMLLazyImageView::didMoveToWindow() {
    UIImageView::didMoveToWindow();
    if (window()) startLoading();
}
