/*
 * Fills the trips and reports lists with rows sent by the scripts, then checks the native cells,
 * the footer's height and the index a tap sends back. Two tests use the fixture's pushListPage and
 * setRows; the third pushes the page itself, because its rows have to arrive during onCreate,
 * before the table has its final size. In each test the native controller is kept in screen, whose
 * table the height checks measure.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/lists/ListViewController.h"
#include "app/report/tabs/ReportViewCell.h"
#include "app/report/tabs/ReservationViewCell.h"
#include "app/report/tabs/TripsFooterViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"

class TripsAndReportsTabsTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        // row wraps a cell's data in the fields that the rows here share. tap returns a function
        // that records its name and all its arguments; slice makes a real array of them, so a call
        // with 1 is stored as selected[1] and not as an object with numbered keys.
        eval(R"(var row = function (type, data) {
            return {type: type, controllerID: 'tab', isSelectable: true, isDeletable: false, isReadonly: false,
                    data: data};
        };
        var tap = function (name) {
            return function () { events.push(name + JSON.stringify([].slice.call(arguments))); };
        };)");
    }
};

TEST_F(TripsAndReportsTabsTest, TheScriptsFillTheTripsTabAndTheFooterFollowsTheTable) {
    pushListPage("TripsController");
    ASSERT_NE(screen, nullptr);
    // The delegate follows from the name the page is pushed with; ReportsController gets another
    // one below.
    EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), "TripsListViewControllerDelegate");
    setRows(R"([row('sectionHeader', {title: 'Upcoming'}),
                row('reservation', {date: 'Mar 3', status: 'on time', title: 'Flight to Oslo',
                                    reservationType: 'reservation-flight'}),
                row('reservation', {date: 'Mar 5', status: 'scheduled', title: 'Harbour Inn'}),
                row('footer', {title: 'That is all', subtitle: 'Past trips below', shouldShowFooterContent: true,
                               numberOfInProgressReservations: 0, numberOfUpComingReservations: 2}),
                row('sectionHeader', {title: 'Past'})])");
    auto header = cell<SectionHeaderViewCell>(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "Upcoming");
    auto flight = cell<ReservationViewCell>(1);
    ASSERT_NE(flight, nullptr);
    // The status is sent as "on time" and shown with each word capitalised.
    EXPECT_EQ(flight->statusLabel()->text(), "On Time");
    EXPECT_EQ(flight->titleLabel()->text(), "Flight to Oslo");

    auto table = screen->tableView();
    double height = table->frame().height();
    // The footer's height takes 2 * 112 + 42 + 56 = 322 off the table's, so a table above 400
    // leaves it at least 78 points.
    ASSERT_GT(height, 400);
    auto footer = cell<TripsFooterViewCell>(3);
    ASSERT_NE(footer, nullptr);
    // 112 is taken off once for each reservation, two here and one in the last test, while 42 and
    // 56 come off once in both. The "Past" header after the footer changes nothing.
    double expected = height - (2 * 112 + 42) - 56;
    EXPECT_EQ(footer->heightConstraint()->constant(), expected);
    // The constraint inside the cell and the row height the table uses must agree, so both are
    // compared with the same number.
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{3, 0}).height(), expected);
    // The band inside the footer's content view has the computed height.
    std::string dump = AppDriver::dumpViewTree();
    // The search for the band starts at the footer's own line, so a view of the same size earlier
    // in the dump cannot satisfy it.
    auto footerLine = dump.find("TripsFooterViewCell ");
    ASSERT_NE(footerLine, std::string::npos);
    std::string band = "UIView frame=(0,0,390," + std::to_string(static_cast<int>(expected)) + ")";
    EXPECT_NE(dump.find(band, footerLine), std::string::npos) << dump;
}

TEST_F(TripsAndReportsTabsTest, AReportRowTapReachesTheScriptsWithItsIndex) {
    pushListPage("ReportsController");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), "ReportsListViewControllerDelegate");
    // The callback is set before the rows, and '_function#0' refers to the first function in the
    // list passed along.
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [tap('selected')])"),
        "true");
    setRows(R"([row('sectionHeader', {title: 'Open'}),
                row('report', {title: 'March travel', amount: '$12.00', status: 'approved', policyName: 'Field',
                               numberOfExpenses: '2 expenses'}),
                row('loadingMore', {text: 'Loading'})])");
    auto report = cell<ReportViewCell>(1);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->statusLabel()->text(), "Approved");
    // The touch lands on a label inside the cell and still has to select the row.
    ASSERT_TRUE(AppDriver::tapView(report->titleLabel()));
    settle();
    // The index counts the section header, so the first report is 1, not 0.
    EXPECT_EQ(events(), "selected[1]");
}

TEST_F(TripsAndReportsTabsTest, RowsSentFromOnCreateSizeTheFooterFromTheLaidOutTable) {
    // The lifecycle's own onCreate is replaced, so the new one has to store ids.L itself; the
    // lookup of the controller below reads it.
    eval(R"(var rows = [row('sectionHeader', {title: 'Upcoming'}),
                row('reservation', {date: 'Mar 3', status: 'on time', title: 'Flight to Oslo'}),
                row('footer', {title: 'That is all', subtitle: 'Past trips below', shouldShowFooterContent: true,
                               numberOfInProgressReservations: 0, numberOfUpComingReservations: 1})];
        var filling = lifecycle('L');
        filling.onCreate = function (id) {
            ids.L = id;
            bridge({viewHostID: id}, {setListItems: rows}, []);
        };)");
    ASSERT_EQ(evalString("nav('pushView', {viewName: 'ListView', name: 'TripsController'}, filling)"),
              "true");
    settle();
    screen = std::dynamic_pointer_cast<ListViewController>(ViewManager::sharedInstance().viewControllerWithId(
        static_cast<std::uint64_t>(eval("ids.L").toDouble())));
    ASSERT_NE(screen, nullptr);
    auto footer = cell<TripsFooterViewCell>(2);
    ASSERT_NE(footer, nullptr);
    double height = screen->tableView()->frame().height();
    EXPECT_LT(height, 844);  // laid out below the bars, not the screen's height
    // One reservation takes off 112 + 42 + 56 = 210. Measured against the full 844 the footer
    // would get 634, so a height computed before layout and never renewed fails here.
    double expected = height - (112 + 42) - 56;
    EXPECT_EQ(footer->heightConstraint()->constant(), expected);
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(NSIndexPath{2, 0}).height(), expected);
}
