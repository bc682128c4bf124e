/*
 * Checks a script-driven table from both ends: commands go in through the script bridge, and the
 * results are read from the platform's table view, the cells, the log and the recorded calls. The
 * scripts hand the table functions for its counts, heights, row types and loading, and a reload
 * makes the table ask them again, so a test sets its functions first and reloads after. The view
 * and the cells then show what the answers became. Rows scrolled out of sight have no cell, which
 * is why some tests depend on exact row heights within the 400 points.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOLabel.h"
#include "app/elements/DAVOTable.h"
#include "app/elements/DAVOTableViewCell.h"
#include "app/elements/DAVOTextInput.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "tests/elements/ElementKindsFixture.h"
#include "tests/support/TextLooks.h"

namespace {

// A table "t" of 320×400 points at the top of the root container, driven by script functions.
class TableElementTest : public ElementKindsFixture {
protected:
    // Leaves two globals for the scripts of the tests: t, the table's ID, and table(), which puts
    // the command's full name and t in front of its other arguments. So table('ShowRow', 0, 10,
    // false) becomes davoCall('davoTableShowRow', t, 0, 10, false). Commands that need another
    // element, or too few arguments, have to use davoCall directly.
    void SetUp() override {
        ElementKindsFixture::SetUp();
        table = make<DAVOTable>("table");
        ASSERT_TRUE(table);
        eval("var t = " + std::to_string(table->elementID()) + R"(;
            davoCall('davoSetElementLayout', t, 0, 0, 320, 400);
            var table = function (command) {
                return davoCall.apply(null, ['davoTable' + command, t].concat(Array.prototype.slice.call(arguments, 1)));
            };
        )");
        tableView = table->tableView();
        ASSERT_TRUE(tableView);
    }
    // The test's own references go before the base fixture takes down what the elements live in,
    // so neither the table nor its view is kept alive past that by this class.
    void TearDown() override {
        tableView.reset();
        table.reset();
        ElementKindsFixture::TearDown();
    }
    void reload() { eval("table('UpdateRows')"); }
    // Null when the row has no cell at the moment, as for a row outside the visible part, or when
    // its cell is of another class. Callers check the result before they use it.
    std::shared_ptr<DAVOTableViewCell> cell(std::size_t section, std::size_t row) const {
        return std::dynamic_pointer_cast<DAVOTableViewCell>(tableView->cellForRowAtIndexPath({section, row}));
    }
    // Adds up what the table view reports for its sections, so a table without sections counts 0
    // rows whatever the row function would answer.
    std::size_t rowCount() const {
        std::size_t rows = 0;
        for (std::size_t s = 0; s < tableView->numberOfSections(); ++s)
            rows += tableView->numberOfRowsInSection(s);
        return rows;
    }

    std::shared_ptr<DAVOTable> table;
    std::shared_ptr<UITableView> tableView;
};

// Pins the state before a script has set a function: the table counts as one section, so a script
// without sections needs to give only a row count.
TEST_F(TableElementTest, WithoutFunctionsATableShowsOneEmptySectionAndNoHeader) {
    EXPECT_EQ(tableView->separatorStyle(), UITableViewCellSeparatorStyle::None);
    EXPECT_FALSE(tableView->scrollsToTop());
    EXPECT_TRUE(sameColor(tableView->backgroundColor(), UIColor::clearColor()));
    reload();
    EXPECT_EQ(tableView->numberOfSections(), 1u);
    EXPECT_EQ(rowCount(), 0u);
    EXPECT_EQ(tableView->headerViewForSection(0), nullptr);
    EXPECT_EQ(show("table('GetVisibleCells')"), "[]");
}

TEST_F(TableElementTest, CountsAreReadByTheScriptsOwnConversions) {
    struct Case {
        const char* sectionCount;  // script text of the answer; nullptr: no function
        const char* rowCount;
        std::size_t sections;
        std::size_t rows;
    };
    const Case cases[] = {
        {nullptr, "3", 1, 3},  {nullptr, "'3'", 1, 3}, {nullptr, "'many'", 1, 0},
        {nullptr, "-4", 1, 0}, {nullptr, "2.9", 1, 2}, {"2", "s === 0 ? 0 : 3", 2, 3},
        {"'2'", "1", 2, 2},    {"-1", "1", 0, 0},      {"NaN", "1", 0, 0},
        {"1.7", "1", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sectionCount ? c.sectionCount : "none") + " / " + c.rowCount);
        // Null takes the section function away and brings back the single default section, unlike
        // the undefined tried after the loop. Both functions are set anew in each round, so no
        // case inherits an answer from the one before.
        eval(std::string("table('SetSectionCountCallback', ") +
             (c.sectionCount ? std::string("function () { return ") + c.sectionCount + "; }" : "null") + ")");
        eval(std::string("table('SetRowCountCallback', function (s) { return ") + c.rowCount + "; })");
        reload();
        EXPECT_EQ(tableView->numberOfSections(), c.sections);
        EXPECT_EQ(rowCount(), c.rows);
    }
    // An undefined function value is a function that answers nothing: no sections.
    eval("table('SetSectionCountCallback', undefined); table('UpdateRows')");
    EXPECT_EQ(tableView->numberOfSections(), 0u);
    // Two sections of 0 and 3 rows: all three rows are in section 1.
    eval(R"(table('SetSectionCountCallback', function () { return 2; });
            table('SetRowCountCallback', function (s) { return s === 0 ? 0 : 3; });
            table('UpdateRows');)");
    EXPECT_EQ(tableView->numberOfRowsInSection(0), 0u);
    EXPECT_EQ(tableView->numberOfRowsInSection(1), 3u);
}

// Follows one row type from its template to its cells: the elements are declared once per type,
// made for each new cell, and handed to the load function again when a cell is reused for another
// row.
TEST_F(TableElementTest, RowsAreMadeFromTheirRowTypesTemplateAndReusedPerType) {
    // The answer is the element's index within its row type, so 'other' starts at 0 again. The
    // unknown kind still takes index 2: templates are not checked here, and the failure shows only
    // when a cell is made.
    EXPECT_EQ(show("table('CreateElementInRowType', 'item', 'label')"), "0");
    EXPECT_EQ(show("table('CreateElementInRowType', 'item', 'input')"), "1");
    EXPECT_EQ(show("table('CreateElementInRowType', 'other', 'label')"), "0");
    EXPECT_EQ(show("table('CreateElementInRowType', 'item', 'nonsense')"), "2");
    // The load function notes each call in loads, so the length counts the rows loaded and the
    // last item tells a new cell from a reused one. The functions are all set before the one
    // reload; an earlier reload would add calls of its own to the count.
    eval(R"(var loads = [];
            table('SetSeparatorAttributes', 1, 0x000000, 1, 15);
            table('SetRowCountCallback', function () { return 30; });
            table('SetRowTypeCallback', function () { return 'item'; });
            table('SetRowHeightCallback', function () { return 44; });
            table('SetLoadRowCallback', function (s, r, ids, isNew) { loads.push([s, r, ids, isNew]); });
            table('UpdateRows');)");
    // 400 points show rows 0 to 8 (45 points each).
    ASSERT_EQ(std::stoi(evalString("loads.length")), 9);
    auto first = cell(0, 0);
    ASSERT_TRUE(first);
    // Three places for three template entries, the impossible one included, so a script can go on
    // finding its elements by the indexes it got when it declared them.
    ASSERT_EQ(first->elementIDs().size(), 3u);
    auto label = element<DAVOLabel>(first->elementIDs()[0]);
    auto input = element<DAVOTextInput>(first->elementIDs()[1]);
    ASSERT_TRUE(label && input);
    EXPECT_EQ(first->elementIDs()[2], 0u);  // the registry cannot make it: its place stays
    // The template asked for a plain 'input' with no subtype, and in a row that gives a number
    // input.
    EXPECT_EQ(input->inputType(), DAVOTextInput::Number);
    EXPECT_EQ(input->rootContainer(), root);
    EXPECT_EQ(label->view()->tag(), static_cast<long>(label->elementID()));
    EXPECT_EQ(first->reuseIdentifier(), "DAVOReusableCell_item");
    // The load function gets the IDs as JSON text, not as an array, hence the escaped quotes: for
    // IDs 12 and 13 the call reads [0,0,"[12,13,0]",true]. The 0 stands in the place of the
    // element that could not be made.
    EXPECT_EQ(evalString("JSON.stringify(loads[0])"), "[0,0,\"[" + std::to_string(label->elementID()) + "," +
                                                          std::to_string(input->elementID()) + ",0]\",true]");

    // Rows are 45 points high, the separator being the last point of each.
    EXPECT_EQ(tableView->rectForRowAtIndexPath({0, 1}), CGRect(0, 45, 320, 45));
    // The cell is laid out before the separator's frame is read. The inset of 15 comes off the
    // width, 320 - 15 = 305, and the line sits at y = 44, right under the 44 points that the
    // height function answered.
    first->layoutIfNeeded();
    EXPECT_EQ(first->separatorView()->frame(), CGRect(15, 44, 305, 1));
    // The last subview is drawn in front, so the row's own elements cannot cover the separator.
    EXPECT_EQ(first->contentView()->subviews().back(), first->separatorView());
    EXPECT_TRUE(sameColor(first->separatorViewColor(), UIColor::colorWithRed(0, 0, 0, 1)));

    // Scrolling on reuses cells of rows gone out of sight, with their identifiers.
    eval("loads = []");
    // Puts row 20 at the very top, at 900 points. The 30 rows are 1350 high, so 900 is still below
    // the largest offset of 950, and rows 20 to 28 show: nine again, as many as the cells already
    // made.
    tableView->setContentOffset({0, 45 * 20});
    ASSERT_GT(std::stoi(evalString("loads.length")), 0);
    EXPECT_EQ(evalString("loads.every(function (l) { return l[3] === false; })"), "true");
    auto reused = cell(0, 20);
    ASSERT_TRUE(reused);
    // The IDs passed for row 20 have to be those of the cell now showing it; a script that filled
    // in other IDs would write into the wrong row.
    EXPECT_EQ(evalString("loads.filter(function (l) { return l[1] === 20; })[0][2]"),
              reused->elementIDsString());

    // Visible rows name their section, row and elements.
    auto visible = Value::parseJSON(evalString("table('GetVisibleCells')"));
    // The command answers with JSON text, so it is parsed before use; a script would have to do
    // the same.
    ASSERT_TRUE(visible && visible->isArray());
    ASSERT_FALSE(visible->asArray().empty());
    const Value& top = visible->asArray().front();
    // Row 20 comes first because it is the topmost visible one. Here elementIDs is a real array
    // inside the JSON, where the load function got text, so the cell's string is parsed before the
    // two are compared.
    EXPECT_EQ(top.toJSON(),
              Value(Value::Dictionary{{"rowIndex", 20},
                                      {"sectionIndex", 0},
                                      {"elementIDs", Value::parseJSON(reused->elementIDsString()).value()}})
                  .toJSON());
}

TEST_F(TableElementTest, TitlesHeightsAndTheirFailures) {
    // The title function reads the variable at each call, so the later part of the test only
    // changes title and reloads. The null it starts with means no header at all, which differs
    // from an empty title.
    eval(R"(var title = null;
            table('SetRowCountCallback', function () { return 2; });
            table('SetSectionTitleCallback', function () { return title; });
            table('UpdateRows');)");
    // No height function: every row asked is 0 high and logged.
    EXPECT_GE(countLogged("rowHeightCallback is null. Returning rowHeight=0."), 2);
    EXPECT_EQ(tableView->rectForRowAtIndexPath({0, 1}).height(), 0);
    EXPECT_EQ(tableView->headerViewForSection(0), nullptr);
    EXPECT_EQ(tableView->rectForHeaderInSection(0).height(), 0);

    // An empty title is a 25-point grey header with a label.
    eval(
        "title = ''; table('SetRowHeightCallback', function (s, r) { return r === 0 ? -5 : 1 / 0; }); "
        "table('UpdateRows')");
    EXPECT_EQ(tableView->rectForHeaderInSection(0).height(), 25);
    auto header = tableView->headerViewForSection(0);
    ASSERT_TRUE(header);
    // Made 30 points high, shown in the header's 25.
    EXPECT_EQ(header->bounds().size, (CGSize{320, 25}));
    // The three parts are 247/255 in single precision, written out as a double.
    EXPECT_TRUE(
        sameColor(header->backgroundColor(),
                  UIColor::colorWithRed(0.9686274528503418, 0.9686274528503418, 0.9686274528503418, 1)));
    ASSERT_EQ(header->subviews().size(), 1u);
    auto label = std::dynamic_pointer_cast<UILabel>(header->subviews()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frame(), CGRect(10, 1, 300, 20));
    EXPECT_EQ(label->text(), "");
    // Negative and infinite heights read as 0.
    EXPECT_EQ(tableView->rectForRowAtIndexPath({0, 0}).height(), 0);
    EXPECT_EQ(tableView->rectForRowAtIndexPath({0, 1}).height(), 0);
}

TEST_F(TableElementTest, TapsCallTheTapFunctionAndNeverSelect) {
    // Gives each row one role: row 0 is plain, row 1 can be tapped and row 2 can be deleted. That
    // way a call with the wrong row number shows which function was asked wrongly.
    eval(R"(table('CreateElementInRowType', 'row', 'input');
            table('SetRowCountCallback', function () { return 3; });
            table('SetRowTypeCallback', function () { return 'row'; });
            table('SetRowHeightCallback', function () { return 50; });
            table('SetRowIsSelectableCallback', function (s, r) { return r === 1; });
            table('SetRowTapCallback', record('tap'));
            table('SetRowIsDeletableCallback', function (s, r) { return r === 2; });
            table('SetRowDeleteCallback', record('delete'));
            table('UpdateRows');)");
    auto selectable = cell(0, 1);
    auto plain = cell(0, 0);
    ASSERT_TRUE(selectable && plain);
    auto selectableInput = element<DAVOTextInput>(selectable->elementIDs()[0]);
    auto plainInput = element<DAVOTextInput>(plain->elementIDs()[0]);
    // In a selectable row the elements take no touches, so a touch on them falls through to the
    // cell. In the plain row the input stays usable.
    EXPECT_FALSE(selectableInput->view()->isUserInteractionEnabled());
    EXPECT_TRUE(plainInput->view()->isUserInteractionEnabled());

    // Tapping the selectable row's input reaches the row, not the input.
    ASSERT_TRUE(AppDriver::tapView(selectableInput->view()));
    EXPECT_EQ(calls(), "tap(0,1)");
    // The tap has been reported, yet no selection stays behind, neither in the table nor in the
    // cell, and the input under the finger has not taken the focus.
    EXPECT_FALSE(tableView->indexPathForSelectedRow().has_value());
    EXPECT_FALSE(selectable->isSelected());
    EXPECT_FALSE(selectableInput->textField()->isFirstResponder());

    // Only the deletable row swipes open, with "Delete"; confirming calls the function only.
    EXPECT_FALSE(tableView->swipeRowAtIndexPath({0, 0}).has_value());
    EXPECT_EQ(tableView->swipeRowAtIndexPath({0, 2}), std::optional<std::string>("Delete"));
    EXPECT_TRUE(tableView->tapDeleteConfirmationButton());
    // The record goes on growing through the test, so the earlier tap is still in front of the
    // delete.
    EXPECT_EQ(calls(), "tap(0,1) delete(0,2)");
    // Confirming leaves the row where it is. The script has to change its own data and then send
    // DeleteRow, as the count it answers must agree with the change.
    EXPECT_EQ(tableView->numberOfRowsInSection(0), 3u);
}

// The counts in the log lines include the command's own name: davoTableInsertRow with t alone is 2
// provided, and the 4 required are the name, the table, the section and the row. An answer of true
// does not mean that something was done, as the two ShowRow cases show.
TEST_F(TableElementTest, CommandsCheckTheirItemsAndAnswerWithoutATable) {
    struct Case {
        const char* script;
        const char* answer;
        const char* line;  // nullptr: none expected
    };
    const Case cases[] = {
        {"davoCall('davoTableInsertRow', t)", "false",
         "[davoTableInsertRow] Not enough arguments (4 required, 2 provided)"},
        {"davoCall('davoTableSetSeparatorAttributes', t, 1, 0, 1)", "false",
         "[davoTableSetSeparatorAttributes] Not enough arguments (6 required, 5 provided)"},
        {"davoCall('davoTableGetScrollOffset')", "undefined",
         "[davoTableGetScrollOffset] Not enough arguments (2 required, 1 provided)"},
        {"davoCall('davoTableUpdateRows', String(t))", "true", "[davoTableUpdateRows] Provided element ID '"},
        {"davoCall('davoTableGetVisibleCells', 9999)", "null", nullptr},
        {"davoCall('davoTableCreateElementInRowType', root, 'a', 'label')", "0", nullptr},
        {"davoCall('davoTableGetScrollOffset', root)", "0", nullptr},
        {"davoCall('davoTableSetRowCountCallback', root, function () {})", "true", nullptr},
        {"davoCall('davoTableShowRow', t, 0, -1, false)", "true",
         "Attempting to show a table row that does not exist."},
        {"davoCall('davoTableShowRow', t, 0, 2, false)", "true",
         "Attempting to show a table row that does not exist."},
    };
    // Two rows make -1 and 2 the nearest rows that do not exist. The table has no height function,
    // which logs lines of its own on a reload, so this runs before the first mark.
    eval("table('SetRowCountCallback', function () { return 2; }); table('UpdateRows')");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A new mark for each case, so that the lines of one case are not counted for the next.
        markLog();
        EXPECT_EQ(show(c.script), c.answer);
        auto lines = newLogLines();
        if (c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(TableElementTest, UpdatesReloadAsAskedAndMismatchedChangesReloadEverything) {
    eval(R"(var rows = 3, asked = 0;
            table('SetRowCountCallback', function () { asked++; return rows; });
            table('SetRowHeightCallback', function () { return 40; });
            table('UpdateRows');)");
    ASSERT_EQ(tableView->numberOfRowsInSection(0), 3u);

    // The flag counts only as the one item after the table.
    eval("rows = 4; table('UpdateRows', true, 'extra')");
    EXPECT_EQ(tableView->numberOfRowsInSection(0), 4u);
    eval("rows = 5; table('UpdateRows', true)");
    EXPECT_EQ(tableView->numberOfRowsInSection(0), 5u);

    // A section of -1 reloads section 0.
    eval("asked = 0; table('UpdateRow', -1, 0, true)");
    EXPECT_GT(std::stoi(evalString("asked")), 0);

    // Consistent single-row changes go through.
    eval("rows = 6; table('InsertRow', 0, 5)");
    eval("rows = 5; table('DeleteRow', 0, 0)");
    EXPECT_EQ(tableView->numberOfRowsInSection(0), 5u);

    // A count that disagrees with the change: one line, a full reload, and the platform never
    // sees an inconsistent batch.
    markLog();
    // One insert into 5 rows should give 6, but the function answers 8. UIKit raises an exception
    // for a batch whose counts disagree, so the table compares them itself beforehand and reloads
    // instead.
    eval("rows = 8; table('InsertRow', 0, 1)");
    EXPECT_EQ(newLogLines().size(), 1u);
    EXPECT_EQ(tableView->numberOfRowsInSection(0), 8u);
    // Each of these names a place the table does not have: row -3, section 4 where there is one
    // section, and row 99 of 8.
    eval("table('DeleteRow', 0, -3); table('InsertRow', 4, 0); table('UpdateRow', 0, 99)");
    eval("table('SetSectionCountCallback', function () { return 2; }); table('UpdateRows', true)");
    EXPECT_EQ(tableView->numberOfSections(), 2u);
    EXPECT_EQ(newLogLines().size(), 5u);
    EXPECT_TRUE(tableView->inconsistencies().empty());
}

TEST_F(TableElementTest, ScrollOffsetsAreNeverNegative) {
    eval(R"(table('SetRowCountCallback', function () { return 50; });
            table('SetRowHeightCallback', function () { return 40; });
            table('UpdateRows');)");
    // The offset is cut to whole points, so 300.9 becomes 300 and is not rounded up to 301. The 50
    // rows are 2000 high in a view of 400, so the positive offsets used here lie within the
    // content.
    eval("table('SetScrollOffset', 300.9)");
    EXPECT_EQ(tableView->contentOffset().y, 300);
    EXPECT_EQ(show("table('GetScrollOffset')"), "300");
    eval("table('SetScrollOffset', -20)");
    EXPECT_EQ(tableView->contentOffset().y, 0);
    // Pulled down beyond the top reads as 0.
    tableView->setContentOffset({0, -30});
    EXPECT_EQ(show("table('GetScrollOffset')"), "0");
    eval("table('ShowRow', 0, 10, false)");
    // Row 10 starts at 10 × 40 = 400. No separator is set, so a row is exactly as high as its
    // function says.
    EXPECT_EQ(tableView->contentOffset().y, 400);
    eval("table('SetScrollsToTop', true)");
    EXPECT_TRUE(tableView->scrollsToTop());
}

TEST_F(TableElementTest, NextFromARowInputMovesAmongVisibleRowsOnly) {
    eval(R"(table('CreateElementInRowType', 'row', 'input');
            table('SetRowCountCallback', function () { return 40; });
            table('SetRowTypeCallback', function () { return 'row'; });
            table('SetRowHeightCallback', function () { return 100; });
            table('UpdateRows');)");
    // Rows 0 to 3 show; the last visible row's input has no next.
    auto inputOf = [&](std::size_t row) {
        // Gives null for a row without a cell, so the caller's assertion stops the test before a
        // missing input is used.
        auto shown = cell(0, row);
        return shown ? element<DAVOTextInput>(shown->elementIDs()[0]) : nullptr;
    };
    auto first = inputOf(0);
    auto second = inputOf(1);
    auto lastShown = inputOf(3);
    ASSERT_TRUE(first && second && lastShown);
    ASSERT_FALSE(cell(0, 4));
    first->setAsFirstResponder();
    EXPECT_EQ(first->textField()->returnKeyType(), UIReturnKeyType::Next);
    ASSERT_TRUE(AppDriver::pressReturn());
    EXPECT_TRUE(second->textField()->isFirstResponder());
    // Rows 4 to 39 exist but have no cells and so no inputs to move to. The return key therefore
    // offers Done on row 3, although more rows follow in the data.
    lastShown->setAsFirstResponder();
    EXPECT_EQ(lastShown->textField()->returnKeyType(), UIReturnKeyType::Done);
}

}  // namespace
