#pragma once

#include <memory>

#include "app/inbox/MultipleChoiceOptionView.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;

// A row of the vertical multiple-choice task (nib "VerticalMultipleChoiceOptionView"): the
// icon on the left, title and description in a text container beside it.
class VerticalMultipleChoiceOptionView : public MultipleChoiceOptionView {
public:
    // The card of the nib; stops the program when the nib does not give one.
    static std::shared_ptr<VerticalMultipleChoiceOptionView> loadFromNib();
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using MultipleChoiceOptionView::MultipleChoiceOptionView;

    std::shared_ptr<NSLayoutConstraint> imageViewWidthConstraint() const {
        return imageViewWidthConstraint_.lock();
    }
    std::shared_ptr<UIView> textContainerView() const { return textContainerView_.lock(); }
    std::shared_ptr<NSLayoutConstraint> titleToSubtitleMarginConstraint() const {
        return titleToSubtitleMarginConstraint_.lock();
    }
    std::shared_ptr<NSLayoutConstraint> textContainerToImageViewMarginConstraint() const {
        return textContainerToImageViewMarginConstraint_.lock();
    }

private:
    std::weak_ptr<NSLayoutConstraint> imageViewWidthConstraint_;
    std::weak_ptr<UIView> textContainerView_;
    std::weak_ptr<NSLayoutConstraint> titleToSubtitleMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> textContainerToImageViewMarginConstraint_;
};
