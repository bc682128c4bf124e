/*
 * Checks the per diem sub-rate cell: a quantity field for whole numbers, a selector and a delete
 * button. Rows are built with or without recorder callbacks and refilled into one cell, then taps
 * and typed keys are sent and events() is compared exactly. The second test relies on that refill
 * to show that a tap reaches the callbacks of the current row and not those of an earlier one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/expense/rows/PerDiemSubRateSelectorListItem.h"
#include "app/expense/rows/PerDiemSubRateSelectorViewCell.h"
#include "app/uikit/UIAmountTextField.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/expense/ExpenseRowCellFixture.h"

using Cell = PerDiemSubRateSelectorViewCell;

class PerDiemSubRateRowTest : public ExpenseRowCellFixture {
protected:
    // Without callbacks the four keys are absent from the row, not set to an empty value. The
    // changes are applied last and win over everything before them.
    Value subRate(const Value::Dictionary& changes = {}, bool withCallbacks = true, bool readonly = false) {
        Value::Dictionary data{{"selectorTitle", "Sub-rate"},
                               {"quantityTitle", "Quantity"},
                               {"subRateText", "Breakfast"},
                               {"quantity", 3},
                               {"showDeleteButton", true}};
        if (withCallbacks) {
            data.set("onDeleteTapCallback", recorder("delete"));
            data.set("onQuantityFocusChangedCallback", recorder("focus"));
            data.set("onQuantityAmountChangedCallback", recorder("quantity"));
            data.set("onSubRateSelectorTapCallback", recorder("selector"));
        }
        for (const auto& [key, value] : changes) data.set(key, value);
        return row("perdiem.sub_rate_selector", std::move(data), RowKeys{.isReadonly = readonly});
    }

    // Lists a toolbar's items in order. System items have no title to show and all read "<space>".
    // The field must have a toolbar as its accessory view, because the cast is used unchecked.
    std::vector<std::string> toolbarItems(const std::shared_ptr<UITextField>& field) {
        std::vector<std::string> names;
        for (const auto& item : std::dynamic_pointer_cast<UIToolbar>(field->inputAccessoryView())->items())
            names.push_back(item->systemItem() ? "<space>" : item->title());
        return names;
    }
};

TEST_F(PerDiemSubRateRowTest, TheQuantityTakesWholeNumbersAndReportsThem) {
    auto cell = show<Cell>(subRate());
    ASSERT_NE(cell, nullptr);
    auto field = cell->quantityFieldComponent()->textField();
    EXPECT_EQ(cell->subRateSelectorContentLabel()->text(), "Breakfast");
    EXPECT_EQ(cell->subRateQuantityTitleLabel()->text(), "Quantity");
    EXPECT_EQ(field->text(), "3");
    EXPECT_EQ(events(), "");
    EXPECT_EQ(toolbarItems(field), (std::vector<std::string>{"<space>", "Done"}));
    EXPECT_FALSE(cell->quantityFieldComponent()->allowNegativeValues());

    // Zero is a usable quantity and is shown as "0". Once the field has the focus that text is
    // gone: the focus event has nothing after its bar.
    refill(cell, subRate({{"quantity", 0}}));
    EXPECT_EQ(field->text(), "0");
    ASSERT_TRUE(AppDriver::tapView(field));
    EXPECT_EQ(events(), "focus:true|");
    EXPECT_EQ(cell->activeInputField(), field);
    clearEvents();
    // Refused keys change no text and send no event; neither a separator nor a sign fits a whole
    // number.
    for (const char* refused : {".", ",", "-"}) AppDriver::typeText(refused);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(events(), "");
    for (const char* key : {"1", "2"}) EXPECT_TRUE(AppDriver::typeText(key));
    // Each accepted key reports the whole text so far, 1 and then 12, and not the single digit.
    EXPECT_EQ(events(), "quantity:1 quantity:12");
    clearEvents();
    EXPECT_TRUE(std::dynamic_pointer_cast<UIToolbar>(field->inputAccessoryView())->items().back()->fire());
    EXPECT_EQ(events(), "focus:false|12");
    EXPECT_EQ(cell->activeInputField(), nullptr);

    // A fractional quantity is not a quantity.
    EXPECT_EQ(PerDiemSubRateSelectorListItem(subRate({{"quantity", 2.5}})).quantity(), 0);
    // The item reads 2.5 as 0 and does not round it; making it through the rows also logs the key
    // as unusable.
    rows->makeListItem(subRate({{"quantity", 2.5}}));
    EXPECT_TRUE(logged("[hmmm] Row of type 'perdiem.sub_rate_selector' has no usable 'data.quantity'"));
}

TEST_F(PerDiemSubRateRowTest, TapsGoToTheRowShownNowAndReadOnlyChangesNothing) {
    // The row is read-only, yet the button is shown, the quantity is enabled and both taps reach
    // the script.
    auto cell = show<Cell>(subRate({}, true, true));
    ASSERT_NE(cell, nullptr);
    auto button = cell->deleteButton();
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(cell->quantityFieldComponent()->isEnabled());
    EXPECT_TRUE(AppDriver::tapView(cell->subRateSelectorContentLabel()));
    EXPECT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(events(), "selector delete");
    clearEvents();

    refill(cell, subRate({{"showDeleteButton", false}}, false));
    EXPECT_TRUE(button->isHidden());
    // Shows the button again so it can be tapped, still without callbacks. A recorder kept from
    // the first row would show up in events().
    refill(cell, subRate({{"showDeleteButton", true}}, false));
    AppDriver::tapView(cell->subRateSelectorContentLabel());
    AppDriver::tapView(button);
    auto field = cell->quantityFieldComponent()->textField();
    ASSERT_TRUE(AppDriver::tapView(field));
    EXPECT_TRUE(AppDriver::typeText("4"));
    // The cell marks its active field by itself, with no focus callback needed.
    EXPECT_EQ(cell->activeInputField(), field);
    EXPECT_EQ(events(), "");
}
