#pragma once

#include <memory>

class SFSafariViewController;

// Hears how a visit in the in-app browser ends.
class SFSafariViewControllerDelegate {
public:
    virtual ~SFSafariViewControllerDelegate() = default;

    // The user closed the browser with Done; it has been dismissed.
    virtual void safariViewControllerDidFinish(const std::shared_ptr<SFSafariViewController>& controller) {}
};
