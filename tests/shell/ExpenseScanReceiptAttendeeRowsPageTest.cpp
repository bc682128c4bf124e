/*
 * Pushes an expense page from the scripts, gives it five rows over the bridge, and checks that the
 * expected native cells appear and call back into the scripts. A '_function#N' string in the row
 * data stands for the function at index N of the array passed along with the rows. What those
 * functions record is read through events(), which is cleared wherever earlier calls would mix
 * into a check. settle() runs after the push and again after the rows are set, before the page or
 * its cells are looked up.
 */
#include <gtest/gtest.h>

#include "app/expense/page/ExpenseViewController.h"
#include "app/expense/rows/ExpenseControllerAttendeeTrackingViewCell.h"
#include "app/expense/rows/ExpenseControllerCapturelyViewCell.h"
#include "app/expense/rows/ExpenseControllerReceiptViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/components/tagchips/TagChipView.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/PageFixture.h"

class ExpenseScanReceiptAttendeeRowsPageTest : public PageFixture {};

TEST_F(ExpenseScanReceiptAttendeeRowsPageTest, ScriptsShowTheRowsAndHearTheirCallbacks) {
    eval("nav('pushView', {viewName: 'ExpenseView', name: 'ExpenseController'}, lifecycle('E'))");
    settle();
    auto screen =
        std::dynamic_pointer_cast<ExpenseViewController>(ViewManager::sharedInstance().viewControllerWithId(
            static_cast<std::uint64_t>(eval("ids.E").toDouble())));
    ASSERT_TRUE(screen);
    // Drops what was recorded while the page was pushed, so the comparison further down sees the
    // row callbacks alone.
    clearEvents();
    eval(R"(
var row = function (type, data) {
    return {type: type, controllerID: 'c', isSelectable: false, isDeletable: false, isReadonly: false,
            data: data};
};
var person = function (name) { return {name: name, avatarURL: 'https://avatars.example.com/' + name}; };
var long = ['Alexandra Montgomery', 'Bartholomew Fairweather', 'Constantina Rosewood',
            'Demetrius Whitfield-Jones'];
)");
    EXPECT_EQ(evalString(R"(bridge({viewHostID: ids.E}, {setListItems: [
        row('expense.capturely', {onManualEntryButtonTappedCallback: '_function#0'}),
        row('expense.receipt', {expenseType: 'cash', hasViolation: false,
                                onReceiptSelectedCallback: '_function#1'}),
        row('expense.attendee', {title: 'Attendees', attendees: long.map(person),
                                 hasPillOverflowCallback: '_function#2'}),
        row('generic.label_field', {title: 'Merchant', text: 'Cafe'}),
        row('generic.label_field', {title: 'Note', text: ''})]},
        [record('manual'), record('receipt'), record('overflow')]))"),
              "true");
    settle();
    auto table = screen->tableView();
    // The five rows share section 0 here, so the row index follows the order given to
    // setListItems.
    auto cellAt = [&table](std::size_t row) { return table->cellForRowAtIndexPath(NSIndexPath{0, row}); };
    auto receipt = std::dynamic_pointer_cast<ExpenseControllerReceiptViewCell>(cellAt(1));
    auto attendees = std::dynamic_pointer_cast<ExpenseControllerAttendeeTrackingViewCell>(cellAt(2));
    ASSERT_TRUE(std::dynamic_pointer_cast<ExpenseControllerCapturelyViewCell>(cellAt(0)));
    ASSERT_TRUE(receipt);
    ASSERT_TRUE(attendees);

    // Four long names take a row each: the last two fold into "+2".
    EXPECT_EQ(events(), "overflow:true");
    // The counter is the last chip. Two of the four names are shown, so it stands for 4 - 2 = 2.
    EXPECT_EQ(attendees->tagContainerView()->chips().back()->titleForState(UIControlStateNormal), "+2");
    EXPECT_EQ(receipt->receiptImageViewHeightContraint()->constant(), 225);
    EXPECT_FALSE(receipt->separatorLineHasLeftInset());
    EXPECT_TRUE(attendees->separatorLineHasLeftInset());

    clearEvents();
    EXPECT_TRUE(AppDriver::tapView(receipt->receiptImageView()));
    EXPECT_EQ(events(), "receipt:true");
}
