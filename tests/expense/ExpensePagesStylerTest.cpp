#include <gtest/gtest.h>

#include <memory>

#include "app/expense/ExpensePagesStyler.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/UIView.h"

TEST(ExpensePagesStylerTest, ListRowSeparatorsTakeTheExpenseSeparatorStyleWhenTheirNibWakes) {
    auto view = std::make_shared<UIView>();
    ExpensePagesStyler::styleSeparator(view);
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::border());

    auto cell = std::make_shared<ListBaseViewCell>();
    auto separator = std::make_shared<UIView>();
    cell->contentView()->addSubview(separator);
    cell->setSeparatorLineView(separator);
    cell->awakeFromNib();
    EXPECT_EQ(separator->backgroundColor(), UIColorTallyvane::border());
}
