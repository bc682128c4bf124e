/*
 * Builds an option row in code and registers it under its nib name, from which loadFromNib gets
 * it. buildNib lets shared helpers make and arrange the parts, then connects the common outlets
 * and this class's own.
 */
#include "app/inbox/VerticalMultipleChoiceOptionView.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(VerticalMultipleChoiceOptionView);
TALLYVANE_REGISTER_NIB(VerticalMultipleChoiceOptionView);

namespace {
const std::string kNibName = "VerticalMultipleChoiceOptionView";
}  // namespace

std::shared_ptr<VerticalMultipleChoiceOptionView> VerticalMultipleChoiceOptionView::loadFromNib() {
    return loadFromNibNamed<VerticalMultipleChoiceOptionView>(kNibName);
}

UINib::Objects VerticalMultipleChoiceOptionView::buildNib(const std::shared_ptr<NSObject>&) {
    auto card = std::make_shared<VerticalMultipleChoiceOptionView>(CGRect(0, 0, 335, 70));
    Parts parts = makeParts();
    RowLayout row = layOutAsRow(card, parts);
    card->connectOutlets(parts);
    // These handles let the task close the gaps of a missing icon or description. They are weak
    // and lock to null once nothing else holds the view or constraint.
    card->outlets_ = {
        .imageViewWidthConstraint = row.imageViewWidthConstraint,
        .textContainerView = row.textContainerView,
        .titleToSubtitleMarginConstraint = row.titleToSubtitleMarginConstraint,
        .textContainerToImageViewMarginConstraint = row.textContainerToImageViewMarginConstraint};
    return {card};
}
