#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class Timer;
class UIButton;
class UIColor;
class UIFont;
class UILabel;

// The snackbar view kit: a bar with a message and one action button, shown at the bottom of a
// container view for a fixed number of seconds.
//
// show(in) pins the bar inside the container's safe area (4 points left, right and below, at
// least 44 points high, tall enough for its message) and lays it out at once, so its height is
// known as soon as it is shown; it then slides up and starts the display timer on the run
// loop's clock. dismiss() and the timer dismiss on a later turn of the main queue; a dismissal
// happens only while the bar is shown and its timer has not been dropped: the will-dismiss
// handler runs, the bar slides out and then the dismiss handler runs and the bar leaves its
// container. The action button runs the action handler and then dismisses synchronously.
// While shown the bar stays above the on-screen keyboard. Main thread only; make with make().
class SnackbarView : public UIView {
public:
    using Handler = std::function<void(SnackbarView& view)>;

    static constexpr double minimumHeight = 44;
    static constexpr double margin = 4;
    static constexpr double contentInset = 4;
    static constexpr double animationDuration = 0.3;

    static std::shared_ptr<SnackbarView> make(std::string message, int duration, std::string actionText,
                                              std::shared_ptr<UIFont> messageFont,
                                              std::shared_ptr<UIFont> actionFont, Handler actionBlock);

    const std::shared_ptr<UILabel>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<UIButton>& actionButton() const { return actionButton_; }
    int duration() const { return duration_; }

    void setWillDismissBlock(Handler handler) { willDismissBlock_ = std::move(handler); }
    void setDismissBlock(Handler handler) { dismissBlock_ = std::move(handler); }
    void setMessageTextColor(std::shared_ptr<UIColor> color);
    void setActionTextColor(std::shared_ptr<UIColor> color);
    double actionMaxWidth() const { return actionMaxWidth_; }
    void setActionMaxWidth(double width);

    // Nothing when the bar already has a superview.
    void show(const std::shared_ptr<UIView>& container);
    void dismiss();
    // The display timer was started and not yet dropped by a dismissal.
    bool isTimerPending() const { return dismissTimer_ != nullptr; }

    void layoutSubviews() override;

    SnackbarView(std::string message, int duration, std::string actionText,
                 std::shared_ptr<UIFont> messageFont, std::shared_ptr<UIFont> actionFont,
                 Handler actionBlock);
    ~SnackbarView() override;

private:
    void install();
    void dismissAnimated();
    void invalidateDismissTimer();
    double actionWidth() const;
    // The bar's height for its width: the message's lines plus padding, never below the minimum.
    double heightForWidth(double width) const;
    void observeKeyboard();
    void keyboardWillShow(const CGRect& keyboardFrame);
    void keyboardWillHide();

    int duration_;
    Handler actionBlock_;
    Handler willDismissBlock_;
    Handler dismissBlock_;
    double actionMaxWidth_ = 64;
    std::shared_ptr<UILabel> messageLabel_;
    std::shared_ptr<UIButton> actionButton_;
    std::shared_ptr<Timer> dismissTimer_;
    std::shared_ptr<NSLayoutConstraint> bottomConstraint_;
    std::shared_ptr<NSLayoutConstraint> heightConstraint_;
    double laidOutWidth_ = -1;
};
