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

    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> imageViewWidthConstraint;
        std::weak_ptr<UIView> textContainerView;
        std::weak_ptr<NSLayoutConstraint> titleToSubtitleMarginConstraint;
        std::weak_ptr<NSLayoutConstraint> textContainerToImageViewMarginConstraint;
    };
    std::shared_ptr<NSLayoutConstraint> imageViewWidthConstraint() const {
        return outlets_.imageViewWidthConstraint.lock();
    }
    std::shared_ptr<UIView> textContainerView() const { return outlets_.textContainerView.lock(); }
    std::shared_ptr<NSLayoutConstraint> titleToSubtitleMarginConstraint() const {
        return outlets_.titleToSubtitleMarginConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> textContainerToImageViewMarginConstraint() const {
        return outlets_.textContainerToImageViewMarginConstraint.lock();
    }

private:
    Outlets outlets_;
};
