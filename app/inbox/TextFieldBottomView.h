#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class TallyvaneSubmitButton;
class TextFieldWithTitle;
class UIImageView;

// The controls of one-line text tasks (nib "TextFieldBottomView"), top to bottom: an optional
// picture, the titled text field in its container and the submit button. Outlets do not own
// their views; the titled field, loaded on awaking, is owned here. Main thread only.
class TextFieldBottomView : public UIView {
public:
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> imageViewWidthConstraint;
        std::weak_ptr<NSLayoutConstraint> textFieldTopMargin;
        std::weak_ptr<NSLayoutConstraint> imageViewTopMargin;
        std::weak_ptr<UIImageView> imageView;
        std::weak_ptr<TallyvaneSubmitButton> button;
        std::weak_ptr<UIView> inputContainerView;
        std::weak_ptr<NSLayoutConstraint> imageViewHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> buttonBottomConstraint;
    };
    std::shared_ptr<NSLayoutConstraint> imageViewWidthConstraint() const {
        return outlets_.imageViewWidthConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> textFieldTopMargin() const {
        return outlets_.textFieldTopMargin.lock();
    }
    std::shared_ptr<NSLayoutConstraint> imageViewTopMargin() const {
        return outlets_.imageViewTopMargin.lock();
    }
    std::shared_ptr<UIImageView> imageView() const { return outlets_.imageView.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return outlets_.button.lock(); }
    std::shared_ptr<UIView> inputContainerView() const { return outlets_.inputContainerView.lock(); }
    std::shared_ptr<NSLayoutConstraint> imageViewHeightConstraint() const {
        return outlets_.imageViewHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> buttonBottomConstraint() const {
        return outlets_.buttonBottomConstraint.lock();
    }
    const std::shared_ptr<TextFieldWithTitle>& textFieldWithTitle() const { return textFieldWithTitle_; }

    // Loads the titled field into its container, edge to edge, and hides the picture.
    void awakeFromNib() override;

private:
    Outlets outlets_;
    std::shared_ptr<TextFieldWithTitle> textFieldWithTitle_;
};
