/*
 * Checks the table that turns expense row dictionaries into list items, estimated heights and
 * filled cells. A row goes through makeListItem, the item's type picks the cell to dequeue, and
 * configure writes the item into that cell. Cells must be registered with the table view before
 * this, which the fixture does for the base kinds. The tests cover exact matching of type names,
 * the log lines for rows that cannot be used, the values a refill must overwrite or keep, and the
 * ways in which variants and a subclass build on the base table.
 */
#include <gtest/gtest.h>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/lists/BaseListItem.h"
#include "app/lists/GenericAmountInputFieldViewCell.h"
#include "app/lists/GenericAmountInputReceiptButtonViewCell.h"
#include "app/lists/GenericLabelListItem.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericMultilineInputFieldViewCell.h"
#include "app/lists/GenericSelectorViewCell.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/GenericTwoButtonFooterViewCell.h"
#include "app/lists/InertListItem.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"
#include "tests/support/RowModel.h"
#include "tests/support/ScriptFixture.h"

namespace {
// A row kind of the test's own, added by the table's extension rules.
class ExtraRowListItem : public GenericLabelListItem {
public:
    using GenericLabelListItem::GenericLabelListItem;
};

// Adds one row kind by overriding the four steps a row passes through: registration, item, height
// and fill. Each override answers for its own type and hands the rest to the base, so the base
// kinds keep working. The four have to agree on the type string; a kind left out of makeListItem,
// for example, would come back from the base as an inert item.
class ExtendedListViewControllerDelegate : public ExpenseListViewControllerDelegate {
public:
    // Serves both as the row's type and as the reuse identifier of its cell, since cells are
    // dequeued by the item's type.
    static inline const std::string extra = "test.extra";

    // The base call keeps the standard cells available. The new kind then registers the ordinary
    // label nib under a second identifier, so it needs no nib of its own.
    void registerCells(const std::shared_ptr<UITableView>& tableView) override {
        ExpenseListViewControllerDelegate::registerCells(tableView);
        tableView->registerNib(UINib::nibWithNibName("GenericLabelViewCell"), extra);
    }
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override {
        // The key may be missing or hold something other than a string, so both are checked before
        // the value is read as one. Such rows go on to the base, which makes them inert and logs
        // them.
        const Value* type = model.find("type");
        if (type && type->isString() && type->asString() == extra)
            return std::make_shared<ExtraRowListItem>(model);
        return ExpenseListViewControllerDelegate::makeListItem(model);
    }
    int estimatedRowHeight(const std::string& type) override {
        // The own type has to be answered before the base is asked, because the base returns 0 and
        // logs a line for a type it does not know.
        return type == extra ? 7 : ExpenseListViewControllerDelegate::estimatedRowHeight(type);
    }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override {
        if (item->type() != extra) return ExpenseListViewControllerDelegate::configure(cell, item, isNewCell);
        // The cast is unchecked. It holds because registerCells ties this type to the label nib,
        // so a change of nib there needs a change here too.
        std::static_pointer_cast<GenericLabelViewCell>(cell)->titleLabel()->setText("extra");
    }
};
}  // namespace

class ExpenseRowTableTest : public ScriptFixture {
protected:
    // The delegate already exists by now through its member initializer; the table is made anew
    // for each test. Without the registration, dequeuing by type would find no cell and fill would
    // return null.
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        table = std::make_shared<UITableView>();
        delegate->registerCells(table);
    }

    // The cell the table makes for the row, filled by the row table.
    template <class Cell = UITableViewCell>
    std::shared_ptr<Cell> fill(const Value& model, ExpenseListViewControllerDelegate& rows) {
        // Follows a row's whole path: item, cell, fill. Null comes back in two cases: no cell is
        // registered for the item's type, and then configure is not called, or the filled cell is
        // not of the class asked for. Callers assert on the result before they use it.
        auto item = rows.makeListItem(model);
        auto cell = table->dequeueReusableCellWithIdentifier(item->type(), NSIndexPath{});
        if (!cell) return nullptr;
        rows.configure(cell, item, true);
        return std::dynamic_pointer_cast<Cell>(cell);
    }
    // Fills through the fixture's own delegate. The overload above takes another row table
    // instead, but both dequeue from the same table view, so another delegate works with the cells
    // registered there.
    template <class Cell = UITableViewCell>
    std::shared_ptr<Cell> fill(const Value& model) {
        return fill<Cell>(model, *delegate);
    }

    // Held by its base type and made before SetUp runs, so that SetUp can register its cells.
    std::shared_ptr<ExpenseListViewControllerDelegate> delegate =
        std::make_shared<ExpenseListViewControllerDelegate>();
    std::shared_ptr<UITableView> table;
};

TEST_F(ExpenseRowTableTest, EstimatedHeightsFollowTheRowTypeExactly) {
    struct Case {
        const char* type;
        int height;
    } cases[] = {
        {"expense.receipt", 365},
        {"expense.main_details", 116},
        {"expense.state", 100},
        {"generic.input_receipt", 70},
        {"generic.amount.input_receipt", 70},
        {"perdiem.sub_rate_selector", 70},
        {"expense.capturely", 66},
        {"expense.violations", 50},
        {"expense.next_steps", 50},
        {"expense.header", 42},
        {"expense.non_field_violation", 20},
        {"generic.toggle", 58},
        {"generic.single_button", 58},
        {"expense.attendee", 58},
        {"perdiem.summary", 58},
        {"Expense.header", 0},
        {" expense.header", 0},
    };
    // The last two cases differ from "expense.header" by one capital letter and by one leading
    // space. Neither is folded or trimmed, so both get 0 instead of 42.
    for (const Case& c : cases) EXPECT_EQ(delegate->estimatedRowHeight(c.type), c.height) << c.type;
    EXPECT_TRUE(logged("[hmmm] Unable to get height for cell of type 'Expense.header'"));
    EXPECT_TRUE(logged("[hmmm] Unable to get height for cell of type ' expense.header'"));
    // Exactly two lines for the whole loop also proves that the fifteen known types log nothing.
    EXPECT_EQ(countLogged("Unable to get height"), 2);

    EXPECT_EQ(delegate->sectionSpacing(), 0);
    // This page has no control banner: even with a title in the model, both calls report a height
    // of 0 and add no subview.
    auto banner = std::make_shared<UIView>();
    EXPECT_EQ(delegate->setupControlBanner(banner, Value(Value::Dictionary{{"title", "x"}})), 0);
    EXPECT_EQ(delegate->updateControlBanner(banner, Value(Value::Dictionary{{"title", "x"}})), 0);
    EXPECT_TRUE(banner->subviews().empty());
}

TEST_F(ExpenseRowTableTest, EveryGenericRowGetsItsModelAndTheCellOfItsNib) {
    // Pairs each row type with the class names of its item and its cell. Comparing names checks
    // the exact class, where a cast would also accept a subclass.
    struct Case {
        const char* type;
        const char* model;
        const char* cell;
    } cases[] = {
        {"generic.input_field", "GenericInputFieldListItem", "GenericInputFieldViewCell"},
        {"generic.multiline_input_field", "GenericMultilineInputFieldListItem",
         "GenericMultilineInputFieldViewCell"},
        {"generic.label_field", "GenericLabelListItem", "GenericLabelViewCell"},
        {"generic.selector", "GenericSelectorListItem", "GenericSelectorViewCell"},
        {"generic.picker", "GenericPickerListItem", "GenericPickerViewCell"},
        {"generic.toggle", "GenericToggleListItem", "GenericToggleViewCell"},
        {"generic.single.text.field", "GenericSingleTextFieldListItem", "GenericSingleTextFieldViewCell"},
        {"generic.two_button_footer", "GenericTwoButtonFooterListItem", "GenericTwoButtonFooterViewCell"},
        {"generic.amount.input", "GenericAmountInputFieldListItem", "GenericAmountInputFieldViewCell"},
        {"generic.input_receipt", "GenericInputFieldReceiptButtonListItem",
         "GenericInputFieldReceiptButtonViewCell"},
        {"generic.amount.input_receipt", "GenericAmountInputReceiptButtonListItem",
         "GenericAmountInputReceiptButtonViewCell"},
        {"generic.date_time_picker", "GenericDateTimePickerListItem", "GenericDateTimePickerViewCell"},
        {"generic.single_button", "GenericSingleButtonListItem", "GenericSingleButtonViewCell"},
    };
    for (const Case& c : cases) {
        // The rows carry no data, so the loop also shows that each kind can be filled when its
        // values are all missing.
        auto item = delegate->makeListItem(row(c.type));
        EXPECT_EQ(NSStringFromClassOf(*item), c.model) << c.type;
        auto cell = fill(row(c.type));
        ASSERT_NE(cell, nullptr) << c.type;
        EXPECT_EQ(NSStringFromClassOf(*cell), c.cell) << c.type;
    }
    // The fill logs this same message when it refuses a cell and an item that do not belong
    // together, so its absence covers configure as well as makeListItem.
    EXPECT_FALSE(logged("Unable to find proper handled"));
}

TEST_F(ExpenseRowTableTest, RowsItCannotShowStayInertAndAreLoggedOnce) {
    // Has no type key at all; the log line below shows that this reads as an empty type.
    Value noType(Value::Dictionary{{"controllerID", "c"}, {"data", Value(Value::Dictionary{})}});
    for (const Value& model : {row("generic.Toggle"), row("expense.unknown"), noType}) {
        auto item = delegate->makeListItem(model);
        EXPECT_NE(std::dynamic_pointer_cast<InertListItem>(item), nullptr);
        // An inert item still carries its controller's ID, although no cell can be dequeued for
        // it.
        EXPECT_EQ(item->controllerID(), "c");
        EXPECT_EQ(table->dequeueReusableCellWithIdentifier(item->type(), NSIndexPath{}), nullptr);
    }
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handled for cell of type 'generic.Toggle'"));
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handled for cell of type 'expense.unknown'"));
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handled for cell of type ''"));
    EXPECT_EQ(delegate->estimatedRowHeight("expense.attendee"), 58);

    // A cell and a model of different kinds are refused rather than taken for each other.
    auto label = table->dequeueReusableCellWithIdentifier("generic.label_field", NSIndexPath{});
    delegate->configure(label, delegate->makeListItem(row("generic.toggle")), false);
    // The message names the type of the item, not that of the label cell it was offered to.
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handled for cell of type 'generic.toggle'"));
}

TEST_F(ExpenseRowTableTest, UnusableRequiredKeysAreLoggedOncePerRowAndReadAsEmpty) {
    // The text is a number where a string is needed. It is not converted: the label shows an empty
    // string and not "12".
    Value broken = row("generic.label_field", {{"title", "Merchant"}, {"text", 12}});
    // Breaks a second required key in the same row, so that each key can be seen to get a log line
    // of its own.
    broken.asDictionary().set("controllerID", 3);
    auto label = fill<GenericLabelViewCell>(broken);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentLabel()->text(), "");
    // A sound row put into the same cell must add no complaint. The total therefore stays at two,
    // one for the text and one for the controller ID, with item creation and fill taken together.
    delegate->configure(
        label, delegate->makeListItem(row("generic.label_field", {{"title", "A"}, {"text", "B"}})), false);
    EXPECT_EQ(
        countLogged("[hmmm] Row of type 'generic.label_field' has no usable 'data.text'; it reads as empty"),
        1);
    EXPECT_EQ(countLogged("[hmmm] Row of type 'generic.label_field' has no usable 'controllerID'"), 1);
    EXPECT_EQ(countLogged("has no usable"), 2);
}

TEST_F(ExpenseRowTableTest, TheGenericFillsWriteEveryValueOnEachFill) {
    // A toggle without its state is off on this page, and the middle card.
    auto toggle =
        fill<GenericToggleViewCell>(row("generic.toggle", {{"title", "Billable"}, {"hasViolation", false}}));
    ASSERT_NE(toggle, nullptr);
    // Switches the toggle on as a user would leave it before the cell is reused. The next row
    // gives neither a state nor a title, so the fill has to turn it off and clear "Billable" and
    // may not leave either standing.
    toggle->toggleItem()->setOn(true, false);
    delegate->configure(toggle, delegate->makeListItem(row("generic.toggle", {{"hasViolation", false}})),
                        false);
    EXPECT_FALSE(toggle->toggleItem()->isOn());
    EXPECT_EQ(toggle->titleLabel()->text(), "");

    auto footer = fill<GenericTwoButtonFooterViewCell>(
        row("generic.two_button_footer", {{"leftButtonTitle", "Save"},
                                          {"rightButtonTitle", "Delete"},
                                          {"isLeftButtonHidden", true},
                                          {"isRightButtonHidden", false}}));
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->leftButton()->isHidden());
    EXPECT_FALSE(footer->rightButton()->isHidden());
    EXPECT_EQ(footer->rightButton()->titleForState(UIControlStateNormal), "Delete");
    // The colours belong to the sides: danger on the right and success on the left. The left
    // button gets its colour even while it is hidden.
    EXPECT_EQ(footer->rightButton()->titleColorForState(UIControlStateNormal),
              UIColorTallyvane::buttonDanger());
    EXPECT_EQ(footer->leftButton()->titleColorForState(UIControlStateNormal),
              UIColorTallyvane::buttonSuccess());

    // A row may claim a violation without giving a message; both messages then read as empty
    // strings.
    auto selector = fill<GenericSelectorViewCell>(row("generic.selector", {{"hasViolation", true}}));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->violationMessage(), "");
    EXPECT_EQ(selector->bonusMessage(), "");

    // The reverse case: a message is given but hasViolation is false, so the cell must not take
    // over "Too long".
    auto multiline = fill<GenericMultilineInputFieldViewCell>(
        row("generic.multiline_input_field", {{"hasViolation", false}, {"violationMessage", "Too long"}}));
    ASSERT_NE(multiline, nullptr);
    EXPECT_EQ(multiline->violationMessage(), "");

    // Covers all four combinations. The field is enabled in just one of them, when the row is
    // editable and not read-only; read-only wins over isEditable, as the second case shows.
    struct AmountCase {
        bool readonly;
        bool editable;
        bool enabled;
    } amounts[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const AmountCase& c : amounts) {
        auto amount = fill<GenericAmountInputFieldViewCell>(
            row("generic.amount.input", {{"text", "12.5"}, {"isEditable", c.editable}, {"decimalPlaces", 2}},
                RowKeys{.isReadonly = c.readonly}));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->amountFieldComponent()->isEnabled(), c.enabled) << c.readonly << c.editable;
        // The rows give no prefix, so the label in front of the amount has to be empty.
        EXPECT_EQ(amount->amountFieldComponent()->prefixLabel()->text(), "");
    }
}

TEST_F(ExpenseRowTableTest, AReceiptAmountRowWithoutAnImageToShowKeepsTheCellsLastOne) {
    auto cell = fill<GenericAmountInputReceiptButtonViewCell>(row(
        "generic.amount.input_receipt", {{"displayImageInButton", true}, {"imageFilePath", "receipt.png"}}));
    ASSERT_NE(cell, nullptr);
    // Set by hand, so that the check at the end does not depend on whether the first fill found an
    // image to show.
    cell->setHasImage(true);
    delegate->configure(
        cell,
        delegate->makeListItem(row("generic.amount.input_receipt",
                                   {{"displayImageInButton", false}, {"imageFilePath", "receipt.png"}})),
        false);
    // The second row still names a file but does not want it displayed. The fill then leaves the
    // image state alone, unlike the toggle above, whose missing values are reset; a reused cell
    // therefore keeps the state of its earlier row.
    EXPECT_TRUE(cell->hasImage());
}

TEST_F(ExpenseRowTableTest, ThePlainVariantsAnswerAsTheExpenseTable) {
    for (const char* name :
         {"TimeListViewControllerDelegate", "PerDiemListViewControllerDelegate",
          "PerDiemInternationalListViewControllerDelegate", "NonOwnedExpenseListViewControllerDelegate",
          "FixExpenseViolationsListViewControllerDelegate"}) {
        // The variants are made from their class names alone, so each must be known to the
        // registry under exactly this string and derive from the expense table. Otherwise the cast
        // gives null and the assertion ends the test at that name.
        auto variant = std::dynamic_pointer_cast<ExpenseListViewControllerDelegate>(
            ClassRegistry::shared().create(name));
        ASSERT_NE(variant, nullptr) << name;
        // Makes sure that the name leads to a class of its own and not to the base class under
        // another name.
        EXPECT_EQ(NSStringFromClassOf(*variant), name);
        EXPECT_EQ(variant->estimatedRowHeight("expense.receipt"), 365);
        // The variant did not register any cells itself. It fills one that the fixture's delegate
        // registered, which works because they share the row types.
        auto label = fill<GenericLabelViewCell>(
            row("generic.label_field", {{"title", "Merchant"}, {"text", "Cafe"}}), *variant);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->contentLabel()->text(), "Cafe");
    }
}

TEST_F(ExpenseRowTableTest, ASubclassAddsARowKindAndKeepsEveryBaseKind) {
    ExtendedListViewControllerDelegate extended;
    // The fixture has registered only the base cells on this table, so the extra kind has to be
    // added before its first row is filled.
    extended.registerCells(table);
    auto own = fill<GenericLabelViewCell>(row(ExtendedListViewControllerDelegate::extra), extended);
    ASSERT_NE(own, nullptr);
    // The row has no title, so this text can only come from the subclass's own configure.
    EXPECT_EQ(own->titleLabel()->text(), "extra");
    EXPECT_EQ(extended.estimatedRowHeight(ExtendedListViewControllerDelegate::extra), 7);

    // A base kind sent through the subclass must be filled by the base and show its own title, not
    // "extra".
    auto base = fill<GenericLabelViewCell>(
        row("generic.label_field", {{"title", "Category"}, {"text", "Meals"}}), extended);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->titleLabel()->text(), "Category");
    EXPECT_EQ(NSStringFromClassOf(*extended.makeListItem(row("generic.toggle"))), "GenericToggleListItem");
    EXPECT_EQ(extended.estimatedRowHeight("expense.attendee"), 58);

    // A type that neither class knows falls through each override to the base, with the usual
    // outcome: an inert item, a height of 0 and one log message from each of the two lookups.
    EXPECT_NE(std::dynamic_pointer_cast<InertListItem>(extended.makeListItem(row("test.other"))), nullptr);
    EXPECT_EQ(extended.estimatedRowHeight("test.other"), 0);
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handled for cell of type 'test.other'"));
    EXPECT_TRUE(logged("[hmmm] Unable to get height for cell of type 'test.other'"));
}
