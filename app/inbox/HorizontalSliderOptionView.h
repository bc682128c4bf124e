#pragma once

#include <memory>

#include "app/inbox/MultipleChoiceOptionView.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;

// A card of the horizontal option slider (nib "HorizontalSliderOptionView"): the icon on top,
// the title and the description below it.
class HorizontalSliderOptionView : public MultipleChoiceOptionView {
public:
    // The card of the nib; stops the program when the nib does not give one.
    static std::shared_ptr<HorizontalSliderOptionView> loadFromNib();
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using MultipleChoiceOptionView::MultipleChoiceOptionView;

    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> subLabelHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> labelToSubLabelConstraint;
    };
    std::shared_ptr<NSLayoutConstraint> subLabelHeightConstraint() const {
        return outlets_.subLabelHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> labelToSubLabelConstraint() const {
        return outlets_.labelToSubLabelConstraint.lock();
    }

private:
    Outlets outlets_;
};
