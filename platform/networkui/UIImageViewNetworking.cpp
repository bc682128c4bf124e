/*
 * Ties each download to its view through a map keyed by the view's address, with a fresh token per
 * request. Starting a request cancels the view's earlier one, shows the placeholder, registers the
 * new entry and then starts the transfer. The completion looks its entry up again and goes on only
 * if the token still matches. The map has no lock, so all of this relies on running on one thread.
 */
#include "platform/networkui/UIImageViewNetworking.h"

#include <cstdint>
#include <map>

#include "platform/network/HTTPClient.h"
#include "platform/network/ImageLoadingConfiguration.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"

namespace {
struct PendingDownload {
    // Tells requests on the same view apart: if request 2 replaces request 1, a late answer to 1
    // finds token 2 and returns, leaving the entry in place.
    std::uint64_t token;
    std::shared_ptr<HTTPClient::Task> task;
};

// The request each view waits for, by view; an entry goes when its answer is handled.
std::map<const UIImageView*, PendingDownload>& pendingDownloads() {
    static std::map<const UIImageView*, PendingDownload> downloads;
    return downloads;
}
}  // namespace

void UIImageViewNetworking::setImageWithURL(const std::shared_ptr<UIImageView>& imageView,
                                            const std::string& url,
                                            std::shared_ptr<UIImage> placeholderImage) {
    if (!imageView) return;
    cancelImageDownload(*imageView);
    imageView->setImage(std::move(placeholderImage));
    static std::uint64_t lastToken = 0;
    const std::uint64_t token = ++lastToken;
    // Used only as a map key and never dereferenced, so it may outlive the view; the weak pointer
    // is what reaches the view.
    const UIImageView* key = imageView.get();
    std::weak_ptr<UIImageView> weakView = imageView;
    HTTPClient::Request request;
    request.url = url;
    request.headers = {{"Accept", "image/*"}};
    // Registered before the transfer starts: its completion never runs before this returns.
    auto& pending = pendingDownloads()[key];
    pending.token = token;
    const HTTPClient client(ImageLoadingConfiguration::clientConfiguration("image-view-loading"));
    pending.task = client.dataTask(
        std::move(request),
        [weakView, key, token](const std::shared_ptr<HTTPClient::Task>&, const HTTPClient::Response& response,
                               const std::optional<HTTPClient::Error>& error) {
            auto found = pendingDownloads().find(key);
            if (found == pendingDownloads().end() || found->second.token != token) return;
            pendingDownloads().erase(found);
            auto view = weakView.lock();
            // On an error, or when the body yields no image, the placeholder stays.
            if (!view || error) return;
            if (auto image = UIImage::imageWithData(response.body)) view->setImage(std::move(image));
        });
}

void UIImageViewNetworking::cancelImageDownload(const UIImageView& imageView) {
    auto found = pendingDownloads().find(&imageView);
    if (found == pendingDownloads().end()) return;
    auto task = found->second.task;
    // The entry goes before the cancel, so a completion that the cancel sets off finds nothing to
    // act on; the copied pointer keeps the task alive past the erase.
    pendingDownloads().erase(found);
    if (task) task->cancel();
}
