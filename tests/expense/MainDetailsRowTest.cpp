/*
 * Drives the main details cell through its date, currency and amount parts, mostly by refilling
 * one shown cell with changed row data and reading back constraints, labels and enabled states.
 * Script callbacks are recorders, and events() returns what they received as one string, so an
 * exact match also proves that nothing else was called. Because cells are refilled rather than
 * rebuilt, the checks also cover state that a previous row could leave behind. Taps, typing and
 * toolbar items stand in for the user.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "app/expense/rows/ExpenseControllerMainDetailsViewCell.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/expense/ExpenseRowCellFixture.h"

using Cell = ExpenseControllerMainDetailsViewCell;

class MainDetailsRowTest : public ExpenseRowCellFixture {
protected:
    // A main details row with every key, changed by `changes`.
    Value details(const Value::Dictionary& changes = {}, bool readonly = false) {
        // The defaults describe an open, editable row without violations. The two violation
        // messages are left out, so a test that wants one must pass it.
        Value::Dictionary data{{"dateTitle", "Date"},
                               {"date", "Mar 7, 2024"},
                               {"onDateChangedCallback", recorder("date")},
                               {"hasDateViolation", false},
                               {"isDateReadOnly", false},
                               {"currencyTitle", "Currency"},
                               {"currency", "USD"},
                               {"onCurrencySelectedCallback", recorder("currency")},
                               {"isCurrencyVisible", true},
                               {"isCurrencyReadonly", false},
                               {"amountTitle", "Total Amount"},
                               {"amount", ""},
                               {"amountCurrencyLabel", "$"},
                               {"onAmountChangedCallback", recorder("amount")},
                               {"onAmountFocusChangedCallback", recorder("focus")},
                               {"isAmountReadonly", false},
                               {"isAmountEditable", true},
                               {"hasAmountViolation", false},
                               {"hasDuplicateExpenseViolation", false}};
        // Applied last, so a change replaces the default of the same key, and a key without a
        // default is added.
        for (const auto& [key, value] : changes) data.set(key, value);
        return row("expense.main_details", std::move(data), RowKeys{.isReadonly = readonly});
    }

    // A missing constraint reads as -1, which no test expects, so it cannot pass for a constraint
    // of 0.
    static double constant(const std::shared_ptr<NSLayoutConstraint>& c) { return c ? c->constant() : -1; }
    // Gives null when the accessory view is absent or is not a toolbar.
    static std::shared_ptr<UIToolbar> toolbar(const std::shared_ptr<UITextField>& field) {
        return std::dynamic_pointer_cast<UIToolbar>(field->inputAccessoryView());
    }
};

TEST_F(MainDetailsRowTest, ViolationsSizeTheirColumnsAndTheCard) {
    // Each violation adds 20 points to its own column, 58 to 78, and the card is the sum of the
    // date and amount columns. With only the date in violation that is 78 + 58 = 136, with both it
    // is 156, and with neither 116.
    struct Case {
        bool date, amount;
        double card, dateColumn, amountColumn;
    } cases[] = {{true, true, 156, 78, 78},
                 {true, false, 136, 78, 58},
                 {false, true, 136, 58, 78},
                 {false, false, 116, 58, 58}};
    auto cell = show<Cell>(details());
    ASSERT_NE(cell, nullptr);
    // The four rows go through the same cell, so messages and heights must shrink again as well as
    // grow.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date) + "/" + std::to_string(c.amount));
        refill(cell, details({{"hasDateViolation", c.date},
                              {"dateViolationMessage", "Too old"},
                              {"hasAmountViolation", c.amount},
                              {"amountViolationMessage", "Over the limit"}}));
        EXPECT_EQ(constant(cell->mainViewHeightConstraint()), c.card);
        EXPECT_EQ(cell->sizeThatFits({390, 0}).height, c.card);
        EXPECT_EQ(constant(cell->dateViewContainerHeightConstraint()), c.dateColumn);
        EXPECT_EQ(constant(cell->amountViewContainerHeightConstraint()), c.amountColumn);
        EXPECT_EQ(cell->dateViolationMessageLabel()->isHidden(), !c.date);
        EXPECT_EQ(constant(cell->dateViolationMessageLabelHeightConstraint()), c.date ? 12 : 0);
        EXPECT_EQ(cell->amountViolationMessageLabel()->isHidden(), !c.amount);
        EXPECT_EQ(constant(cell->amountViolationMessageLabelHeightConstraint()), c.amount ? 12 : 0);
        // The row carries its message even when the violation is off, so the empty text shows that
        // the flag decides and not the message.
        EXPECT_EQ(cell->amountViolationMessageLabel()->text(), c.amount ? "Over the limit" : "");
        EXPECT_EQ(cell->dateHighlightView()->backgroundColor(),
                  c.date ? UIColorTallyvane::brandRed() : UIColorTallyvane::border());
        EXPECT_EQ(cell->amountHighlightView()->backgroundColor(),
                  c.amount ? UIColorTallyvane::brandRed() : UIColorTallyvane::border());
        // The currency column has no violation of its own and keeps its height in all four cases.
        EXPECT_EQ(constant(cell->currencyViewContainerHeightConstraint()), 58);
    }

    // A date violation without its message: a red, empty line of 12 points.
    refill(cell, details({{"hasDateViolation", true}}));
    EXPECT_FALSE(cell->dateViolationMessageLabel()->isHidden());
    EXPECT_EQ(cell->dateViolationMessageLabel()->text(), "");
    EXPECT_EQ(cell->dateViolationMessageLabel()->textColor(), UIColorTallyvane::brandRed());
    EXPECT_EQ(constant(cell->dateViolationMessageLabelHeightConstraint()), 12);
    // The amount message is required only while its violation stands.
    EXPECT_FALSE(logged("amountViolationMessage"));
    // Building the list item is enough to log the missing key; no cell has to be filled.
    rows->makeListItem(details({{"hasAmountViolation", true}}));
    EXPECT_TRUE(
        logged("[hmmm] Row of type 'expense.main_details' has no usable 'data.amountViolationMessage'"));
}

TEST_F(MainDetailsRowTest, CurrencyCollapsesAndReadOnlyRulesTakeTouchesAway) {
    // The first row hides the currency, so the cell must remember the original width before it
    // sets the constraint to 0. Reading it from the constraint later would give 0, and the field
    // could not open again.
    auto cell = show<Cell>(details({{"isCurrencyVisible", false}}));
    ASSERT_NE(cell, nullptr);
    double nibWidth = cell->currencyFieldWidthOriginalValue();
    EXPECT_GT(nibWidth, 0);
    EXPECT_EQ(constant(cell->currencyFieldWidthConstraint()), 0);
    EXPECT_EQ(constant(cell->amountContainerPadding()), 0);
    refill(cell, details());
    EXPECT_EQ(constant(cell->currencyFieldWidthConstraint()), nibWidth);
    EXPECT_EQ(constant(cell->amountContainerPadding()), 21);
    // The currency field has just gone from zero width to its full width, so the views need new
    // frames before a tap can land on the label.
    cell->layoutIfNeeded();
    EXPECT_TRUE(AppDriver::tapView(cell->currencyTextLabel()));
    EXPECT_EQ(events(), "currency");
    clearEvents();

    auto field = cell->amountFieldComponent();
    // The last three flags say whether the date, currency and amount still take input. A read-only
    // row closes all three even though its own keys say false. A single key closes only its own
    // field, and the amount needs both to be editable and not to be read-only.
    struct Case {
        const char* name;
        Value::Dictionary data;
        bool readonly, date, currency, amount;
    } cases[] = {
        {"row read-only",
         {{"isDateReadOnly", false}, {"isCurrencyReadonly", false}, {"isAmountReadonly", false}},
         true,
         false,
         false,
         false},
        {"date", {{"isDateReadOnly", true}}, false, false, true, true},
        {"currency", {{"isCurrencyReadonly", true}}, false, true, false, true},
        {"amount read-only", {{"isAmountReadonly", true}}, false, true, true, false},
        {"amount not editable", {{"isAmountEditable", false}}, false, true, true, false},
        {"all open", {}, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refill(cell, details(c.data, c.readonly));
        EXPECT_EQ(cell->dateFieldViewContainer()->isUserInteractionEnabled(), c.date);
        EXPECT_EQ(cell->currencyFieldViewContainer()->isUserInteractionEnabled(), c.currency);
        // The component and the text field inside it must agree.
        EXPECT_EQ(field->isEnabled(), c.amount);
        EXPECT_EQ(field->textField()->isEnabled(), c.amount);
        // The look stays whatever the state.
        EXPECT_EQ(cell->currencyTextLabel()->font()->pointSize(), 18);
        EXPECT_EQ(field->textField()->textColor(), UIColorTallyvane::textBody());
    }
    // The row is closed again because the last case left it open. Only the missing event matters
    // for the tap, so its result is not checked.
    refill(cell, details({}, true));
    AppDriver::tapView(cell->currencyTextLabel());
    EXPECT_EQ(events(), "");
    EXPECT_FALSE(field->textField()->becomeFirstResponder());

    // Without a page to present from, a tap on the date shows nothing.
    refill(cell, details());
    EXPECT_TRUE(AppDriver::tapView(cell->dateTextLabel()));
    // Gives a presentation that is started late the time to appear before the check for none.
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(events(), "");

    auto icon = cell->duplicateExpenseViolationIcon();
    refill(cell, details({{"hasDuplicateExpenseViolation", true}}));
    EXPECT_FALSE(icon->isHidden());
    // Refilled with false on the same cell, so the icon must be hidden again and not only start
    // out hidden.
    refill(cell, details({{"hasDuplicateExpenseViolation", false}}));
    EXPECT_TRUE(icon->isHidden());
}

TEST_F(MainDetailsRowTest, TheAmountTitleIsRegularUpToItsFirstSpaceAndBoldFromIt) {
    auto cell = show<Cell>(details());
    ASSERT_NE(cell, nullptr);
    auto label = cell->amountTitleLabel();
    // The size comes from the label itself, so the two expected font names are built for the size
    // that each run must have.
    double size = label->font()->pointSize();
    auto regular = UIFontTallyvane::appFontRegularOfSize(size)->fontName();
    auto bold = UIFontTallyvane::appFontBoldOfSize(size)->fontName();
    // Each run as "font:text".
    auto runs = [&] {
        std::string out;
        const auto& text = label->attributedText();
        // A label without attributed text is reported as "plain:", which keeps it apart from a
        // title that is wholly regular.
        if (!text) return std::string("plain:") + label->text();
        std::string previous;
        for (std::size_t i = 0; i < text->length(); ++i) {
            auto font =
                std::any_cast<std::shared_ptr<UIFont>>(text->attributeAtIndex(NSFontAttributeName, i));
            EXPECT_EQ(font->pointSize(), size);
            std::string name = font->fontName() == regular ? "regular"
                               : font->fontName() == bold  ? "bold"
                                                           : "?";
            // A new run starts only where the font name changes. "Total Amount" changes at index
            // 5, its first space, which gives "regular:Total" and then "bold: Amount".
            if (name != previous) out += (out.empty() ? "" : "|") + name + ":";
            out += text->attributedSubstringFromRange(NSRange{i, 1}).string();
            previous = name;
        }
        return out;
    };
    // The first space already belongs to the bold part, and later spaces change nothing. A leading
    // space therefore leaves no regular run, and a title without a space gets no attributed text
    // at all.
    struct Case {
        const char* title;
        const char* runs;
    } cases[] = {
        {"Total Amount", "regular:Total|bold: Amount"},
        {"Total ", "regular:Total|bold: "},
        {" Total", "bold: Total"},
        {"Total Net Amount", "regular:Total|bold: Net Amount"},
        {"Total", "plain:Total"},
        {"Montant Total €", "regular:Montant|bold: Total €"},
    };
    for (const Case& c : cases) {
        refill(cell, details({{"amountTitle", c.title}}));
        EXPECT_EQ(runs(), c.runs) << c.title;
    }
    // The title before this one was attributed, so a missing title must clear that text too.
    cell->setAmountTitle(std::nullopt);
    EXPECT_EQ(runs(), "plain:");
}

TEST_F(MainDetailsRowTest, TheAmountReportsEveryEditAndItsFocusAndKeepsTheActiveField) {
    auto cell = show<Cell>(details());
    ASSERT_NE(cell, nullptr);
    auto component = cell->amountFieldComponent();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->decimalPlaces(), 2);
    EXPECT_TRUE(component->allowNegativeValues());
    auto field = component->textField();
    EXPECT_EQ(events(), "");

    ASSERT_TRUE(AppDriver::tapView(field));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(cell->activeInputField(), field);
    // The 7 would be a third decimal. The text stays at 1.50, yet the amount is reported again, so
    // five keys give five amount events.
    for (const char* key : {"1", ".", "5", "0", "7"}) EXPECT_TRUE(AppDriver::typeText(key));
    EXPECT_EQ(events(), "focus:true| amount:1 amount:1. amount:1.5 amount:1.50 amount:1.50");
    clearEvents();
    // The last toolbar item ends the editing. The focus event carries the text at that moment,
    // after the bar.
    EXPECT_TRUE(toolbar(field)->items().back()->fire());
    EXPECT_EQ(events(), "focus:false|1.50");
    EXPECT_EQ(cell->activeInputField(), nullptr);

    // Losing the focus leaves another field named there alone.
    ASSERT_TRUE(AppDriver::tapView(cell->amountViewContainer()));
    EXPECT_TRUE(field->isFirstResponder());
    auto other = std::make_shared<UITextField>();
    // Stands for another field that took over the mark while this one still had the focus. The
    // amount field clears the mark only when it is its own.
    cell->setActiveInputField(other);
    EXPECT_TRUE(toolbar(field)->items().back()->fire());
    EXPECT_EQ(cell->activeInputField(), other);

    // Without a focus function, focus changes call nothing but still mark the field.
    clearEvents();
    refill(cell, details({{"onAmountFocusChangedCallback", Value()}}));
    // Removes the field left there by the step above, so that the mark checked next can only come
    // from this focus change.
    cell->setActiveInputField(nullptr);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(cell->activeInputField(), field);
    EXPECT_TRUE(toolbar(field)->items().back()->fire());
    EXPECT_EQ(events(), "");

    // An empty amount from the scripts leaves what the field shows.
    refill(cell, details({{"amount", "12.50"}, {"amountCurrencyLabel", "$"}}));
    // The prefix stays "$" as well: with an empty amount, the new currency label is not taken over
    // either.
    refill(cell, details({{"amount", ""}, {"amountCurrencyLabel", "€"}}));
    EXPECT_EQ(field->text(), "12.50");
    EXPECT_EQ(component->prefixLabel()->text(), "$");
    // Text set by a refill is not reported to the script as an edit.
    EXPECT_EQ(events(), "");
}
