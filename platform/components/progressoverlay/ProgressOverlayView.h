#pragma once

#include <memory>
#include <string>

#include "platform/uikit/UIView.h"

class UIActivityIndicatorView;
class UILabel;

enum class ProgressOverlayMode {
    // A large turning indicator alone.
    Indeterminate,
    // A small turning indicator beside the title.
    SmallIndeterminateWithTitle,
};

// Seconds the overlay takes to fade in or out.
inline constexpr double ProgressOverlayFadeDuration = 0.3;

// A busy overlay: it covers the view it is placed in, dims it, and shows a turning indicator
// with an optional title in the overlay's tint. The owner places it (addSubview), shows it, and
// dismisses exactly this overlay when done.
//
// Main thread only.
class ProgressOverlayView : public UIView {
public:
    ProgressOverlayView();

    ProgressOverlayMode mode() const { return mode_; }
    void setMode(ProgressOverlayMode mode);
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UIActivityIndicatorView>& indicator() const { return indicator_; }
    void setTitleText(const std::string& text);
    // Fades in (at once when not animated) and starts the indicator in the overlay's tint.
    void showAnimated(bool animated);
    bool isShown() const { return shown_; }
    // Fades out and leaves its superview; nothing when it is not shown.
    void dismissAnimated(bool animated);

    void didMoveToSuperview() override;
    void layoutSubviews() override;

private:
    void installSubviews();

    ProgressOverlayMode mode_ = ProgressOverlayMode::Indeterminate;
    std::shared_ptr<UIActivityIndicatorView> indicator_;
    std::shared_ptr<UILabel> titleLabel_;
    bool shown_ = false;
};
