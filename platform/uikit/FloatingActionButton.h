#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class FloatingActionButtonDelegate;

// The floating action button kit's base: a square button of `size()` points floating over a
// page, `paddingY()` above the bottom, in `buttonColor()`. A touch that ends on it tells the
// delegate. Subclasses draw themselves.
class FloatingActionButton : public UIView {
public:
    // A square of 56 points.
    FloatingActionButton();
    explicit FloatingActionButton(double size);

    double size() const { return size_; }
    double paddingY() const { return paddingY_; }
    void setPaddingY(double padding) { paddingY_ = padding; }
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
    double paddingY_ = 14;
    std::shared_ptr<UIColor> buttonColor_;
    std::weak_ptr<FloatingActionButtonDelegate> fabDelegate_;
};
