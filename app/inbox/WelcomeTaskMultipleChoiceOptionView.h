#pragma once

#include <memory>

#include "app/inbox/MultipleChoiceOptionView.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;

// An answer card of the welcome task (nib "WelcomeTaskMultipleChoiceOptionView"). It keeps
// the texts' and icon's look but draws no border, corners or shadow of its own: the task puts
// separate shadow views behind the cards.
class WelcomeTaskMultipleChoiceOptionView : public MultipleChoiceOptionView {
public:
    // The card of the nib; stops the program when the nib does not give one.
    static std::shared_ptr<WelcomeTaskMultipleChoiceOptionView> loadFromNib();
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using MultipleChoiceOptionView::MultipleChoiceOptionView;

    struct Outlets {
        std::weak_ptr<UIView> textContainerView;
        std::weak_ptr<NSLayoutConstraint> textContainerToImageViewMarginConstraint;
    };
    std::shared_ptr<UIView> textContainerView() const { return outlets_.textContainerView.lock(); }
    std::shared_ptr<NSLayoutConstraint> textContainerToImageViewMarginConstraint() const {
        return outlets_.textContainerToImageViewMarginConstraint.lock();
    }

    void awakeFromNib() override;

private:
    Outlets outlets_;
};
