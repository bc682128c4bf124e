/*
 * Builds the welcome task's answer card from the shared parts and row layout, and registers it
 * under its nib name. Its own outlets cover only the text container and its margin to the icon.
 */
#include "app/inbox/WelcomeTaskMultipleChoiceOptionView.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(WelcomeTaskMultipleChoiceOptionView);
TALLYVANE_REGISTER_NIB(WelcomeTaskMultipleChoiceOptionView);

namespace {
const std::string kNibName = "WelcomeTaskMultipleChoiceOptionView";
}  // namespace

std::shared_ptr<WelcomeTaskMultipleChoiceOptionView> WelcomeTaskMultipleChoiceOptionView::loadFromNib() {
    return loadFromNibNamed<WelcomeTaskMultipleChoiceOptionView>(kNibName);
}

UINib::Objects WelcomeTaskMultipleChoiceOptionView::buildNib(const std::shared_ptr<NSObject>&) {
    auto card = std::make_shared<WelcomeTaskMultipleChoiceOptionView>(CGRect(0, 0, 335, 70));
    Parts parts = makeParts();
    RowLayout row = layOutAsRow(card, parts);
    card->connectOutlets(parts);
    card->outlets_ = {
        .textContainerView = row.textContainerView,
        .textContainerToImageViewMarginConstraint = row.textContainerToImageViewMarginConstraint};
    return {card};
}

void WelcomeTaskMultipleChoiceOptionView::awakeFromNib() {
    // Calls UIView directly, passing over any awakeFromNib of MultipleChoiceOptionView, and then
    // styles the content alone. Calling the direct base class instead could give the card a frame
    // it must not draw.
    UIView::awakeFromNib();
    styleContent();
}
