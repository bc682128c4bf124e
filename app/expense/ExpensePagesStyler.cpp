#include "app/expense/ExpensePagesStyler.h"

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/UIView.h"

// The list rows' separators take this look when their nib wakes.
[[maybe_unused]] static const bool kSeparatorStylerInstalled =
    (ListBaseViewCell::setSeparatorStyler(&ExpensePagesStyler::styleSeparator), true);

void ExpensePagesStyler::styleSeparator(const std::shared_ptr<UIView>& view) {
    if (view) view->setBackgroundColor(UIColorTallyvane::border());
}
