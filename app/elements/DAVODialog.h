#pragma once

#include <memory>

#include "app/elements/DAVOElement.h"

class ProgressOverlayView;

// The dialog element (type "dialog"): a busy overlay with a small indicator and a title over the
// page controller that shows pages, from creation until the element is destroyed. It has no
// view in the page layout, so layout and view commands leave it alone, and emptying a container
// leaves it in place.
//
// Main thread only.
class DAVODialog : public DAVOElement {
public:
    // Shows the overlay when the active controller takes overlays; otherwise logs a warning and
    // lives without one.
    bool init() override;
    void setupModal();

    const std::shared_ptr<ProgressOverlayView>& progressModal() const { return progressModal_; }
    void setProgressModal(std::shared_ptr<ProgressOverlayView> overlay) {
        progressModal_ = std::move(overlay);
    }

    bool answers(DAVOElementOperation operation) const override;
    // The overlay's title.
    void setText(const std::string& text) override;
    // Dismisses this dialog's own overlay, animated.
    void destroy() override;

private:
    std::shared_ptr<ProgressOverlayView> progressModal_;
};
