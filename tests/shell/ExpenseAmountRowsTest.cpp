/*
 * Checks two rows of the expense page, main details and sub-rate selector, from the data the
 * scripts send to the callbacks that taps and typing bring back. SetUp pushes the page, showRows
 * fills it, and the recorders sent along with the rows write the events that the tests compare as
 * one string. Sheets come and go over the run loop, so a test settles before it looks for one, and
 * it clears the events before the next exact comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/expense/page/ExpenseViewController.h"
#include "app/expense/rows/ExpenseControllerMainDetailsViewCell.h"
#include "app/expense/rows/PerDiemSubRateSelectorViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/pickers/DateSelectionAction.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSTimeZone.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"

namespace {
// The two rows as the scripts send them; `date` and the read-only date flag vary.
constexpr const char* kRowScripts = R"(
var mainDetails = function (date, dateReadOnly) {
    return {type: 'expense.main_details', controllerID: 'md', isSelectable: false, isDeletable: false,
            isReadonly: false, data: {
        dateTitle: 'Date', date: date, onDateChangedCallback: '_function#0', hasDateViolation: false,
        isDateReadOnly: !!dateReadOnly, currencyTitle: 'Currency', currency: 'USD',
        onCurrencySelectedCallback: '_function#1', isCurrencyVisible: true, isCurrencyReadonly: false,
        amountTitle: 'Total Amount', amount: '', amountCurrencyLabel: '$',
        onAmountChangedCallback: '_function#2', isAmountReadonly: false, isAmountEditable: true,
        hasAmountViolation: false, hasDuplicateExpenseViolation: false}};
};
var subRate = {type: 'perdiem.sub_rate_selector', controllerID: 'sr', isSelectable: false, isDeletable: false,
    isReadonly: false, data: {selectorTitle: 'Sub-rate', quantityTitle: 'Quantity', subRateText: 'Lunch',
    quantity: 1, showDeleteButton: true, onSubRateSelectorTapCallback: '_function#3'}};
var showRows = function (date, dateReadOnly) {
    return bridge({viewHostID: ids.E}, {setListItems: [mainDetails(date, dateReadOnly), subRate]},
                  [record('date'), record('currency'), record('amount'), record('subRate')]);
};
)";
}  // namespace

class ExpenseAmountRowsTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // In the row data, _function#N names entry N, from zero, of the array that showRows passes
        // last: _function#3 is record('subRate'). The order of that array must therefore follow
        // the numbers in the data.
        eval(kRowScripts);
        // A page of the signed-in tree, so that the root is free to present sheets.
        eval(
            "nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {});"
            "nav('pushPageForSlidingMenu', page('InboxController'), {});");
        settle();
        eval("nav('pushView', {viewName: 'ExpenseView', name: 'ExpenseController'}, lifecycle('E'))");
        settle();
        // ids.E is read only after the settle, once the push has run. A page of another class
        // makes the cast null, and the assertion then stops the test before cell() uses the
        // screen.
        screen = std::dynamic_pointer_cast<ExpenseViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.E").toDouble())));
        ASSERT_NE(screen, nullptr);
    }

    // The date test ends with New York still set. Restoring UTC here also covers a test that an
    // assertion leaves early.
    void TearDown() override {
        NSTimeZone::setLocalTimeZone("UTC");
        PageFixture::TearDown();
    }

    void showRows(const std::string& date, bool dateReadOnly = false) {
        // The date is pasted between single quotes into the script, so it must not contain one.
        ASSERT_EQ(evalString("showRows('" + date + "', " + (dateReadOnly ? "true" : "false") + ")"), "true");
        settle();
        clearEvents();
    }
    template <class Cell>
    std::shared_ptr<Cell> cell(std::size_t row) {
        // Rows follow the order of setListItems: 0 is the main details, 1 the sub-rate. A cell of
        // another class gives null.
        return std::dynamic_pointer_cast<Cell>(
            screen->tableView()->cellForRowAtIndexPath(NSIndexPath{0, row}));
    }
    std::shared_ptr<ExpenseControllerMainDetailsViewCell> details() {
        return cell<ExpenseControllerMainDetailsViewCell>(0);
    }

    // The date sheet the active page presents, if any.
    static std::shared_ptr<DateSelectionViewController> shownSheet() {
        auto top = UIApplication::sharedApplication().keyWindow()->rootViewController();
        // Climbs to the topmost presented controller; the last condition keeps a controller that
        // reports itself from looping forever. With no sheet up, the walk ends on some other
        // controller and the cast gives null, which is how the tests see that the sheet has
        // closed.
        while (top && top->presentedViewController() && top->presentedViewController() != top)
            top = top->presentedViewController();
        return std::dynamic_pointer_cast<DateSelectionViewController>(top);
    }
    // Needs showRows first, since it taps the date label of row 0. The result is null when the tap
    // brings up no sheet.
    std::shared_ptr<DateSelectionViewController> tapDate() {
        EXPECT_TRUE(AppDriver::tapView(details()->dateTextLabel()));
        settle();
        return shownSheet();
    }
    // The start of that day in the device's zone.
    static NSDate day(const std::string& text) {
        // The result depends on the zone set at the time of the call: 2024-03-07 starts at 00:00
        // UTC in the UTC pass, but at 05:00 UTC in the New York pass.
        NSDateFormatter device;
        device.setDateFormat("yyyy-MM-dd");
        return device.dateFromString(text).value_or(NSDate(-1));
    }

    std::shared_ptr<ExpenseViewController> screen;
};

TEST_F(ExpenseAmountRowsTest, TheDateSheetOpensOnTheShownDayAndHandsTheScriptsTheChosenOne) {
    // UTC alone would hide a mix-up of zones. New York is five hours behind on these dates, so a
    // midnight taken as UTC would fall on March 6 there.
    for (const char* zone : {"UTC", "America/New_York"}) {
        SCOPED_TRACE(zone);
        NSTimeZone::setLocalTimeZone(zone);
        showRows("Mar 7, 2024");
        auto sheet = tapDate();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->datePicker()->date(), day("2024-03-07"));
        EXPECT_EQ(sheet->datePicker()->datePickerMode(), UIDatePickerMode::Date);
        auto titleColour = [&](const char* title) {
            return std::dynamic_pointer_cast<UIButton>(sheet->actionWithTitle(title)->view())
                ->titleColorForState(UIControlStateNormal);
        };
        EXPECT_EQ(titleColour("Select"), UIColorTallyvane::brandGreen());
        EXPECT_EQ(titleColour("Cancel"), UIColorTallyvane::brandRed());
        sheet->datePicker()->setDate(day("2024-03-08"), false);
        EXPECT_TRUE(AppDriver::tap("Select"));
        settle();
        EXPECT_EQ(events(), "date:2024-03-08");
        EXPECT_EQ(shownSheet(), nullptr);
        // Select only tells the scripts. The row keeps the text they last sent, so it still shows
        // March 7 although March 8 was chosen.
        EXPECT_EQ(details()->dateTextLabel()->text(), "Mar 7, 2024");
        clearEvents();

        ASSERT_NE(tapDate(), nullptr);
        EXPECT_TRUE(AppDriver::tap("Cancel"));
        settle();
        EXPECT_EQ(events(), "");
        EXPECT_EQ(shownSheet(), nullptr);
    }

    // A date in another form, or none, opens on today by the run loop's clock.
    RunLoop::main().setVirtualEpoch(1718454645);  // 2024-06-15 12:30:45 UTC
    // The first date names a real day, but not in the "Mar 7, 2024" form the row is sent
    // elsewhere, so it is treated like the empty one.
    for (const char* date : {"2024-03-07", ""}) {
        SCOPED_TRACE(date);
        showRows(date);
        NSDate today = NSDate::date();
        auto sheet = tapDate();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->datePicker()->date(), today);
        EXPECT_TRUE(AppDriver::tap("Cancel"));
        settle();
    }

    showRows("Mar 7, 2024", true);
    // The tap's own result is left unchecked, because what counts for a read-only date is that no
    // sheet appears.
    AppDriver::tapView(details()->dateTextLabel());
    settle();
    EXPECT_EQ(shownSheet(), nullptr);
}

TEST_F(ExpenseAmountRowsTest, ScriptsHearTheAmountTheCurrencyTapAndTheSubRateTap) {
    showRows("Mar 7, 2024");
    auto row = details();
    ASSERT_NE(row, nullptr);
    auto field = row->amountFieldComponent()->textField();
    ASSERT_TRUE(AppDriver::tapView(field));
    for (const char* key : {"1", ".", "5", "0", "7"}) EXPECT_TRUE(AppDriver::typeText(key));
    // The 7 would be a third decimal, so the text stays 1.50, yet the callback still runs; hence
    // five events for five keys, the last two alike.
    EXPECT_EQ(events(), "amount:1 amount:1. amount:1.5 amount:1.50 amount:1.50");
    EXPECT_EQ(row->activeInputField(), field);
    clearEvents();
    // The events were cleared before the field gives up focus, so the exact match on "currency"
    // below also shows that ending the edit sends no further amount.
    field->resignFirstResponder();

    EXPECT_TRUE(AppDriver::tapView(row->currencyFieldViewContainer()));
    EXPECT_EQ(events(), "currency");
    clearEvents();
    auto subRate = cell<PerDiemSubRateSelectorViewCell>(1);
    ASSERT_NE(subRate, nullptr);
    EXPECT_TRUE(AppDriver::tapView(subRate->subRateSelectorViewContainer()));
    EXPECT_EQ(events(), "subRate");
}

TEST_F(ExpenseAmountRowsTest, PlayedEventsReachTheRowsCallbacksWithTheirArguments) {
    // The two quantity callbacks need entries 4 and 5, which showRows does not send, so the rows
    // are sent here with a longer array. subRate is changed in place before it goes out.
    eval(
        "subRate.data.onQuantityFocusChangedCallback = '_function#4';"
        "subRate.data.onQuantityAmountChangedCallback = '_function#5';"
        "bridge({viewHostID: ids.E}, {setListItems: [mainDetails('Mar 7, 2024'), subRate]},"
        "       [record('date'), record('currency'), record('amount'), record('subRate'), record('focus'),"
        "        record('quantity')])");
    settle();
    clearEvents();
    // Emptied here so that the check on the log below covers only the played events.
    SystemLog::clear();
    // The sheet's wheel is named by the date it shows. Each event waits for the sheet to come in
    // or go before it is played, as a person waits to see it.
    play("tap Mar 7, 2024\npick 2024-03-07 2024-03-09\ntap Select\ntap USD\ntap Lunch\ntap 1\ntype 3\n");
    // "tap 1" finds the quantity field by the text it shows. The focus callback gets two
    // arguments, the flag and the current text, recorded as true|1; the typed 3 is added after the
    // 1 already there, giving 13.
    EXPECT_EQ(events(), "date:2024-03-09 currency subRate focus:true|1 quantity:13");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    EXPECT_EQ(shownSheet(), nullptr);
}
