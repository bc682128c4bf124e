/*
 * Exercises the generic form rows at three levels: models reading their keys, single cells loaded
 * from nibs, and a multi-line cell inside a real table. The growth test is the one where the parts
 * meet: typed text changes the cell's height, the table has to measure the row again and scroll,
 * and the table's delegate records each scroll. Script callbacks need the runtime that the fixture
 * loads before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/GenericLabelListItem.h"
#include "app/lists/GenericMultilineInputFieldListItem.h"
#include "app/lists/GenericMultilineInputFieldViewCell.h"
#include "app/lists/GenericPickerListItem.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/lists/GenericSelectorListItem.h"
#include "app/lists/GenericSingleTextFieldListItem.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Null stands for an empty nib as well as for a first object of the wrong class; callers assert on
// it before use.
template <class Cell>
std::shared_ptr<Cell> loadCell(const std::string& nib) {
    auto objects = UINib::loadNibNamed(nib, nullptr);
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<Cell>(objects.front());
}

// Wraps the keys under test in "data" and fills in the outer keys, so that a test names just what
// it is about. The type "t" is what the models hand back from type().
Value row(Value::Dictionary data) {
    return Value(Value::Dictionary{{"type", "t"},
                                   {"controllerID", "c"},
                                   {"isSelectable", false},
                                   {"isDeletable", false},
                                   {"isReadonly", false},
                                   {"data", Value(std::move(data))}});
}

// A multi-line row over nine 100-point rows; it records every scroll and whether view
// animations were on at that moment.
class GrowthTable : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return 1; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return 10; }
    // Both identifiers must be registered with the table before it loads, since cells are obtained
    // here by dequeuing alone.
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        return table.dequeueReusableCellWithIdentifier(indexPath.row == 0 ? "multi" : "filler", indexPath);
    }
    // Row 0 is sized by its content, which is what the growth test measures. The nine fixed rows
    // add 900 points, so a 300-point table has room to scroll.
    double tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override {
        return indexPath.row == 0 ? UITableViewAutomaticDimension : 100;
    }
    void scrollViewDidScroll(UIScrollView&) override {
        animationsOnAtScroll.push_back(UIView::areAnimationsEnabled());
    }

    std::vector<bool> animationsOnAtScroll;
};
}  // namespace

class GenericRowCellsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        // Nibs are registered by name, so the plain filler cell gets a nib made in code. The name
        // is taken out again in TearDown.
        UINib::registerNib("GrowthFillerCell", [](const std::shared_ptr<NSObject>&) -> UINib::Objects {
            auto cell = std::make_shared<UITableViewCell>();
            cell->setFrame(CGRect(0, 0, 390, 100));
            return {cell};
        });
    }
    // Undoes SetUp in reverse: the nib name goes first, then the base fixture.
    void TearDown() override {
        UINib::unregisterNib("GrowthFillerCell");
        ScriptFixture::TearDown();
    }
};

TEST_F(GenericRowCellsTest, ModelsReadOptionalKeysAsNoneAndRequiredOnesAsEmpty) {
    GenericMultilineInputFieldListItem sparse(row({{"hasViolation", true}, {"isRequired", true}}));
    EXPECT_EQ(sparse.title(), std::nullopt);
    EXPECT_EQ(sparse.text(), std::nullopt);
    EXPECT_EQ(sparse.placeholder(), std::nullopt);
    EXPECT_EQ(sparse.violationMessage(), std::nullopt);
    EXPECT_TRUE(sparse.onFocusChangedCallback().isNull());
    EXPECT_TRUE(sparse.onTextChangedCallback().isNull());
    EXPECT_TRUE(sparse.hasViolation());
    EXPECT_TRUE(sparse.isRequired());
    EXPECT_EQ(sparse.type(), "t");

    // A value of the wrong type counts as missing: the number 5 gives no title, and the text "yes"
    // is not turned into true.
    GenericMultilineInputFieldListItem mistyped(row({{"title", 5}, {"text", "x"}, {"isRequired", "yes"}}));
    EXPECT_EQ(mistyped.title(), std::nullopt);
    EXPECT_EQ(mistyped.text(), "x");
    EXPECT_FALSE(mistyped.isRequired());
    EXPECT_FALSE(mistyped.hasViolation());

    GenericPickerListItem picker(row({{"title", "Unit"},
                                      {"options", Value(Value::Array{"mi", 3, "km"})},
                                      {"currentIndex", 2},
                                      {"onItemChanged", "f"}}));
    // The option that is no text keeps its place as an empty string. Dropping it would move "km"
    // to index 1 and leave currentIndex 2 past the end.
    EXPECT_EQ(picker.options(), (std::vector<std::string>{"mi", "", "km"}));
    EXPECT_EQ(picker.currentIndex(), 2);
    // A callback must be a function; the text "f" reads as null.
    EXPECT_TRUE(picker.onItemChanged().isNull());
    GenericPickerListItem empty(row({}));
    EXPECT_TRUE(empty.options().empty());
    // The picker's title is a required key, so it falls back to empty text, while the selector's
    // title below is optional and reads as none.
    EXPECT_EQ(empty.title(), "");

    GenericSelectorListItem selector(row({{"text", "Food"}, {"bonusMessage", 2}, {"hasViolation", true}}));
    EXPECT_EQ(selector.title(), std::nullopt);
    EXPECT_EQ(selector.text(), "Food");
    EXPECT_EQ(selector.bonusMessage(), std::nullopt);
    EXPECT_TRUE(selector.hasViolation());

    GenericLabelListItem label(row({{"title", "Rate"}}));
    EXPECT_EQ(label.title(), "Rate");
    EXPECT_EQ(label.text(), "");
    GenericSingleTextFieldListItem line(row({{"title", "Card"}, {"shouldShowSeparator", true}}));
    EXPECT_TRUE(line.shouldShowSeparator());
    EXPECT_TRUE(line.titleTapCallback().isNull());
    EXPECT_FALSE(line.shouldFadeInOnFirstLoad());
}

TEST_F(GenericRowCellsTest, PickerIndexOutsideItsOptionsShowsAnEmptyLabel) {
    auto picker = loadCell<GenericPickerViewCell>("GenericPickerViewCell");
    ASSERT_NE(picker, nullptr);
    for (const auto& [options, index, shown] :
         std::vector<std::tuple<std::vector<std::string>, std::int64_t, std::string>>{
             {{"A", "B", "C"}, 1, "B"}, {{"A", "B", "C"}, 5, ""}, {{"A"}, -1, ""}, {{}, 0, ""}}) {
        // One cell serves the four cases in turn, so the "B" of the first must be cleared by the
        // second. Index 5 lies past the end, -1 before the start, and 0 has nothing to point at in
        // an empty list.
        picker->setOptions(options);
        picker->setCurrentIndex(index);
        EXPECT_EQ(picker->contentLabel()->text(), shown) << index;
    }
}

TEST_F(GenericRowCellsTest, AFreshSingleLineCellIsTheLastSegmentOfACard) {
    auto cell = loadCell<GenericSingleTextFieldViewCell>("GenericSingleTextFieldViewCell");
    ASSERT_NE(cell, nullptr);
    // No styling call is made here, so the look must be in place once the nib is loaded: rounded
    // below, square above, with 15 points of space underneath.
    EXPECT_EQ(cell->mainView()->roundCorners(), UIRectCornerBottomLeft | UIRectCornerBottomRight);
    EXPECT_EQ(cell->mainView()->cornerRadius(), 6);
    EXPECT_EQ(cell->bottomMarginConstraint()->constant(), 15);
    EXPECT_EQ(cell->label()->font()->fontName(), UIFontTallyvane::appFontRegularOfSize(14)->fontName());
    EXPECT_EQ(cell->label()->font()->pointSize(), 14);
    EXPECT_EQ(cell->label()->textColor(), UIColorTallyvane::textSupporting());
    ASSERT_NE(cell->labelLeftMarginConstraint(), nullptr);
    ASSERT_NE(cell->separatorLineView(), nullptr);
}

TEST_F(GenericRowCellsTest, AMultilineRowGrowsItsTableOnlyWhenItsTextNeedsAnotherHeight) {
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 390, 300));
    table->setRowHeight(UITableViewAutomaticDimension);
    auto source = std::make_shared<GrowthTable>();
    table->setDataSource(source);
    table->setDelegate(source);
    table->registerNib(UINib::nibWithNibName("GenericMultilineInputFieldViewCell"), "multi");
    table->registerNib(UINib::nibWithNibName("GrowthFillerCell"), "filler");
    // Makes the cells, so that row 0 can be fetched and changed before the measured layout.
    table->reloadData();
    auto cell = std::dynamic_pointer_cast<GenericMultilineInputFieldViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 0}));
    ASSERT_NE(cell, nullptr);
    cell->setReadonly(false);  // 18-point text without insets: 36 characters a line of 22 points
    // Lays the row out again in its editable state. The heights read next are the baseline, with
    // the empty text one line high.
    table->reloadData();
    table->layoutIfNeeded();
    auto text = cell->textView();
    ASSERT_EQ(text->frame().height(), 22);
    double rowHeight = table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height();

    // Twelve characters fit the 36 of the first line, so the height stays the same and the table
    // must not scroll at all.
    text->insertText("a short line");
    EXPECT_TRUE(source->animationsOnAtScroll.empty());
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), rowHeight);

    // The text is now 12 + 44 = 56 characters, which takes two lines: the row grows by exactly one
    // line of 22 points.
    text->insertText(" that goes on past the end of the first line");
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), rowHeight + 22);
    // One scroll took place, with view animations off while it ran. The next check makes sure they
    // were switched on again, as the setting is shared by all views.
    EXPECT_EQ(source->animationsOnAtScroll, std::vector<bool>{false});
    EXPECT_TRUE(UIView::areAnimationsEnabled());
    // The table ends at its bottom: the content height less the 300 points that are visible.
    EXPECT_EQ(table->contentOffset().y, table->contentSize().height - 300);
    EXPECT_EQ(table->contentOffset().x, 0);
}

TEST_F(GenericRowCellsTest, AMultilineCellOutsideATableStillReportsItsText) {
    auto cell = loadCell<GenericMultilineInputFieldViewCell>("GenericMultilineInputFieldViewCell");
    ASSERT_NE(cell, nullptr);
    eval("var texts = [];");
    // The parentheses make the script an expression whose value is the function; without them a
    // nameless function would be a syntax error.
    cell->setOnTextChangedCallback(eval("(function (text) { texts.push(text); })"));
    cell->textView()->insertText("hi");
    // A hundred characters need more than one line, so the cell wants to grow with no table around
    // it. The callback must still run, giving two reports.
    cell->textView()->insertText(std::string(100, 'x'));
    EXPECT_EQ(evalString("texts.length + ':' + texts[0]"), "2:hi");
}
