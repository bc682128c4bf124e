/*
 * Checks the expense page from the script side and from the native side: how parcels fill or
 * update its rows, which calls are refused, how the last card is styled, and when visible rows are
 * filled again. push() opens a page by name and stores the page, its table and, for the recording
 * page, its row table; the other helpers and the tests work on these. Scripts then change the
 * rows, and the tests compare item identity, cell state, recorded fills, logs and events. A fill
 * record is cleared before the step under test, so that it holds that step's fills alone.
 */
#include <gtest/gtest.h>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/expense/page/ExpenseViewController.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/GenericTwoButtonFooterViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/UIShadowView.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"
#include "tests/shell/TestListItem.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

// An expense row table with the test rows ("row", a 60-point card) added by the table's
// extension rules; it records every fill (page name "RecordingExpenseController").
class RecordingExpenseListViewControllerDelegate : public ExpenseListViewControllerDelegate {
public:
    // The base registers its own cells first, and "row" is added to them, so one list can mix test
    // rows with real expense rows.
    void registerCells(const std::shared_ptr<UITableView>& tableView) override {
        ExpenseListViewControllerDelegate::registerCells(tableView);
        tableView->registerNib(UINib::nibWithNibName("TestRowCell"), "row");
    }
    // A model without a type, or with a type that is not a string, goes to the base like any other
    // foreign row.
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override {
        const Value* type = model.find("type");
        if (type && type->isString() && type->asString() == "row")
            return std::make_shared<TestListItem>(model);
        return ExpenseListViewControllerDelegate::makeListItem(model);
    }
    int estimatedRowHeight(const std::string& type) override {
        return type == "row" ? 60 : ExpenseListViewControllerDelegate::estimatedRowHeight(type);
    }
    // The fill is recorded before the type is looked at, so real expense rows are counted too.
    // Test rows stop here and do not reach the base.
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override {
        configured.push_back({cell, item->type(), isNewCell});
        if (item->type() != "row") ExpenseListViewControllerDelegate::configure(cell, item, isNewCell);
    }

    // Kept in the order of the fills. It grows until a test clears it, the fills of the first
    // display included.
    std::vector<TestPageListViewControllerDelegate::Configured> configured;
};
// The page reaches its row table by class name: "RecordingExpenseController" leads to
// "RecordingExpenseListViewControllerDelegate", just as "ExpenseController" leads to
// "ExpenseListViewControllerDelegate". Renaming the class therefore breaks push().
TALLYVANE_REGISTER_CLASS(RecordingExpenseListViewControllerDelegate);

namespace {
// rows() makes one test row for each controller id and numbers them in data.n, so repeated ids
// next to each other form a run, as in ['x', 'x', 'b']. expense() sends a model parcel to the
// page, op() calls one of its methods by name; both use the id in ids.E, which push() must have
// set.
constexpr const char* kExpenseScripts = R"(
var row = function (type, id, data, extra) {
    var r = {type: type, controllerID: id, isSelectable: false, isDeletable: false, isReadonly: false,
             data: data || {}};
    for (var key in (extra || {})) r[key] = extra[key];
    return r;
};
var rows = function (ids) { return ids.map(function (id, n) { return row('row', id, {n: n}); }); };
var expense = function (parcel, functions) { return bridge({viewHostID: ids.E}, parcel, functions); };
var op = function (name, args, functions) {
    return bridge({viewHostID: ids.E, isInvokeMethod: true, methodName: name}, args, functions);
};
)";
}  // namespace

class ExpensePageTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        eval(kExpenseScripts);
    }

    // Pushes an expense page of that name; nothing when the page was refused.
    std::shared_ptr<ExpenseViewController> push(const std::string& name) {
        // Reset first, because a refused push does not set the id; the old value would then pass
        // for a new page.
        eval("ids.E = undefined;");
        eval("nav('pushView', {viewName: 'ExpenseView', name: '" + name + "'}, lifecycle('E'))");
        settle();
        if (eval("ids.E").isUndefined()) return nullptr;
        screen = std::dynamic_pointer_cast<ExpenseViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.E").toDouble())));
        // The recorder is null for a page whose row table is not the recording one, so tests that
        // read fills must push "RecordingExpenseController".
        if (screen) {
            table = screen->tableView();
            recorder =
                std::dynamic_pointer_cast<RecordingExpenseListViewControllerDelegate>(screen->delegate());
        }
        return screen;
    }

    // Gives null when the row's cell is of another class than the one asked for, which lets a test
    // check the kind of cell as well.
    template <class Cell = ListBaseViewCell>
    std::shared_ptr<Cell> cell(std::size_t row) {
        return std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath(NSIndexPath{0, row}));
    }

    // Taps the middle of the row as a point in the window, not the cell itself, so the touch has
    // to find its way through the table's own selection. The row must be on screen for the point
    // to hit it.
    void tapRow(std::size_t row) {
        auto window = UIApplication::sharedApplication().keyWindow();
        CGRect rect = table->rectForRowAtIndexPath(NSIndexPath{0, row});
        AppDriver::tapAtPoint(table->convertPointToView(CGPoint{rect.midX(), rect.midY()}, window), window);
    }

    std::shared_ptr<ExpenseViewController> screen;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<RecordingExpenseListViewControllerDelegate> recorder;
};

TEST_F(ExpensePageTest, ScriptsFillThePageAndHearItsRows) {
    ASSERT_NE(push("ExpenseController"), nullptr);
    EXPECT_EQ(events(), "onCreate:E E.onEnter");
    EXPECT_EQ(screen->name(), "ExpenseView");
    EXPECT_EQ(
        evalString(
            "expense({setListItems: ["
            "row('generic.label_field', 'm', {title: 'Merchant', text: 'Cafe'}, {isSelectable: true}),"
            "row('generic.toggle', 't', {title: 'Billable', hasViolation: false, toggleState: true}),"
            "row('generic.two_button_footer', 'f', {leftButtonTitle: 'Save', rightButtonTitle: 'Delete', "
            "isLeftButtonHidden: false, isRightButtonHidden: false, "
            "onRightButtonTapCallback: '_function#0'})]}, [record('right')])"),
        "true");
    // Function numbers count within one call: '_function#0' was the 'right' recorder in the call
    // before and is the 'selected' recorder here.
    EXPECT_EQ(evalString("expense({setOnItemSelected: '_function#0'}, [record('selected')])"), "true");
    EXPECT_EQ(table->numberOfSections(), 1u);
    EXPECT_EQ(table->numberOfRowsInSection(0), 3u);
    clearEvents();

    EXPECT_TRUE(AppDriver::tapView(cell<GenericTwoButtonFooterViewCell>(2)->rightButton()));
    EXPECT_EQ(events(), "right");
    clearEvents();
    tapRow(0);
    EXPECT_EQ(events(), "selected:0");
    // The row reports its index and is then deselected, so no row stays marked after the tap.
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_EQ(evalString("op('scrollToItem', {itemIndex: 1, animated: false})"), "true");
    EXPECT_TRUE(screen->isScrollingToRow());
}

TEST_F(ExpensePageTest, ModelKeysActInOrderAndUnknownMethodsAreRefused) {
    ASSERT_NE(push("ExpenseController"), nullptr);
    EXPECT_EQ(
        evalString("expense({setTitle: {title: 'Lunch'}, setListItems: [row('generic.label_field', 'a')]})"),
        "true");
    // The parcel held setTitle and setListItems; the first took effect and the rows were not set,
    // though the call returned "true".
    EXPECT_TRUE(screen->tableItems().empty());
    EXPECT_EQ(
        evalString(
            "expense({setListItems: [row('generic.label_field', 'a')], setOnItemSelected: '_function#0'}, "
            "[record('x')])"),
        "true");
    EXPECT_EQ(screen->tableItems().size(), 1u);
    // Again the second key has no effect: the row is there, but no selection callback was stored.
    EXPECT_TRUE(screen->onItemSelectedCallback().isNull());
    // A value that is not a list, a list of things that are not rows, and an empty parcel all
    // return "false" and leave the one row in place.
    EXPECT_EQ(evalString("expense({setListItems: 'rows'})"), "false");
    EXPECT_EQ(evalString("expense({setListItems: [1, 2]})"), "false");
    EXPECT_EQ(evalString("expense({})"), "false");
    EXPECT_EQ(screen->tableItems().size(), 1u);

    EXPECT_EQ(evalString("op('foo', {})"), "false");
    EXPECT_TRUE(logged("Unable to invoke method named: foo"));
    EXPECT_EQ(evalString("op('setupControlBanner', {title: 'Review'})"), "true");
    // This page has no banner of its own for the call, so it is accepted but nothing is added and
    // the height stays 0.
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 0);
    EXPECT_TRUE(screen->controlBannerView()->subviews().empty());

    // Arguments that cannot be used are logged and change nothing.
    for (const char* call :
         {"op('scrollToItem', {itemIndex: 5, animated: false})",
          "op('scrollToItem', {itemIndex: -1, animated: false})", "op('scrollToItem', {itemIndex: 0})"}) {
        // With one row, 0 is the sole valid index, so 5 and -1 are out of range; the third call
        // lacks animated. The result is still "true": it tells that the method exists, not that
        // its arguments were usable.
        EXPECT_EQ(evalString(call), "true") << call;
        EXPECT_FALSE(screen->isScrollingToRow()) << call;
    }
    EXPECT_EQ(countLogged("scrollToItem needs an itemIndex"), 3);
}

TEST_F(ExpensePageTest, AnUpdateReplacesOneControllersRunOfRows) {
    ASSERT_NE(push("RecordingExpenseController"), nullptr);
    // The run of 'b' covers indices 2 to 4, which is why the update below starts at 2 and brings
    // three rows.
    eval("expense({setListItems: rows(['x', 'x', 'b', 'b', 'b', 'c'])})");
    // A copy of the list, so the comparison below is between old and new item objects: 2, 3 and 4
    // must be new ones, 0, 1 and 5 the same as before.
    auto before = screen->tableItems();
    auto visible = cell(3);
    recorder->configured.clear();
    EXPECT_EQ(evalString("expense({updateListItems: {listItemControllerID: 'b', firstListItemIndex: 2, "
                         "updatedListItems: rows(['b', 'b', 'b']), updateModelOnly: false}})"),
              "true");
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(screen->tableItems()[i] != before[i], i >= 2 && i <= 4) << i;
    ASSERT_EQ(recorder->configured.size(), 3u);
    for (const auto& fill : recorder->configured) EXPECT_FALSE(fill.isNewCell);
    // The fills come in row order 2, 3, 4, so entry 1 is row 3. Its cell is the one already on
    // screen: an update refills cells in place and does not make new ones.
    EXPECT_EQ(recorder->configured[1].cell, visible);
    EXPECT_EQ(cell(3), visible);

    // Only the model changes.
    recorder->configured.clear();
    eval(
        "expense({updateListItems: {listItemControllerID: 'b', firstListItemIndex: 2, "
        "updatedListItems: rows(['b', 'b', 'b']), updateModelOnly: true}})");
    EXPECT_TRUE(recorder->configured.empty());

    // Runs of another length, and arguments that cannot be used, replace nothing.
    before = screen->tableItems();
    // In order: two rows for a run of three, an index one past the end of six rows, a negative
    // index, and a parcel without updateModelOnly. A null report means that the test makes no
    // demand on the log for that case.
    struct Case {
        const char* update;
        const char* report;
    } cases[] = {
        {"{listItemControllerID: 'b', firstListItemIndex: 2, updatedListItems: rows(['b', 'b']), "
         "updateModelOnly: false}",
         "[hmmm] The number of updatedListItems for the controllerID = b have changed from + 3 to 2"},
        {"{listItemControllerID: 'b', firstListItemIndex: 6, updatedListItems: [], updateModelOnly: false}",
         nullptr},
        {"{listItemControllerID: 'b', firstListItemIndex: -1, updatedListItems: [], updateModelOnly: false}",
         "updateListItems needs"},
        {"{listItemControllerID: 'b', firstListItemIndex: 2, updatedListItems: rows(['b', 'b', 'b'])}",
         "updateListItems needs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(evalString(std::string("expense({updateListItems: ") + c.update + "})"), "true")
            << c.update;
        if (c.report) {
            EXPECT_TRUE(logged(c.report)) << c.update;
        }
    }
    EXPECT_EQ(screen->tableItems(), before);
    EXPECT_TRUE(recorder->configured.empty());

    // Here the run of 'b' reaches the end of the list, indices 2 to 5, so counting it has to stop
    // at the last row. Three new rows against four are refused like any other change of length.
    eval("expense({setListItems: rows(['x', 'x', 'b', 'b', 'b', 'b'])})");
    before = screen->tableItems();
    eval(
        "expense({updateListItems: {listItemControllerID: 'b', firstListItemIndex: 2, "
        "updatedListItems: rows(['b', 'b', 'b']), updateModelOnly: false}})");
    EXPECT_TRUE(logged("The number of updatedListItems for the controllerID = b have changed from + 4 to 3"));
    EXPECT_EQ(screen->tableItems(), before);
}

TEST_F(ExpensePageTest, AnUpdateToAnotherRowTypeMakesThatRowAgain) {
    ASSERT_NE(push("RecordingExpenseController"), nullptr);
    eval("expense({setListItems: rows(['a', 'b', 'c'])})");
    EXPECT_EQ(
        evalString("expense({updateListItems: {listItemControllerID: 'b', firstListItemIndex: 1, "
                   "updatedListItems: [row('generic.label_field', 'b', {title: 'Merchant', text: 'Cafe'})], "
                   "updateModelOnly: false}})"),
        "true");
    // The old cell is of the wrong class for the new type, so refilling it in place would not do.
    // The row gets a label cell, while the row before it still has its cell.
    auto label = cell<GenericLabelViewCell>(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentLabel()->text(), "Cafe");
    EXPECT_NE(cell(0), nullptr);
    EXPECT_TRUE(table->inconsistencies().empty());
}

TEST_F(ExpensePageTest, TheLastRowIsTheLastCardUnlessItIsAFooter) {
    ASSERT_NE(push("RecordingExpenseController"), nullptr);
    eval(
        "expense({setListItems: rows(['a', 'b', 'c']).concat([row('generic.two_button_footer', 'f', "
        "{isLeftButtonHidden: false, isRightButtonHidden: false})])})");
    // Rows 0 to 2 are cards and row 3 is the footer. Row 1 has a further card below it and keeps
    // its inset line; row 2 is the last before the footer and loses the inset. No card is styled
    // as the closing one, because the footer closes the list.
    EXPECT_TRUE(cell(1)->separatorLineHasLeftInset());
    EXPECT_FALSE(cell(2)->separatorLineHasLeftInset());
    EXPECT_EQ(screen->normalCellStyledFooter(), nullptr);
    EXPECT_TRUE(cell(3)->separatorLineVisibility());

    eval("expense({setListItems: rows(['a', 'b'])})");
    // Held on to across the next change of rows, to see what becomes of a cell that was styled as
    // the last card.
    auto last = cell(1);
    EXPECT_EQ(last->bottomMarginConstraint()->constant(), 15);
    EXPECT_EQ(last->mainView()->roundCorners(), UIRectCornerBottomLeft | UIRectCornerBottomRight);
    EXPECT_FALSE(last->separatorLineVisibility());
    EXPECT_EQ(screen->normalCellStyledFooter(), last);

    eval("expense({setListItems: rows(['a', 'b', 'c', 'd'])})");
    EXPECT_NE(screen->normalCellStyledFooter(), last);
    // With four rows this cell no longer closes the list, so its round corners, its margin of 15
    // and its hidden separator have to be taken back. A cell that kept them would look like an end
    // in the middle of the list.
    EXPECT_EQ(last->mainView()->roundCorners(), 0u);
    EXPECT_EQ(last->bottomMarginConstraint()->constant(), 0);
    EXPECT_TRUE(last->separatorLineVisibility());

    // While scrolling to a row on a tall phone the last card keeps its bottom margin as it is.
    eval("op('scrollToItem', {itemIndex: 0, animated: false})");
    ASSERT_TRUE(screen->isScrollingToRow());
    // A cell outside the table, with a margin of 4: neither 0 nor 15, so the check can tell a
    // margin left alone from one that was set. Index 3 is the last of the four rows. The corners
    // are rounded even while the margin is left as it is.
    auto fresh = TestRowCell::make();
    fresh->bottomMarginConstraint()->setConstant(4);
    screen->styleSeparatorAndFooter(fresh, 3);
    EXPECT_EQ(fresh->bottomMarginConstraint()->constant(), 4);
    EXPECT_EQ(fresh->mainView()->roundCorners(), UIRectCornerBottomLeft | UIRectCornerBottomRight);

    // The drag itself does not end the scrolling state. It is over once the drag has ended and the
    // content offset has changed again, and then styling sets the margin to 15 as usual.
    table->beginDragging();
    table->dragBy(CGPoint{0, -5});
    EXPECT_TRUE(screen->isScrollingToRow());
    table->endDragging();
    settle();
    table->setContentOffset(CGPoint{0, 0}, false);
    EXPECT_FALSE(screen->isScrollingToRow());
    screen->styleSeparatorAndFooter(fresh, 3);
    EXPECT_EQ(fresh->bottomMarginConstraint()->constant(), 15);
}

TEST_F(ExpensePageTest, OnlySelectableRowsHighlightAndReportTheirIndex) {
    ASSERT_NE(push("RecordingExpenseController"), nullptr);
    eval("expense({setListItems: [row('row', 'a'), row('row', 'b', {}, {isSelectable: true})]})");
    // The row is selectable but no callback is set yet, so the tap adds nothing to the events of
    // the push.
    tapRow(1);
    EXPECT_EQ(events(), "onCreate:E E.onEnter");
    eval("expense({setOnItemSelected: '_function#0'}, [record('selected')])");
    clearEvents();
    // A row with isSelectable false refuses the highlight, and a tap on it reports nothing even
    // though a callback is now set.
    EXPECT_FALSE(screen->tableViewShouldHighlightRowAtIndexPath(*table, NSIndexPath{0, 0}));
    tapRow(0);
    EXPECT_EQ(events(), "");
    tapRow(1);
    EXPECT_EQ(events(), "selected:1");
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(ExpensePageTest, ComingBackReloadsTheVisibleRowsOnceAfterTheMainQueueRan) {
    ASSERT_NE(push("RecordingExpenseController"), nullptr);
    eval("expense({setListItems: rows(['a', 'b', 'c'])})");
    EXPECT_FALSE(screen->isFirstLoading());
    recorder->configured.clear();
    // Called directly to stand for a return to the page. Nothing is filled during the call itself;
    // the three fills come when settle() lets the main queue run.
    screen->viewDidAppear(false);
    EXPECT_TRUE(recorder->configured.empty());
    settle();
    EXPECT_EQ(recorder->configured.size(), 3u);

    // However often the page appeared, one return to the foreground reloads once.
    for (int i = 0; i < 10; ++i) screen->viewDidAppear(false);
    settle();
    // Clears the fills caused by the ten appearances, leaving those of the foreground
    // notification. If each appearance added another observer, the count would be a multiple of 3
    // and not 3.
    recorder->configured.clear();
    NSNotificationCenter::defaultCenter().postNotificationName(UIApplicationWillEnterForegroundNotification);
    settle();
    EXPECT_EQ(recorder->configured.size(), 3u);
}

TEST_F(ExpensePageTest, EachPageNameGetsItsRowTableOrIsRefused) {
    // The unknown type stands between two good rows, to show that it does not stop the row after
    // it from being shown.
    eval(
        "var shown = [row('generic.label_field', 'a', {title: 'Merchant', text: 'Cafe'}), "
        "row('expense.bogus', 'b'), "
        "row('generic.label_field', 'c', {title: 'Category', text: 'Meals'})];");
    struct Case {
        const char* page;
        const char* table;
    } cases[] = {
        {"ExpenseController", "ExpenseListViewControllerDelegate"},
        {"TimeController", "TimeListViewControllerDelegate"},
        {"PerDiemController", "PerDiemListViewControllerDelegate"},
        {"PerDiemInternationalController", "PerDiemInternationalListViewControllerDelegate"},
        {"NonOwnedExpenseController", "NonOwnedExpenseListViewControllerDelegate"},
        {"FixExpenseViolationsController", "FixExpenseViolationsListViewControllerDelegate"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(push(c.page), nullptr) << c.page;
        EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), c.table);
        EXPECT_EQ(evalString("expense({setListItems: shown})"), "true");
        EXPECT_EQ(screen->tableItems().size(), 3u);
        // The unknown row stays in the model, so the indices of the other rows do not shift, but
        // it takes up no height.
        EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 1}).height(), 0) << c.page;
        auto label = cell<GenericLabelViewCell>(2);
        ASSERT_NE(label, nullptr) << c.page;
        EXPECT_EQ(label->contentLabel()->text(), "Meals");
        // The last card keeps a margin below it; its row holds the card and the margin.
        EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 2}).height(),
                  table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height() +
                      label->bottomMarginConstraint()->constant());
        // The extra height of the last row lies outside its card: both cards are equally high.
        EXPECT_EQ(label->mainView()->frame().height(),
                  cell<GenericLabelViewCell>(0)->mainView()->frame().height());
    }
    // One report for each of the six pages; filling or measuring the row again must not log it
    // twice.
    EXPECT_EQ(countLogged("[hmmm] Unable to find proper handled for cell of type 'expense.bogus'"), 6);

    clearEvents();
    // The second name has a matching class, TestPageListViewControllerDelegate, and is refused on
    // this page all the same.
    for (const char* refused : {"NopeController", "TestPageController"}) {
        EXPECT_EQ(push(refused), nullptr) << refused;
        EXPECT_TRUE(
            logged(std::string("[alrt] Unable to instantiate ListViewControllerDelegate for Controller '") +
                   refused + "'"));
    }
    // A refused push reaches no lifecycle callback, neither onCreate nor onEnter.
    EXPECT_EQ(events(), "");
}

// A page longer than the window: the main details and fourteen label rows. Scrolled to its end
// and back, the first label row comes back as it left, whatever cell shows it now: a middle card
// of the row's height holding its title and its text, though its cell may be the one that showed
// the last card (with its margin below) while the list was at its end.
TEST_F(ExpensePageTest, ARowScrolledAwayAndBackKeepsItsCardAndItsTitle) {
    ASSERT_NE(push("ExpenseController"), nullptr);
    // The callbacks of this row all name '_function#0', so the single 'md' recorder serves the
    // three of them.
    std::string rows =
        "[row('expense.main_details', 'md', {dateTitle: 'Date', date: 'Mar 7, 2024', "
        "onDateChangedCallback: '_function#0', hasDateViolation: false, isDateReadOnly: false, "
        "currencyTitle: 'Currency', currency: 'USD', onCurrencySelectedCallback: '_function#0', "
        "isCurrencyVisible: true, isCurrencyReadonly: false, amountTitle: 'Total Amount', amount: '', "
        "amountCurrencyLabel: '$', onAmountChangedCallback: '_function#0', isAmountReadonly: false, "
        "isAmountEditable: true, hasAmountViolation: false, hasDuplicateExpenseViolation: false})";
    for (int line = 1; line <= 14; ++line) {
        std::string n = std::to_string(line);
        rows +=
            ", row('generic.label_field', 'l', {title: 'DW Filler " + n + "', text: 'DW line " + n + "'})";
    }
    ASSERT_EQ(evalString("expense({setListItems: " + rows + "]}, [record('md')])"), "true");
    settle();

    // The row, its card and its title as a person reads them, before and after.
    const std::string firstRow =
        "        GenericLabelViewCell \"DW Filler 1, DW line 1\" frame=(0,116,390,58)\n"
        "          UIView frame=(0,0,390,58)\n"
        "            UIShadowView frame=(10,0,370,58)\n"
        "              InternalShadowView frame=(-6,-6,382,70)\n"
        "              UILabel \"DW Filler 1\" frame=(15,10,340,15)\n"
        "              UILabel \"DW line 1\" frame=(15,28,340,20)\n";
    // At the end the last row is the last card, with its margin below it.
    const std::string lastRow =
        "        GenericLabelViewCell \"DW Filler 14, DW line 14\" frame=(0,870,390,73)\n"
        "          UIView frame=(0,0,390,73)\n"
        "            UIShadowView frame=(10,0,370,58)\n";
    // Three dumps: at the start, at the end of the list and back at the start. The waits come
    // before the second and third dump so that the frames are read after the scrolling has had
    // time to finish.
    auto dumps = play("dump\nscroll DW line 3 700\nwait 0.5\ndump\nscroll DW line 14 -700\nwait 0.5\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_NE(dumps[0].find(firstRow), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find(lastRow), std::string::npos) << dumps[1];
    // Compared with the same text as the first dump, so a reused cell that kept the closing card's
    // margin would fail here with a height of 73 in place of 58.
    EXPECT_NE(dumps[2].find(firstRow), std::string::npos) << dumps[2];
}
