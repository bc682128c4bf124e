#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class FloatingActionButtonDelegate;
class UIImage;

// The floating action button kit's base: a square button of `size()` points floating over a
// page, `paddingY()` above the bottom, in `buttonColor()`. A touch that ends on it tells the
// delegate. Subclasses draw themselves.
class FloatingActionButton : public UIView {
public:
    // A square of 56 points.
    FloatingActionButton();
    explicit FloatingActionButton(double size);

    double size() const { return size_; }
    double paddingX() const { return paddingX_; }
    void setPaddingX(double padding) { paddingX_ = padding; }
    double paddingY() const { return paddingY_; }
    void setPaddingY(double padding) { paddingY_ = padding; }
    // The icon drawn in the middle of the button.
    std::shared_ptr<UIImage> buttonImage() const { return buttonImage_; }
    void setButtonImage(std::shared_ptr<UIImage> image) { buttonImage_ = std::move(image); }
    // Recorded only: a sticky button stays put while a scroll view under it scrolls.
    bool isSticky() const { return sticky_; }
    void setSticky(bool sticky) { sticky_ = sticky; }
    // Puts the button at the bottom right of its superview, paddingX from the right edge and
    // paddingY above the bottom, and keeps it there as the superview resizes.
    void placeInSuperview();
    // (73, 151, 241) unless set.
    std::shared_ptr<UIColor> buttonColor() const { return buttonColor_; }
    void setButtonColor(std::shared_ptr<UIColor> color) { buttonColor_ = std::move(color); }
    std::shared_ptr<FloatingActionButtonDelegate> fabDelegate() const { return fabDelegate_.lock(); }
    void setFabDelegate(const std::shared_ptr<FloatingActionButtonDelegate>& delegate) {
        fabDelegate_ = delegate;
    }

    void touchesBegan(const Touches& touches, const UIEvent* event) override {}
    void touchesEnded(const Touches& touches, const UIEvent* event) override;

private:
    double size_;
    double paddingX_ = 14;
    double paddingY_ = 14;
    std::shared_ptr<UIImage> buttonImage_;
    bool sticky_ = false;
    std::shared_ptr<UIColor> buttonColor_;
    std::weak_ptr<FloatingActionButtonDelegate> fabDelegate_;
};
