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

    std::shared_ptr<NSLayoutConstraint> imageViewWidthConstraint() const {
        return imageViewWidthConstraint_.lock();
    }
    std::shared_ptr<NSLayoutConstraint> textFieldTopMargin() const { return textFieldTopMargin_.lock(); }
    std::shared_ptr<NSLayoutConstraint> imageViewTopMargin() const { return imageViewTopMargin_.lock(); }
    std::shared_ptr<UIImageView> imageView() const { return imageView_.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return button_.lock(); }
    std::shared_ptr<UIView> inputContainerView() const { return inputContainerView_.lock(); }
    std::shared_ptr<NSLayoutConstraint> imageViewHeightConstraint() const {
        return imageViewHeightConstraint_.lock();
    }
    std::shared_ptr<NSLayoutConstraint> buttonBottomConstraint() const {
        return buttonBottomConstraint_.lock();
    }
    const std::shared_ptr<TextFieldWithTitle>& textFieldWithTitle() const { return textFieldWithTitle_; }

    // Loads the titled field into its container, edge to edge, and hides the picture.
    void awakeFromNib() override;

private:
    std::weak_ptr<NSLayoutConstraint> imageViewWidthConstraint_;
    std::weak_ptr<NSLayoutConstraint> textFieldTopMargin_;
    std::weak_ptr<NSLayoutConstraint> imageViewTopMargin_;
    std::weak_ptr<UIImageView> imageView_;
    std::weak_ptr<TallyvaneSubmitButton> button_;
    std::weak_ptr<UIView> inputContainerView_;
    std::weak_ptr<NSLayoutConstraint> imageViewHeightConstraint_;
    std::weak_ptr<NSLayoutConstraint> buttonBottomConstraint_;
    std::shared_ptr<TextFieldWithTitle> textFieldWithTitle_;
};
