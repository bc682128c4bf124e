/*
 * Builds and styles a card of fixed height with two labels; buildNib sets the outlets that
 * awakeFromNib then styles, and no text is filled in here.
 */
#include "app/expense/rows/ExpenseControllerStateViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerStateViewCell);
TALLYVANE_REGISTER_NIB(ExpenseControllerStateViewCell);

UINib::Objects ExpenseControllerStateViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] = makeCardCell<ExpenseControllerStateViewCell>(kCardHeight);
    auto [title, message] = GenericLabelViewCell::buildTitleAndValue(card);
    // Zero lifts the line limit, so long text wraps. The row does not grow with it, since
    // sizeThatFits answers from the fixed 58 points.
    title->setNumberOfLines(0);
    message->setNumberOfLines(0);
    cell->outlets_ = {.titleLabel = title, .messageLabel = message};
    return {cell};
}

void ExpenseControllerStateViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ExpensePagesStyler::styleBackgroundCard(sharedFromThis<ExpenseControllerStateViewCell>());
    ListPagesStyler::styleLabelBold16Heading(titleLabel());
    ExpensePagesStyler::styleCaptionLabel(messageLabel());
}
