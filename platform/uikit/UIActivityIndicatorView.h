#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class UIColor;

enum class UIActivityIndicatorViewStyle { Medium = 100, Large = 101, WhiteLarge = 0, White = 1, Gray = 2 };

// The platform's turning activity indicator. Headless: it only keeps whether it turns.
class UIActivityIndicatorView : public UIView {
public:
    using UIView::UIView;

    UIActivityIndicatorViewStyle activityIndicatorViewStyle() const { return style_; }
    void setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle style) {
        style_ = style;
        invalidateIntrinsicContentSize();
    }
    // 20×20 for the medium styles, 37×37 for the large ones.
    CGSize intrinsicContentSize() const override {
        bool large = style_ == UIActivityIndicatorViewStyle::Large ||
                     style_ == UIActivityIndicatorViewStyle::WhiteLarge;
        return large ? CGSize{37, 37} : CGSize{20, 20};
    }
    // The colour of the spokes; the style's own colour when none is set.
    std::shared_ptr<UIColor> color() const { return color_; }
    void setColor(std::shared_ptr<UIColor> color) { color_ = std::move(color); }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides) { hidesWhenStopped_ = hides; }
    bool isAnimating() const { return animating_; }
    void startAnimating() {
        animating_ = true;
        if (hidesWhenStopped_) setHidden(false);
    }
    void stopAnimating() {
        animating_ = false;
        if (hidesWhenStopped_) setHidden(true);
    }

private:
    UIActivityIndicatorViewStyle style_ = UIActivityIndicatorViewStyle::Medium;
    std::shared_ptr<UIColor> color_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};
