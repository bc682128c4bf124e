#include "platform/safari/SFSafariViewController.h"

#include <algorithm>
#include <cctype>
#include <string>

SFSafariViewController::SFSafariViewController(std::shared_ptr<NSURL> url) : url_(std::move(url)) {}

bool SFSafariViewController::isSupportedURL(const std::shared_ptr<NSURL>& url) {
    if (!url || !url->host() || url->host()->empty()) return false;
    std::string scheme = url->scheme();
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

bool SFSafariViewController::tapDone() {
    if (!presentingViewController() || isBeingDismissed()) return false;
    auto self = sharedFromThis<SFSafariViewController>();
    dismissViewControllerAnimated(true, [self] {
        if (auto delegate = self->delegate()) delegate->safariViewControllerDidFinish(self);
    });
    return true;
}
