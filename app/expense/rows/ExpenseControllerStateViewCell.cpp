#include "app/expense/rows/ExpenseControllerStateViewCell.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(ExpenseControllerStateViewCell);

namespace {
[[maybe_unused]] const bool kNibRegistered =
    (UINib::registerNib("ExpenseControllerStateViewCell", &ExpenseControllerStateViewCell::buildNib), true);
}  // namespace

UINib::Objects ExpenseControllerStateViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto cell = std::make_shared<ExpenseControllerStateViewCell>();
    cell->setFrame(CGRect(0, 0, 390, kCardHeight));
    auto [title, message] = GenericLabelViewCell::buildTitleAndValue(cell->buildCard(0, 10, 10, 0));
    title->setNumberOfLines(0);
    message->setNumberOfLines(0);
    cell->setTitleLabel(title);
    cell->setMessageLabel(message);
    return {cell};
}

void ExpenseControllerStateViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    ExpensePagesStyler::styleBackgroundCard(sharedFromThis<ExpenseControllerStateViewCell>());
    ListPagesStyler::styleLabelBold16Heading(titleLabel());
    ExpensePagesStyler::styleCaptionLabel(messageLabel());
}
