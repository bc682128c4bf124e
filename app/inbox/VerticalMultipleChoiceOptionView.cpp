#include "app/inbox/VerticalMultipleChoiceOptionView.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(VerticalMultipleChoiceOptionView);

namespace {
const std::string kNibName = "VerticalMultipleChoiceOptionView";
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib(kNibName, &VerticalMultipleChoiceOptionView::buildNib), true);
}  // namespace

std::shared_ptr<VerticalMultipleChoiceOptionView> VerticalMultipleChoiceOptionView::loadFromNib() {
    return loadFromNibNamed<VerticalMultipleChoiceOptionView>(kNibName);
}

UINib::Objects VerticalMultipleChoiceOptionView::buildNib(const std::shared_ptr<NSObject>&) {
    auto card = std::make_shared<VerticalMultipleChoiceOptionView>(CGRect(0, 0, 335, 70));
    Parts parts = makeParts();
    RowLayout row = layOutAsRow(card, parts);
    card->connectOutlets(parts);
    card->imageViewWidthConstraint_ = row.imageViewWidthConstraint;
    card->textContainerView_ = row.textContainerView;
    card->titleToSubtitleMarginConstraint_ = row.titleToSubtitleMarginConstraint;
    card->textContainerToImageViewMarginConstraint_ = row.textContainerToImageViewMarginConstraint;
    return {card};
}
