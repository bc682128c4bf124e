/*
 * Runs scripts against table and text input elements and checks the native views that result. A
 * table is described through row types and callbacks, and davoTableUpdateRows then makes it ask
 * those callbacks and load its rows. The keyboard tests focus an input, show the keyboard and
 * compare insets with the overlap helper. They cover three places that can make room: a scroll
 * view named by the script, the table around the input, or the root container.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOLabel.h"
#include "app/elements/DAVOTable.h"
#include "app/elements/DAVOTableViewCell.h"
#include "app/elements/DAVOTextInput.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/ElementPageFixture.h"
#include "tests/support/TextLooks.h"

namespace {

// Tables and text inputs on the scripts' full page: T is a table of the page's width, 400 high.
class TableAndInputPageTest : public ElementPageFixture {
protected:
    void SetUp() override {
        ElementPageFixture::SetUp();
        // T and loads are script globals, so the later eval calls of a test can use them. A load
        // callback can push its arguments to loads for the test to read back.
        eval(R"(var T = make('table');
                davoCall('davoSetElementLayout', T, 0, 0, 390, 400);
                var loads = [];)");
        table = element<DAVOTable>("T");
        ASSERT_TRUE(table);
    }
    // Hides the keyboard even when a test stopped at a failed assertion while it was showing. The
    // table reference is dropped before the base class takes the page down, so the fixture does
    // not keep the element alive.
    void TearDown() override {
        AppDriver::hideKeyboard();
        table.reset();
        ElementPageFixture::TearDown();
    }
    // Looks in section 0. The result is null when the table has no cell for that row or the cell
    // is of another class, so callers assert it first.
    std::shared_ptr<DAVOTableViewCell> cell(std::size_t row) const {
        return std::dynamic_pointer_cast<DAVOTableViewCell>(
            table->tableView()->cellForRowAtIndexPath({0, row}));
    }
    // The bottom inset that keeps the scroll view clear of a keyboard of that height.
    static double overlap(const UIScrollView& scrollView, double keyboardHeight) {
        // A scroll view's bounds origin is its content offset, so converting that point gives the
        // visible top edge even after scrolling. For instance, a bottom edge at 700 on a screen
        // 844 high with a keyboard of 336 gives 700 - 508 = 192. The result is not clamped and is
        // negative for a view that ends above the keyboard.
        double bottom = scrollView.convertPointToView(scrollView.bounds().origin, nullptr).y +
                        scrollView.frame().height();
        return bottom - (UIScreen::mainScreen().bounds().height() - keyboardHeight);
    }
    static void showKeyboard() {
        AppDriver::showKeyboard();
        // Moves the main run loop on, so that work the keyboard started there can run before the
        // insets are read.
        RunLoop::main().advance(1);
    }

    std::shared_ptr<DAVOTable> table;
};

TEST_F(TableAndInputPageTest, AScriptFillsTheRowsOfATableWithItsElements) {
    // The callbacks are in place before davoTableUpdateRows, which triggers the loading. The ids
    // reach the load callback as JSON text in the order the elements were added to the row type:
    // items[0] is the label and items[1] the input that gets its layout.
    eval(R"(
        davoCall('davoTableCreateElementInRowType', T, 'item', 'label');
        davoCall('davoTableCreateElementInRowType', T, 'item', 'input');
        davoCall('davoTableSetSeparatorAttributes', T, 1, 0x000000, 1, 15);
        davoCall('davoTableSetRowCountCallback', T, function () { return 3; });
        davoCall('davoTableSetRowTypeCallback', T, function () { return 'item'; });
        davoCall('davoTableSetRowHeightCallback', T, function () { return 44; });
        davoCall('davoTableSetSectionTitleCallback', T, function () { return 'Rows'; });
        davoCall('davoTableSetLoadRowCallback', T, function (s, r, ids, isNew) {
            loads.push([s, r, ids, isNew]);
            var items = JSON.parse(ids);
            davoCall('davoSetElementLayout', items[1], 100, 2, 200, 40);
        });
        davoCall('davoTableUpdateRows', T);
    )");
    // One load per row, and the flag is true for each because these first rows have no earlier
    // cell to reuse.
    ASSERT_EQ(evalString("loads.length"), "3");
    EXPECT_EQ(evalString("loads.map(function (l) { return l[3]; }).join()"), "true,true,true");
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        auto shown = cell(row);
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->elementIDs().size(), 2u);
        EXPECT_TRUE(DAVOElementManager::instance().elementWithId(shown->elementIDs()[0]));
        auto label = std::dynamic_pointer_cast<DAVOLabel>(
            DAVOElementManager::instance().elementWithId(shown->elementIDs()[0]));
        auto input = std::dynamic_pointer_cast<DAVOTextInput>(
            DAVOElementManager::instance().elementWithId(shown->elementIDs()[1]));
        ASSERT_TRUE(label && input);
        // The script named no kind of input for the row type, and such an input comes out as a
        // number input.
        EXPECT_EQ(input->inputType(), DAVOTextInput::Number);
        // The layout sets the regular app font at 0.37 of the height.
        EXPECT_TRUE(sameFont(input->textField()->font(), UIFontTallyvane::appFontRegularOfSize(0.37 * 40)));
        EXPECT_EQ(evalString("loads[" + std::to_string(row) + "][2]"), shown->elementIDsString());
        // Forces the layout so the frames below are final. The row is the script's 44 plus the
        // separator's 1, so 45 high. The separator starts below the 44 and is inset by 15, which
        // leaves 390 - 15 = 375 of width.
        shown->layoutIfNeeded();
        EXPECT_EQ(shown->frame().height(), 45);
        EXPECT_EQ(shown->separatorView()->frame(), CGRect(15, 44, 375, 1));
    }
    // The header's title in the bold app font at 14.
    auto header = table->tableView()->headerViewForSection(0);
    ASSERT_TRUE(header && !header->subviews().empty());
    auto title = std::dynamic_pointer_cast<UILabel>(header->subviews()[0]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Rows");
    EXPECT_TRUE(sameFont(title->font(), UIFontTallyvane::appFontBoldOfSize(14)));

    auto visible = Value::parseJSON(evalString("davoCall('davoTableGetVisibleCells', T)"));
    ASSERT_TRUE(visible && visible->isArray());
    // Three rows of 45 take 135 of the table's 400 points, so they are all visible.
    ASSERT_EQ(visible->asArray().size(), 3u);
    for (const auto& row : visible->asArray()) {
        EXPECT_TRUE(row.find("rowIndex") && row.find("sectionIndex") && row.find("elementIDs"));
    }
}

TEST_F(TableAndInputPageTest, TheKeyboardMakesRoomInTheNamedScrollViewWithoutScrolling) {
    eval(R"(var S = davoCall('davoCreateElement', C, 'container', 'scroll');
            davoCall('davoSetElementLayout', S, 0, 400, 390, 300);
            I = davoCall('davoCreateElement', C, 'input', 'text');
            davoCall('davoSetElementLayout', I, 0, 500, 200, 40);
            davoCall('davoSetElementToResizeOnKeyboardOpen', I, S);
            davoCall('davoSetElementFocus', I);)");
    auto named = std::dynamic_pointer_cast<UIScrollView>(element<DAVOElement>("S")->view());
    ASSERT_TRUE(named);
    ASSERT_TRUE(element<DAVOTextInput>("I")->textField()->isFirstResponder());
    auto rootScroll = root()->scrollView();
    // Taken before the keyboard shows, to prove that the root's insets stay as they were while the
    // named view makes the room.
    UIEdgeInsets rootInsets = rootScroll->contentInset();
    showKeyboard();
    EXPECT_EQ(named->contentInset().bottom, overlap(*named, UIKeyboardDefaultHeight));
    EXPECT_EQ(named->verticalScrollIndicatorInsets().bottom, overlap(*named, UIKeyboardDefaultHeight));
    EXPECT_FALSE(named->lastScrollRectToVisible().has_value());
    EXPECT_EQ(rootScroll->contentInset(), rootInsets);
    AppDriver::hideKeyboard();
    // This view had no insets of its own, so hiding the keyboard brings it back to zero.
    EXPECT_EQ(named->contentInset(), UIEdgeInsets{});
}

TEST_F(TableAndInputPageTest, TheKeyboardInsetsTheTableAroundARowInputAndScrollsItIntoView) {
    eval(R"(davoCall('davoTableCreateElementInRowType', T, 'item', 'input');
            davoCall('davoTableSetRowCountCallback', T, function () { return 20; });
            davoCall('davoTableSetRowTypeCallback', T, function () { return 'item'; });
            davoCall('davoTableSetRowHeightCallback', T, function () { return 150; });
            davoCall('davoTableSetLoadRowCallback', T, function (s, r, ids) {
                davoCall('davoSetElementLayout', JSON.parse(ids)[0], 10, 5, 200, 140);
            });
            davoCall('davoTableUpdateRows', T);)");
    // With rows of 150, row 2 spans 300 to 450. The table ends at 400, so the row is cut off but
    // still on screen and has a cell.
    auto rowCell = cell(2);
    ASSERT_TRUE(rowCell);
    auto input = std::dynamic_pointer_cast<DAVOTextInput>(
        DAVOElementManager::instance().elementWithId(rowCell->elementIDs()[0]));
    ASSERT_TRUE(input);
    input->setAsFirstResponder();
    ASSERT_TRUE(input->textField()->isFirstResponder());
    auto tableView = table->tableView();
    showKeyboard();
    EXPECT_EQ(tableView->contentInset().bottom, overlap(*tableView, UIKeyboardDefaultHeight));
    auto request = tableView->lastScrollRectToVisible();
    ASSERT_TRUE(request.has_value());
    // Rows 0 and 1 take 300 points and the input lies 5 below the top of row 2, which gives y =
    // 305 in the table's content. Its height of 140 is cut to 100.
    EXPECT_EQ(request->rect, CGRect(10, 305, 200, 100));  // no higher than 100 points
    AppDriver::hideKeyboard();
    EXPECT_EQ(tableView->contentInset(), UIEdgeInsets{});
}

TEST_F(TableAndInputPageTest, WithoutATableOrNamedViewTheRootContainerMakesRoomAndGetsItsPaddingBack) {
    eval(R"(davoCall('davoSetElementPadding', C, 5, 6, 7, 8);
            var I = davoCall('davoCreateElement', C, 'input', 'number');
            davoCall('davoSetElementLayout', I, 0, 600, 200, 40);
            davoCall('davoSetElementFocus', I);)");
    auto rootScroll = root()->scrollView();
    // The padding is held as the scroll view's content inset, so the value from before the
    // keyboard is what must return afterwards, not zero.
    UIEdgeInsets padding = root()->padding();
    showKeyboard();
    // The bottom inset is the overlap alone, with the padding not added on top.
    EXPECT_EQ(rootScroll->contentInset().bottom, overlap(*rootScroll, UIKeyboardDefaultHeight));
    ASSERT_TRUE(rootScroll->lastScrollRectToVisible().has_value());
    // At 40 points the input is under the 100-point limit seen with the table row, so its full
    // size is requested.
    EXPECT_EQ(rootScroll->lastScrollRectToVisible()->rect.size, (CGSize{200, 40}));
    // The phone's number keyboard has its extra keys.
    EXPECT_TRUE(element<DAVOTextInput>("I")->negativeButton());
    AppDriver::hideKeyboard();
    EXPECT_EQ(rootScroll->contentInset(), padding);
}

}  // namespace
