/*
 * Drives one list page the way the app's scripts do: JavaScript is evaluated, parcels cross the
 * page bridge, and the checks read the native screen, its table and its delegate. Set-up pushes
 * the page and keeps those three objects, so a test begins with a page that has appeared and holds
 * no rows of its own. Calls into the page answer "true" or "false" as text, while callbacks leave
 * their names in the event log that events() returns. Work queued for the main queue or an
 * animation shows up after settle(), so whether a check stands before or after it is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include "app/lists/BaseListItem.h"
#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

namespace {
// Script helpers for the tests. row(n) builds a selectable, deletable item with the ID "r" plus n,
// and keys in `extra` replace the defaults. list() sends model keys to the page and op() calls one
// of its operations by name. Both look up ids.L when they are called, which is why they can be
// defined before the page exists. In a parcel, '_function#0' stands for the first entry of the
// functions array passed in the same call.
constexpr const char* kListScripts = R"(
var row = function (n, extra) {
    var r = {type: 'row', controllerID: 'r' + n, isSelectable: true, isDeletable: true, isReadonly: false,
             data: {n: n}};
    for (var key in (extra || {})) r[key] = extra[key];
    return r;
};
var rows = function (count) { var list = []; for (var i = 0; i < count; i++) list.push(row(i)); return list; };
var list = function (parcel, functions) { return bridge({viewHostID: ids.L}, parcel, functions); };
var op = function (name, args, functions) {
    return bridge({viewHostID: ids.L, isInvokeMethod: true, methodName: name}, args, functions);
};
)";
}  // namespace

// Every test gets a newly pushed page, so no rows, callbacks or chat mode carry over from one test
// to the next.
class ListPageTest : public PageFixture {
protected:
    // The order matters: the base fixture provides the script environment, the push fills ids.L,
    // and the lookup needs that ID. A failed ASSERT here keeps the test body from running, so
    // tests use `screen` and `delegate` without checking them for null.
    void SetUp() override {
        PageFixture::SetUp();
        eval(kListScripts);
        EXPECT_EQ(
            evalString("nav('pushView', {viewName: 'ListView', name: 'TestPageController'}, lifecycle('L'))"),
            "true");
        settle();
        // Script numbers are doubles, so the page's ID is converted back to the integer the view
        // manager looks up.
        screen =
            std::dynamic_pointer_cast<ListViewController>(ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.L").toDouble())));
        ASSERT_NE(screen, nullptr);
        delegate = std::dynamic_pointer_cast<TestPageListViewControllerDelegate>(screen->delegate());
        ASSERT_NE(delegate, nullptr);
        table = screen->tableView();
    }

    // Taps the middle of a row through the window, so hit testing and selection run as for a
    // finger. Each item is a section of its own with a single row, hence `index` is the section
    // and the row is 0. Nothing is scrolled first, so the row must already be on screen.
    void tapRow(std::size_t index) {
        auto window = UIApplication::sharedApplication().keyWindow();
        CGRect rect = table->rectForRowAtIndexPath(NSIndexPath{index, 0});
        CGPoint point = table->convertPointToView(CGPoint{rect.midX(), rect.midY()}, window);
        AppDriver::tapAtPoint(point, window);
    }

    std::shared_ptr<ListViewController> screen;
    std::shared_ptr<TestPageListViewControllerDelegate> delegate;
    std::shared_ptr<UITableView> table;
};

TEST_F(ListPageTest, ScriptsShowRowsAndHearTapsOnSelectableRowsOnly) {
    EXPECT_EQ(events(), "onCreate:L L.onEnter");
    EXPECT_EQ(evalString("list({setListItems: [row(0), row(1), row(2, {isSelectable: false})]})"), "true");
    EXPECT_EQ(table->numberOfSections(), 3u);
    // One section per item, not one section with three rows: the index paths in the other tests
    // rely on this.
    for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ(table->numberOfRowsInSection(s), 1u);
    EXPECT_EQ(evalString("list({setOnItemSelected: '_function#0'}, [record('selected')])"), "true");

    // The log was not cleared, so the two events of the push still stand before the tap's. The
    // callback receives the item's index, which is logged after the colon.
    tapRow(1);
    EXPECT_EQ(events(), "onCreate:L L.onEnter selected:1");
    EXPECT_FALSE(table->indexPathForSelectedRow());

    clearEvents();
    // The unselectable row is checked twice: by asking the table's delegate method directly, then
    // by a real tap, which must neither call the scripts nor leave the cell highlighted.
    EXPECT_FALSE(screen->tableViewShouldHighlightRowAtIndexPath(*table, NSIndexPath{2, 0}));
    tapRow(2);
    EXPECT_EQ(events(), "");
    EXPECT_FALSE(table->cellForRowAtIndexPath(NSIndexPath{2, 0})->isHighlighted());
}

TEST_F(ListPageTest, ModelKeysApplyOneAtATimeAndOperationsAnswerTheirTable) {
    struct Case {
        const char* script;
        const char* answer;
    } cases[] = {
        {"list({setTitle: {title: 'T'}, isChat: true})", "true"},
        {"list({isChat: true})", "false"},
        {"list({setListItems: rows(2), setOnItemSelected: '_function#0'}, [record('x')])", "true"},
        {"list({setListItems: 'three'})", "false"},
        {"op('foo', {})", "false"},
        {"op('cancelPullToRefresh', {})", "true"},
        {"op('scrollToIndex', {index: -1, animated: false})", "false"},
        {"op('scrollToIndex', {index: 1})", "false"},
    };
    // The cases share one page and run in order, so state builds up: the two rows counted below
    // come from the third case and survive the refused 'three'. An answer of "false" does not
    // prove that nothing changed, as the model with just isChat answers so and still takes effect.
    for (const auto& c : cases) EXPECT_EQ(evalString(c.script), c.answer) << c.script;
    // The title model did not set chat mode; the model with only "isChat" did.
    EXPECT_TRUE(screen->isChat());
    EXPECT_EQ(screen->tableItems().size(), 2u);
    clearEvents();
    tapRow(0);
    EXPECT_EQ(events(), "");  // the callback came with the list, so it was not applied
    EXPECT_TRUE(logged("Unable to invoke method named: foo"));
    EXPECT_TRUE(logged("Unable to invoke method named: scrollToIndex"));
    EXPECT_EQ(table->contentOffset().y, 0);

    // Properties without a name give the page a fallback name rather than an empty one.
    screen->setProperties(Value(Value::Dictionary()));
    EXPECT_EQ(screen->name(), "unknown");
}

TEST_F(ListPageTest, RowsNearTheEndScheduleALoadMoreOnTheMainQueue) {
    eval("var loads = 0; list({setOnLoadMore: '_function#0'}, [function () { loads++; }])");
    // Showing the list can itself display cells and ask for more, so those calls are drained by
    // settle() and the counter is zeroed before the one display under test. That display is
    // reported by hand with no cell, which picks the row exactly without scrolling.
    auto loadsAfterShowing = [&](int count, std::size_t row) {
        eval("loads = 0; list({setListItems: rows(" + std::to_string(count) + ")})");
        settle();
        eval("loads = 0");
        screen->tableViewWillDisplayCell(*table, nullptr, NSIndexPath{row, 0});
        EXPECT_EQ(evalString("loads"), "0") << "the call waits for the main queue";
        settle();
        return evalString("loads");
    };
    // The boundary on 100 rows lies between row 25, with 74 rows after it, and row 26, with 73. In
    // a list of 10 even row 0 has just 9 rows after it, so the first and the last row both ask for
    // more.
    EXPECT_EQ(loadsAfterShowing(100, 0), "0");
    EXPECT_EQ(loadsAfterShowing(100, 25), "0");
    EXPECT_EQ(loadsAfterShowing(100, 26), "1");
    for (std::size_t row : {0u, 9u}) EXPECT_EQ(loadsAfterShowing(10, row), "1");
}

TEST_F(ListPageTest, ListsArrivingDuringASwipeDeletionWaitForItsEnd) {
    // The rows and the callback go in separate calls because a parcel holding both would apply the
    // list and drop the callback.
    eval(
        "var deleted = []; list({setListItems: rows(8)}); "
        "list({setOnItemDeleteSelected: '_function#0'}, [function (i) { deleted.push(i); }])");
    EXPECT_EQ(table->swipeRowAtIndexPath(NSIndexPath{4, 0}), std::optional<std::string>("Delete"));
    EXPECT_TRUE(table->tapDeleteConfirmationButton());
    EXPECT_EQ(evalString("deleted.join()"), "4");
    // Two lists arrive while the deletion is open, and the table must keep its 8 rows, or index 4
    // would no longer mean the row that was swiped.
    eval("list({setListItems: rows(3)}); list({setListItems: rows(2)})");
    EXPECT_EQ(screen->tableItems().size(), 8u);

    EXPECT_EQ(
        evalString("op('completeDeleteAnimation', {shouldDelete: true, index: 4, shouldDeleteSectionHeader: "
                   "true})"),
        "true");
    // Deleting index 4 with its section header also takes the item before it, index 3. That leaves
    // r0, r1, r2, r5, r6 and r7: 8 - 2 = 6 items, with r5 now at index 3.
    ASSERT_EQ(screen->tableItems().size(), 6u);
    EXPECT_EQ(screen->tableItems()[3]->controllerID(), "r5");
    EXPECT_TRUE(table->inconsistencies().empty());
    settle();
    // Of the two lists that waited, the later one ends up on screen, with 2 rows rather than 3.
    EXPECT_EQ(screen->tableItems().size(), 2u);
    EXPECT_FALSE(screen->shouldStashListItemChanges());

    // Refused: the swipe closes, nothing goes, and the list that came meanwhile shows at once.
    table->swipeRowAtIndexPath(NSIndexPath{1, 0});
    table->tapDeleteConfirmationButton();
    eval("list({setListItems: rows(5)})");
    EXPECT_EQ(evalString("op('completeDeleteAnimation', {shouldDelete: false, index: 1, "
                         "shouldDeleteSectionHeader: false})"),
              "true");
    EXPECT_FALSE(table->swipedRow());
    EXPECT_EQ(screen->tableItems().size(), 5u);

    // Indexes outside the list are refused.
    EXPECT_EQ(evalString("op('completeDeleteAnimation', {shouldDelete: true, index: 0, "
                         "shouldDeleteSectionHeader: true})"),
              "false");
    // With 5 items the last valid index is 4. Index 0 was refused above because its header would
    // have to be at -1.
    EXPECT_EQ(evalString("op('completeDeleteAnimation', {shouldDelete: true, index: 5, "
                         "shouldDeleteSectionHeader: false})"),
              "false");
    EXPECT_EQ(screen->tableItems().size(), 5u);
}

TEST_F(ListPageTest, AnimatedRowChangesCallBackAfterTheAnimationThenScroll) {
    eval("list({setListItems: rows(20)})");
    clearEvents();
    // A start index equal to the number of rows is accepted and appends. The row is in the table
    // as soon as the call returns, the callback comes when the animation ends, and the scroll to
    // the new row follows.
    EXPECT_EQ(evalString("op('addRowsAnimated', {startIndex: 20, items: row(20), callback: '_function#0'}, "
                         "[record('added')])"),
              "true");
    EXPECT_EQ(table->numberOfSections(), 21u);
    EXPECT_EQ(events(), "");
    settle(0.31);
    EXPECT_EQ(events(), "added");
    settle();
    EXPECT_GT(table->contentOffset().y, 0);
    EXPECT_NE(table->cellForRowAtIndexPath(NSIndexPath{20, 0}), nullptr);

    // Back to the top without animation, so that the offset checked next comes from the
    // insertion's own scroll.
    eval("op('scrollToIndex', {index: 0, animated: false})");
    EXPECT_EQ(evalString("op('addRowsAnimated', {startIndex: 5, items: row(99), callback: '_function#0', "
                         "scrollToHeader: true}, [record('header')])"),
              "true");
    settle();
    // With scrollToHeader the table stops at the row before the inserted one: start index 5 puts
    // row 4 at the top.
    EXPECT_EQ(table->contentOffset().y, table->rectForRowAtIndexPath(NSIndexPath{4, 0}).minY());

    clearEvents();
    EXPECT_EQ(
        evalString("op('replaceRowsAnimated', {startIndex: 2, newItems: row(77), callback: '_function#0'}, "
                   "[record('replaced')])"),
        "true");
    // A replacement is a removal followed by an insertion, each with its own animation. The count
    // goes from 22 to 21 at once, back to 22 after the first 0.31 seconds, and the callback waits
    // for the second animation to end.
    EXPECT_EQ(table->numberOfSections(), 21u);
    settle(0.31);
    EXPECT_EQ(events(), "");
    EXPECT_EQ(table->numberOfSections(), 22u);
    settle(0.31);
    EXPECT_EQ(events(), "replaced");
    EXPECT_EQ(table->numberOfSections(), 22u);
    EXPECT_EQ(screen->tableItems()[2]->controllerID(), "r77");

    // A list emptied before an insertion's completion runs scrolls nowhere.
    eval("list({setListItems: rows(2)})");
    // All of this happens before settle(), so the insertion's completion finds an empty list. The
    // removals run from the last index down to 0 so that each index is still valid when its turn
    // comes.
    eval("op('scrollToIndex', {index: 0, animated: false})");
    eval("op('addRowsAnimated', {startIndex: 2, items: row(2), callback: '_function#0'}, [record('late')])");
    for (int i = 2; i >= 0; --i)
        eval("op('removeRowsAnimated', {startIndex: " + std::to_string(i) +
             ", callback: '_function#0'}, [record('removed')])");
    settle();
    EXPECT_EQ(screen->tableItems().size(), 0u);
    EXPECT_TRUE(table->inconsistencies().empty());
    // On an empty list 0 is the one index that could be inserted at, so 1 is refused.
    EXPECT_EQ(evalString("op('addRowsAnimated', {startIndex: 1, items: row(1), callback: '_function#0'}, "
                         "[record('x')])"),
              "false");
}

TEST_F(ListPageTest, TheSecondAppearanceReloadsTheVisibleRows) {
    // The push was the first appearance: it only ended first loading.
    EXPECT_FALSE(screen->isFirstLoading());
    eval("list({setListItems: rows(3)})");
    // Counts the growth rather than the total, since cells may have been configured already when
    // the list was shown. The three visible rows are configured once more, as existing cells.
    std::size_t before = delegate->configured.size();
    screen->reloadVisibleCellsIfNeeded();
    EXPECT_EQ(delegate->configured.size(), before + 3);
    EXPECT_FALSE(delegate->configured.back().isNewCell);
}

TEST_F(ListPageTest, KeyboardAndComposerKeepTheRowsClear) {
    double safeBottom = screen->view()->safeAreaInsets().bottom;
    eval("list({setListItems: rows(3)})");
    // The bottom inset has the safe area taken off. With a safe area of 34, for instance, it is
    // -34 with no keyboard and 300 - 34 = 266 with one, while hiding the keyboard sets it to zero
    // and does not bring back -34.
    EXPECT_EQ(table->contentInset().bottom, -safeBottom);
    AppDriver::showKeyboard(300);
    settle();
    EXPECT_EQ(table->contentInset().bottom, 300 - safeBottom);
    AppDriver::hideKeyboard();
    settle();
    EXPECT_EQ(table->contentInset(), UIEdgeInsets{});
    EXPECT_EQ(table->scrollIndicatorInsets(), UIEdgeInsets{});

    auto posts = observe("tableViewWillScroll");
    table->beginDragging();
    table->dragBy({0, -5});
    table->endDragging();
    ASSERT_EQ(posts->size(), 1u);
    // The notification carries an untyped pointer. A base class can lie at a different address
    // from the whole object, so the screen is converted to UIResponder first to compare the same
    // address.
    EXPECT_EQ(posts->front().object.get(), static_cast<void*>(static_cast<UIResponder*>(screen.get())));
}

TEST_F(ListPageTest, TheBannerTakesTheHeightTheDelegateAnswers) {
    EXPECT_EQ(screen->controlBannerView()->frame().height(), 0);
    EXPECT_EQ(evalString("op('setupControlBanner', {height: 40})"), "true");
    // A second set-up still answers "true", but it is logged and the height stays 40. Changing the
    // height takes updateControlBanner.
    EXPECT_EQ(evalString("op('setupControlBanner', {height: 80})"), "true");
    EXPECT_TRUE(logged("Can't setup the Control Banner twice"));
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 40);
    EXPECT_EQ(evalString("op('updateControlBanner', {height: 120})"), "true");
    // The update changes the constraint, and the frames follow at the next layout, which is forced
    // here before they are read.
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->controlBannerView()->frame().height(), 120);
    EXPECT_EQ(table->frame().minY(), screen->controlBannerView()->frame().maxY());
}

TEST_F(ListPageTest, ADelegateKeepingEveryDefaultAcceptsTheAccessoryOperations) {
    for (const char* script :
         {"op('setScrollButton', {index: 1, buttonText: 'New', markAllCommentsAsReadCallback: "
          "'_function#0'}, [record('x')])",
          "op('showScrollButton', {})", "op('hideScrollButton', {})", "op('updateChatCommentInput', {})",
          "op('setLinkClickedCallback', {linkClickedCallback: '_function#0'}, [record('x')])",
          "op('setAttachmentTappedCallback', {attachmentTappedCallback: '_function#0'}, "
          "[record('x')])"})
        EXPECT_EQ(evalString(script), "true") << script;
    EXPECT_EQ(evalString("op('setupChatCommentInput', {})"), "true");
    EXPECT_EQ(screen->chatCommentInputView(), nullptr);
    // Chat set-up goes through although there is no input view. The transform's d is the vertical
    // scale, so -1 turns the table upside down and row 0 sits at the bottom.
    EXPECT_EQ(table->transform().d, -1);
    EXPECT_EQ(table->backgroundColor(), UIColorTallyvane::commentGray());
    EXPECT_NE(table->refreshControl(), nullptr);
    EXPECT_EQ(table->keyboardDismissMode(), UIScrollViewKeyboardDismissMode::Interactive);
}

TEST_F(ListPageTest, PullToRefreshCallsTheScriptsUntilCancelled) {
    eval(
        "list({setPullToRefreshEnabled: true}); list({setPullToRefreshEnabled: true}); "
        "list({setOnPullToRefresh: '_function#0'}, [record('pulled')])");
    // Enabling twice must not stack a second control, so the table's subviews are counted instead
    // of just checking that one exists.
    int controls = 0;
    for (const auto& subview : table->subviews())
        controls += std::dynamic_pointer_cast<UIRefreshControl>(subview) != nullptr;
    EXPECT_EQ(controls, 1);
    clearEvents();
    EXPECT_TRUE(UIRefreshControl::pullToRefresh(*table));
    EXPECT_EQ(events(), "pulled");
    // The control keeps spinning after the callback has run, and it is up to the scripts to stop
    // it with cancelPullToRefresh.
    EXPECT_TRUE(screen->refreshControl()->isRefreshing());
    EXPECT_EQ(evalString("op('cancelPullToRefresh', {})"), "true");
    EXPECT_FALSE(screen->refreshControl()->isRefreshing());
}

TEST_F(ListPageTest, ALaunchedAppsTablesHaveNoHeaderPaddingAndFooterLinesAreHairlines) {
    EXPECT_EQ(table->sectionHeaderTopPadding(), 0);
    auto footerTable = std::make_shared<UITableView>(CGRect(0, 0, 390, 500));
    DAVOUtils::drawFooterLine(footerTable);
    ASSERT_NE(footerTable->tableFooterView(), nullptr);
    // A third of a point is one pixel on a screen of scale 3, the thinnest line it can draw. The
    // footer comes out as wide as the 390-point table, which belongs to no page.
    EXPECT_EQ(footerTable->tableFooterView()->frame(), CGRect(0, 0, 390, 1.0 / 3));
    ASSERT_EQ(footerTable->tableFooterView()->subviews().size(), 1u);
    EXPECT_EQ(footerTable->tableFooterView()->subviews()[0]->backgroundColor(),
              UIColorTallyvane::separator());
}
