/*
 * Drives starred reports from script calls and checks the two places they appear: an inbox card
 * cut to three rows, and a full list page with a search field. Shared script helpers build the
 * report data for both fixtures. A test evaluates a script, settles the run loop where restyling
 * or layout has to finish, then reads constraints, labels and log lines. Callbacks travel as
 * strings such as '_function#1', which pick an entry from the function array sent along; the
 * recorders in that array write the event string that the tests compare.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/StarredReportTableViewCell.h"
#include "app/inbox/tasks/StarredReportsInboxTaskViewController.h"
#include "app/inbox/tasks/StarredReportsListViewControllerDelegate.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/uikit/SearchBarPanel.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/InboxTaskKindsFixture.h"
#include "tests/shell/ListPageFixture.h"

namespace {
// The index runs through nearly all the fields, so a row can be told by its number: report(1) has
// the ID 'R1', the total '$1' and the button 'Pay', while even numbers get 'Approve'. starredTasks
// sends one function array for the whole batch, so in each card '_function#0' is the row recorder
// and '_function#1' the Show more recorder.
constexpr const char* kReportScripts = R"(
var report = function (i) {
    return {reportID: 'R' + i, avatarURL: 'avatars/' + i + '.png', submitterName: 'S' + i,
            messageAction: 'Approved', messageReportName: 'Trip ' + i, messageReportTotal: '$' + i,
            buttonText: i % 2 ? 'Pay' : 'Approve'};
};
var reports = function (n) { var list = []; for (var i = 0; i < n; i++) list.push(report(i)); return list; };
var starred = function (n) {
    return {taskID: 'StarredReports', title: 'Starred', message: 'Yours', isDismissible: true,
            data: {starredReports: reports(n), onStarredReportActionButtonTappedCallback: '_function#0',
                   onShowMoreTapCallback: '_function#1'}};
};
var starredTasks = function (tasks) {
    return model({updateTasks: {tasks: tasks}}, [record('row'), record('more')]);
};
)";

// The tests need a real image file but never look at its pixels, so a 4 by 4 bitmap is enough.
std::string png() {
    return *ImageCodec::encodePNG(ImageBitmap(4, 4));
}
}  // namespace

class StarredReportsTaskTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        writeResource("avatar_default.png", png());
        eval(kReportScripts);
        // With this recorder in place, a tap that took the ordinary dismissal route would leave
        // "dismiss" among the events, so the exact event strings below also prove that route was
        // not taken.
        eval("model({setOnTaskDismiss: '_function#0'}, [record('dismiss')])");
    }
    std::shared_ptr<StarredReportsInboxTaskViewController> starredScreen(std::size_t i) {
        return screen<StarredReportsInboxTaskViewController>(i);
    }
    // Gives null when the table has no such cell or the cell is of another class. The task itself
    // must exist, as its screen is used without a check.
    std::shared_ptr<StarredReportTableViewCell> row(std::size_t task, std::size_t r) {
        return std::dynamic_pointer_cast<StarredReportTableViewCell>(
            starredScreen(task)->tableView()->cellForRowAtIndexPath(NSIndexPath{0, r}));
    }
};

TEST_F(StarredReportsTaskTest, TheCardShowsTheFirstThreeReportsAndShowMoreOnlyBeyondThem) {
    eval("starredTasks([starred(0), starred(3), starred(5)])");
    settle();
    // The three cards sit on both sides of the limit: none, exactly three, and five. Three reports
    // fit, so there is nothing more to show; five still give three rows and are the one case with
    // the button.
    const struct {
        std::size_t rows;
        bool showMore;
    } expected[] = {{0, false}, {3, false}, {3, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto task = starredScreen(i);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->tableView()->numberOfRowsInSection(0), expected[i].rows);
        // "isDismissible" in the task counts for nothing: only the number of reports does.
        EXPECT_EQ(task->genericInboxTask()->isDismissable(), std::optional<bool>(expected[i].showMore));
        EXPECT_EQ(task->genericInboxTask()->skipContainerHeightConstraint()->constant() > 0,
                  expected[i].showMore);
    }

    // The list area follows the rows' own heights, and the rows keep the nib's top margin.
    expand(2);
    auto task = starredScreen(2);
    // The priority is below required, so this height can give way to a required constraint instead
    // of conflicting with it. With three rows of 136 the constant, the content size and the
    // table's frame must all come to 408.
    auto height = task->taskContentBottomViewHeightContraint();
    EXPECT_EQ(height->priority(), UILayoutPriorityDefaultHigh);
    EXPECT_EQ(task->tableView()->contentSize().height, 3 * 136);
    EXPECT_EQ(height->constant(), task->tableView()->contentSize().height);
    EXPECT_EQ(task->tableView()->frame().height(), 3 * 136);
    for (std::size_t r = 0; r < 3; ++r) {
        auto cell = row(2, r);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->submitterNameLabel()->text(), "S" + std::to_string(r));
        // The same cell class serves the list page, where the divider flag moves this margin to 6
        // or 20. On the card it must stay as the nib has it.
        EXPECT_EQ(cell->avatarImageTopMargin()->constant(), StarredReportTableViewCell::nibTopMargin);
        EXPECT_EQ(cell->avatarImageLeftMargin()->constant(), 15);
    }
}

TEST_F(StarredReportsTaskTest, ShowMoreIsStyledOnTheNextPassAndCallsItsFunctionOnEveryTap) {
    eval("starredTasks([starred(5)])");
    auto task = starredScreen(0);
    ASSERT_NE(task, nullptr);
    auto dismiss = task->genericInboxTask()->dismissButton();
    // Read before settle() on purpose: the card exists as soon as the script returns, but its
    // button gets the new title only on a later run loop pass.
    EXPECT_NE(dismiss->titleForState(UIControlStateNormal), "Show more");
    settle();
    EXPECT_EQ(dismiss->titleForState(UIControlStateNormal), "Show more");
    EXPECT_TRUE(dismiss->titleColorForState(UIControlStateNormal)->isEqual(*UIColorTallyvane::textHeading()));
    EXPECT_EQ(task->genericInboxTask()->skipContainerTopConstraint()->constant(), 10);

    expand(0);
    ASSERT_TRUE(AppDriver::tapView(dismiss));
    ASSERT_TRUE(AppDriver::tapView(dismiss));
    ASSERT_TRUE(AppDriver::tapView(row(0, 1)->actionButton()));
    // The row function receives the row's index (1, not the ID 'R1'), while Show more passes no
    // arguments. Two taps give two events because the button stays enabled and the card stays in
    // place.
    EXPECT_EQ(events(), "more more row:1");
    EXPECT_TRUE(dismiss->isEnabled());
    EXPECT_EQ(starredScreen(0), task);
    EXPECT_FALSE(logged("Tapped the dismiss button"));
}

TEST_F(StarredReportsTaskTest, ACardGoneBeforeItsRestylingIsLeftAlone) {
    eval("starredTasks([starred(5)])");
    // The temporary shared pointer dies with this statement, so the test itself does not keep the
    // controller alive. The card is held strongly instead, because its button is inspected after
    // the controller is gone.
    std::weak_ptr<StarredReportsInboxTaskViewController> weak = starredScreen(0);
    auto card = weak.lock()->genericInboxTask();
    // Must come before settle(): the restyling is still pending here, and removing the task now is
    // what makes it run out of a target.
    eval("starredTasks([])");
    settle();
    EXPECT_TRUE(weak.expired());
    EXPECT_NE(card->dismissButton()->titleForState(UIControlStateNormal), "Show more");
}

TEST_F(StarredReportsTaskTest, IncompleteRowsAreLeftOutAndWithoutDataNothingIsCalled) {
    eval(R"(var broken = starred(5);
            delete broken.data.starredReports[1].buttonText;
            starredTasks([broken, {taskID: 'StarredReports', title: 'None'}]))");
    settle();
    auto task = starredScreen(0);
    // Report 1 lacks its button text. The cut to three comes before the incomplete row is dropped,
    // so reports 0 and 2 remain and report 3 does not move up to fill the gap.
    EXPECT_EQ(task->tableView()->numberOfRowsInSection(0), 2u);
    EXPECT_EQ(task->genericInboxTask()->isDismissable(), std::optional<bool>(true));
    EXPECT_TRUE(logged("Starred report row is left out: no usable 'buttonText'"));

    auto bare = starredScreen(1);
    EXPECT_EQ(bare->tableView()->numberOfRowsInSection(0), 0u);
    // This task names no callbacks although the batch carried two functions, so dismissing it must
    // do nothing, not fall back to either of them.
    bare->dismissTask();
    EXPECT_EQ(events(), "");
}

class StarredReportsListPageTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        writeResource("avatar_default.png", png());
        eval(kReportScripts);
        // ids.L is read when op runs, not when it is defined, so these helpers can be set up
        // before the page is pushed.
        eval(R"(var listRow = function (type, data) {
                    return {type: type, controllerID: 'starred', isSelectable: false, isDeletable: false,
                            isReadonly: false, data: data};
                };
                var reportRow = function (i, hide, fn) {
                    var d = report(i); d.hideDivider = hide; d.onActionButtonTapped = fn;
                    return listRow('starred_report', d);
                };
                var op = function (name, args, functions) {
                    return bridge({viewHostID: ids.L, isInvokeMethod: true, methodName: name}, args, functions);
                };)");
        pushListPage("StarredReportsController");
        delegate = std::dynamic_pointer_cast<StarredReportsListViewControllerDelegate>(screen->delegate());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // delegate without checking it.
        ASSERT_NE(delegate, nullptr);
    }

    std::shared_ptr<StarredReportsListViewControllerDelegate> delegate;
};

TEST_F(StarredReportsListPageTest, RowsFollowTheirDividerFlagAndEachButtonCallsItsOwnFunction) {
    setRows(
        "[reportRow(0, true, '_function#0'), reportRow(1, false, '_function#1'),"
        " listRow('generic.single.text.field', {title: 'Older'}), listRow('x', {})]",
        "[record('a0'), record('a1')]");
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type 'x'"));
    ASSERT_EQ(screen->tableItems().size(), 3u);

    // Hiding the divider also tightens the row: flag true gives a top margin of 6 and no line,
    // flag false gives 20 and a visible line.
    const struct {
        double top;
        bool separatorHidden;
    } expected[] = {{6, true}, {20, false}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto row = cell<StarredReportTableViewCell>(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->avatarImageTopMargin()->constant(), expected[i].top);
        EXPECT_EQ(row->separatorLineView()->isHidden(), expected[i].separatorHidden);
        EXPECT_EQ(row->messageLabelRightMargin()->constant(), 23);
        EXPECT_EQ(row->messageLabel()->attributedText()->string(),
                  "Approved Trip " + std::to_string(i) + " for $" + std::to_string(i));
    }
    auto line = cell<GenericSingleTextFieldViewCell>(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->label()->text(), "Older");

    // Tapped from the bottom up, so the expected order differs from the row order and swapped
    // functions would show.
    ASSERT_TRUE(AppDriver::tapView(cell<StarredReportTableViewCell>(1)->actionButton()));
    ASSERT_TRUE(AppDriver::tapView(cell<StarredReportTableViewCell>(0)->actionButton()));
    EXPECT_EQ(events(), "a1 a0");

    // The same cells for new rows: the new functions alone, without arguments.
    clearEvents();
    // Holding the old cells keeps their addresses from being reused, so finding a cell in this set
    // later proves it is the same object.
    const std::set<std::shared_ptr<StarredReportTableViewCell>> before{cell<StarredReportTableViewCell>(0),
                                                                       cell<StarredReportTableViewCell>(1)};
    setRows("[reportRow(1, false, '_function#0'), reportRow(0, true, '_function#1')]",
            "[record('b1'), record('b0')]");
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto reused = cell<StarredReportTableViewCell>(i);
        EXPECT_EQ(before.count(reused), 1u);
        // The new rows are the old ones swapped, hence 1 - i: row 0 now shows report 1 and must go
        // from margin 6 to 20 and bring its line back. State left over from the first use would
        // fail here.
        EXPECT_EQ(reused->avatarImageTopMargin()->constant(), expected[1 - i].top);
        EXPECT_EQ(reused->separatorLineView()->isHidden(), expected[1 - i].separatorHidden);
        ASSERT_TRUE(AppDriver::tapView(reused->actionButton()));
    }
    EXPECT_EQ(events(), "b1 b0");

    EXPECT_EQ(delegate->estimatedRowHeight("generic.single.text.field"), 58);
    EXPECT_EQ(delegate->estimatedRowHeight("starred_report"), 133);
    // A type without a handler gets the report row's estimate.
    EXPECT_EQ(delegate->estimatedRowHeight("x"), 133);
}

TEST_F(StarredReportsListPageTest, TheSearchFieldHandsEveryEditToTheScriptsAndTogglesItsIcon) {
    ASSERT_EQ(
        evalString("op('setupControlBanner', {onFilterTextChanged: '_function#0'}, [record('filter')])"),
        "true");
    settle();
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 60);
    auto panel = delegate->searchBarPanel();
    ASSERT_NE(panel, nullptr);
    // typeText names no field, so the search bar needs the focus first.
    ASSERT_TRUE(panel->searchBar()->becomeFirstResponder());

    ASSERT_TRUE(AppDriver::typeText("a"));
    EXPECT_EQ(panel->searchIconWidthConstraint()->constant(), 0);
    ASSERT_TRUE(AppDriver::deleteBackward());
    EXPECT_EQ(panel->searchIconWidthConstraint()->constant(), 16);
    // Clearing the field is an edit too: the scripts get an empty string, which they need to lift
    // the filter.
    EXPECT_EQ(events(), "filter:a filter:");

    // An update without arguments must keep the banner's height and the very same panel, not build
    // a new one.
    ASSERT_EQ(evalString("op('updateControlBanner', {})"), "true");
    settle();
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 60);
    EXPECT_EQ(delegate->searchBarPanel(), panel);
}
