/*
 * Shows five read-only expense cards on one page and follows them both ways: scripts send the rows
 * over the bridge, and taps on native views come back as recorded events. The test pushes the
 * page, sends the rows with their two functions, taps two cards, and at the end reads a dump of
 * the view tree to check the order and texts of the cards.
 */
#include <gtest/gtest.h>

#include "app/expense/page/ExpenseViewController.h"
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"
#include "app/expense/rows/ExpenseControllerViolationsViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/PageFixture.h"

namespace {
// The two callback strings are positions in the functions array sent with the rows: '_function#0'
// in the header is the status recorder, '_function#1' in the violations row the resolve recorder.
// Swapping the array would swap the events. The two nextSteps parts appear as one text, "Add it to
// a report".
constexpr const char* kRows = R"(
var row = function (type, data) {
    return {type: type, controllerID: 'e', isSelectable: false, isDeletable: false, isReadonly: false,
            data: data};
};
var displayRows = [
    row('expense.header', {title: 'Taxi to airport', expenseType: 'cash', status: 'Open',
                           onStatusTappedCallback: '_function#0'}),
    row('expense.state', {title: 'Open', message: 'Not yet on a report'}),
    row('expense.violations', {violationTitle: 'Missing receipt', violationSubTitle: 'Above 25',
                               resolvableMessage: 'Resolve', onButtonTappedCallback: '_function#1'}),
    row('expense.next_steps', {nextStepsTitle: 'NEXT STEPS', nextSteps: [{text: 'Add it to a '},
                                                                          {text: 'report', type: 'strong'}]}),
    row('perdiem.summary', {firstDayText: [{text: 'Mon'}], tripText: [{text: '3 days'}],
                            lastDayText: [{text: 'Wed'}]})
];
)";
}  // namespace

class ExpenseDisplayRowsPageTest : public PageFixture {};

TEST_F(ExpenseDisplayRowsPageTest, ScriptsShowTheDisplayRowsAndHearTheirTaps) {
    eval(kRows);
    eval("nav('pushView', {viewName: 'ExpenseView', name: 'ExpenseController'}, lifecycle('E'))");
    settle();
    auto screen =
        std::dynamic_pointer_cast<ExpenseViewController>(ViewManager::sharedInstance().viewControllerWithId(
            static_cast<std::uint64_t>(eval("ids.E").toDouble())));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(evalString("bridge({viewHostID: ids.E}, {setListItems: displayRows}, "
                         "[record('status'), record('resolve')])"),
              "true");
    settle();
    // Removes the events of the push, so that the first tap is compared with "resolve" alone.
    clearEvents();
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfRowsInSection(0), 5u);

    // Row 2 is the violations card, third in displayRows; a change in the order of the rows has to
    // be followed here.
    auto violations = std::dynamic_pointer_cast<ExpenseControllerViolationsViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 2}));
    ASSERT_NE(violations, nullptr);
    EXPECT_TRUE(AppDriver::tapView(violations->resolveButton()));
    EXPECT_EQ(events(), "resolve");
    clearEvents();
    auto header = std::dynamic_pointer_cast<ExpenseControllerHeaderViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 0}));
    ASSERT_NE(header, nullptr);
    // The status is a label and not a button, yet a tap on it must reach the header's callback.
    EXPECT_TRUE(AppDriver::tapView(header->statusLabel()));
    EXPECT_EQ(events(), "status");

    // The five cards in row order, each with its texts.
    std::string dump = AppDriver::dumpViewTree();
    // Searching goes on from just after the start of the last match, which makes this a check of
    // order. "Open" stands in both the header and the state card: the second search starts after
    // the state card's class name, so the header's text cannot satisfy it.
    std::size_t at = 0;
    for (const char* expected :
         {"ExpenseControllerHeaderViewCell", "\"Taxi to airport\"", "\"Open\"",
          "ExpenseControllerStateViewCell", "\"Open\"", "\"Not yet on a report\"",
          "ExpenseControllerViolationsViewCell", "\"Missing receipt\"", "\"Above 25\"", "\"Resolve\"",
          "NextStepsViewCell", "\"NEXT STEPS\"", "\"Add it to a report\"", "PerDiemSummaryViewCell",
          "\"Mon\"", "\"3 days\"", "\"Wed\""}) {
        std::size_t found = dump.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after " << at << "\n" << dump;
        at = found + 1;
    }
}
