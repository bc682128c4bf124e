/*
 * Shows the distance pages of the expense screen from script-made rows and checks which delegate
 * class a page name selects, what the cells show and which taps reach the scripts. Rows are sent
 * to a page through the script bridge, and cells are then read from its table or tapped by title.
 * Layout and script callbacks need run-loop time, so the tests settle after each push or list
 * change before looking, and clear the recorded events before the taps they want to judge.
 */
#include <gtest/gtest.h>

#include "app/capture/distance/GPSControllerFooterViewCell.h"
#include "app/capture/distance/GPSListViewControllerDelegate.h"
#include "app/expense/page/ExpenseViewController.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/PageFixture.h"

namespace {
// gpsRows always builds five rows, with the picker at index 3 and the footer last at index 4; the
// tests find cells by these positions. The controllerID 'gps' is also the name under which a later
// update addresses the list.
constexpr const char* kRows = R"(
var row = function (type, data) {
    return {type: type, controllerID: 'gps', isSelectable: false, isDeletable: false, isReadonly: false,
            data: data};
};
var gpsRows = function (footer) {
    return [
        row('expense.header', {title: 'Drive to the client', expenseType: 'distance'}),
        row('gps.distance', {distanceTraveled: '3.2', distanceUnit: 'mi'}),
        row('generic.label_field', {title: 'Tracking', text: 'Keep the app open while you drive'}),
        row('generic.picker', {title: 'Rate', options: ['Car', 'Motorbike'], currentIndex: 0}),
        row('gps.footer', footer)
    ];
};
)";
}  // namespace

class DistancePagesTest : public PageFixture {
protected:
    // `id` is the key under which the script keeps the new page's view ID, so it must be a plain
    // script name. The page is looked up only after settling. The result is null if no page has
    // that ID or if it is of another class, so callers check it before use.
    std::shared_ptr<ExpenseViewController> push(const std::string& pageName, const std::string& id) {
        eval("nav('pushView', {viewName: 'ExpenseView', name: '" + pageName + "'}, lifecycle('" + id + "'))");
        settle();
        return std::dynamic_pointer_cast<ExpenseViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids." + id).toDouble())));
    }
};

TEST_F(DistancePagesTest, ScriptsDriveTheGPSPageAndHearItsFooter) {
    eval(kRows);
    auto screen = push("GPSController", "G");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), "GPSListViewControllerDelegate");
    // A '_function#N' string in the row data stands for the function at position N of the list
    // passed last, so #0 is start and #1 is use.
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.G}, {setListItems: gpsRows({shouldShowSubmittingButtons: true, "
                   "shouldShowStartButton: true, onStartTapCallback: '_function#0', "
                   "onUseTapCallback: '_function#1'})}, [record('start'), record('use')])"),
        "true");
    settle();
    // Drops what the page's own appearance recorded, so the check after the tap sees the tap
    // alone.
    clearEvents();
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 1u);
    ASSERT_EQ(table->numberOfRowsInSection(0), 5u);

    auto footer = std::dynamic_pointer_cast<GPSControllerFooterViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 4}));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->actionButton()->titleForState(UIControlStateNormal), "Start");
    EXPECT_TRUE(AppDriver::tapView(footer->actionButton()));
    EXPECT_EQ(events(), "start");
    // The footer keeps its own look: the page styles neither it nor the row above as the last card.
    EXPECT_TRUE(footer->separatorLineVisibility());
    // The picker is the row directly above the footer, the one that would be styled as the end of
    // a card if the page did so.
    auto picker =
        std::dynamic_pointer_cast<GenericPickerViewCell>(table->cellForRowAtIndexPath(NSIndexPath{0, 3}));
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->separatorLineHasLeftInset());
    EXPECT_TRUE(picker->separatorLineVisibility());

    std::string dump = AppDriver::dumpViewTree();
    // Each search starts just past the previous match, so the texts must appear in this order, not
    // merely somewhere in the dump. "Unreported" is the header's own text: the rows give no
    // status.
    std::size_t at = 0;
    for (const char* expected :
         {"ExpenseControllerHeaderViewCell", "\"Drive to the client\"", "\"Unreported\"",
          "GPSControllerDistanceViewCell", "\"3.2\"", "\"mi\"", "GenericLabelViewCell", "\"Tracking\"",
          "GenericPickerViewCell", "\"Rate\"", "\"Car\"", "GPSControllerFooterViewCell"}) {
        std::size_t found = dump.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after " << at << "\n" << dump;
        at = found + 1;
    }

    // A disabled Stop calls nothing, even through a real tap.
    clearEvents();
    // The functions are numbered anew for each bridge call, so #0 is now stop.
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.G}, {setListItems: gpsRows({shouldShowSubmittingButtons: false, "
                   "shouldShowStartButton: false, shouldShowStopButton: true, isStopButtonEnabled: false, "
                   "onStopTapCallback: '_function#0'})}, [record('stop')])"),
        "true");
    settle();
    // The list was set afresh, so the footer is fetched again instead of reusing the earlier cell.
    footer = std::dynamic_pointer_cast<GPSControllerFooterViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 4}));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->actionButton()->titleForState(UIControlStateNormal), "Stop");
    EXPECT_FALSE(footer->actionButton()->isEnabled());
    // The tap's result is not checked; what counts is that no event is recorded.
    AppDriver::tapView(footer->actionButton());
    EXPECT_EQ(events(), "");
}

TEST_F(DistancePagesTest, DistancePagesGetTheirRowTablesByName) {
    // Pairs each page name with the class of the delegate it must get. All three share the view
    // name ExpenseView, so the page name alone makes the difference.
    struct Case {
        const char* pageName;
        const char* delegateClass;
    } cases[] = {
        {"OdometerController", "OdometerListViewControllerDelegate"},
        {"DistanceController", "DistanceListViewControllerDelegate"},
        {"DistanceForGPSController", "DistanceForGPSListViewControllerDelegate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageName);
        // The pages are created directly and never pushed: the delegate is already in place after
        // creation, so no script, rows or settling are needed.
        auto screen = std::dynamic_pointer_cast<ExpenseViewController>(
            ViewManager::sharedInstance().createViewFromProperties(
                Value(Value::Dictionary{{"viewName", "ExpenseView"}, {"name", c.pageName}}), Value()));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), c.delegateClass);
    }
}

TEST_F(DistancePagesTest, PlayedTapsByTitleReachTheGPSPagesCallbacks) {
    eval(kRows);
    ASSERT_NE(push("GPSController", "G"), nullptr);
    // The header row gets a status callback as well, function #3, to show below that it is not
    // called.
    ASSERT_EQ(evalString("var rows = gpsRows({shouldShowSubmittingButtons: true, shouldShowStartButton: true,"
                         "    onStartTapCallback: '_function#0', onUseTapCallback: '_function#1',"
                         "    onDiscardTapCallback: '_function#2'});"
                         "rows[0].data.onStatusTappedCallback = '_function#3';"
                         "bridge({viewHostID: ids.G}, {setListItems: rows},"
                         "       [record('start'), record('use'), record('discard'), record('status')])"),
              "true");
    settle();
    clearEvents();
    // Cleared after settling, so that the last check judges only lines written during the taps.
    SystemLog::clear();
    // Taps go by the shown title; Unreported is the text on the header's status pill.
    play("tap Start\ntap Use\ntap Discard\ntap Unreported\n");
    // The page hears no taps on the status pill, though the scripts gave the row a callback.
    EXPECT_EQ(events(), "start use discard");
    // The tap on the pill, which nothing answers, must not leave a log line either.
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

TEST_F(DistancePagesTest, AFooterRefilledInPlaceTakesTheHeightOfItsNewCardAndHoldsItsButton) {
    eval(kRows);
    auto screen = push("GPSController", "G");
    ASSERT_NE(screen, nullptr);
    // Use and Discard alone: the footer's card is 60 high.
    ASSERT_EQ(evalString("bridge({viewHostID: ids.G}, {setListItems: gpsRows({shouldShowSubmittingButtons: "
                         "true, shouldShowStartButton: false})})"),
              "true");
    // The row's height is valid only after the layout has run; `collapsed` below is taken from it
    // as the starting value.
    settle();
    auto table = screen->tableView();
    auto footer = std::dynamic_pointer_cast<GPSControllerFooterViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 4}));
    ASSERT_NE(footer, nullptr);
    // Kept as a measured value because the row's height need not equal its card's; only the growth
    // is compared later.
    double collapsed = table->rectForRowAtIndexPath(NSIndexPath{0, 4}).height();

    // Refilled in place with a disabled Stop, the card grows to 125 and its row with it.
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.G}, {updateListItems: {listItemControllerID: 'gps', "
                   "firstListItemIndex: 4, updateModelOnly: false, updatedListItems: [row('gps.footer', "
                   "{shouldShowSubmittingButtons: false, shouldShowStartButton: false, "
                   "shouldShowStopButton: true, isStopButtonEnabled: false})]}})"),
        "true");
    // The wait lets the update and its layout finish; the dump is then added to the failure
    // messages to show what was on screen.
    auto dumps = play("wait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The same cell object must still serve the row. That is what makes this a refill in place,
    // and the checks below go on using the old pointer.
    ASSERT_EQ(table->cellForRowAtIndexPath(NSIndexPath{0, 4}), footer);
    EXPECT_EQ(footer->mainViewHeightConstraint()->constant(), 125);
    CGRect row = table->rectForRowAtIndexPath(NSIndexPath{0, 4});
    // The row grows by exactly as much as the card: 125 - 60 = 65.
    EXPECT_EQ(row.height(), collapsed + 65);
    // The cell must have been resized with its row; a row that grew around an unchanged cell would
    // pass the height check alone.
    EXPECT_EQ(footer->frame(), row);
    auto button = footer->actionButton();
    // The button's bounds are converted to the footer's coordinates, so they can be compared with
    // 0 and the row's height whatever views lie between. A button reaching past either edge would
    // be cut off or drawn over its neighbour.
    CGRect shown = button->convertRectToView(button->bounds(), footer);
    EXPECT_GE(shown.minY(), 0) << dumps[0];
    EXPECT_LE(shown.maxY(), row.height()) << dumps[0];
    EXPECT_NE(dumps[0].find("\"Stop\""), std::string::npos) << dumps[0];
}
