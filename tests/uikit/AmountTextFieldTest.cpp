/*
 * Drives UIAmountTextField with simulated typing, pasting, deleting and toolbar buttons, and
 * checks the shown text, the prefix label and the callbacks. The fixture puts the field into a
 * window, since the tests need it to take focus, and collects what both callbacks deliver in one
 * list, in order of arrival. Text changes are listed as the bare amount, focus changes with "focus
 * " or "blur " in front. A flipped sign lives in the prefix and not in the text, and the report
 * joins them: 12.5 under "-$" is reported as "-12.5".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/runtime/AppUtils.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/platform/ViewLayerFixture.h"

class AmountTextFieldTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        field = std::dynamic_pointer_cast<UIAmountTextField>(AppUtils::loadViewFromNib("UIAmountTextField"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // field without a null check.
        ASSERT_NE(field, nullptr);
        root->view()->addSubview(field);
        field->setupTextField();
        field->setDecimalPlaces(2);
        field->setOnFocusChangedCallback([this](const std::string& amount, bool focused) {
            reports.push_back((focused ? "focus " : "blur ") + amount);
        });
        field->setOnTextChangedCallback([this](const std::string& amount) { reports.push_back(amount); });
        field->prefixLabel()->setText("$");
    }

    std::shared_ptr<UITextField> text() { return field->textField(); }
    std::vector<std::string> titles() {
        std::vector<std::string> names;
        auto toolbar = std::dynamic_pointer_cast<UIToolbar>(text()->inputAccessoryView());
        // An item with a system kind is listed as "<space>", whichever kind it is, and the others
        // by their title.
        for (const auto& item : toolbar->items())
            names.push_back(item->systemItem() ? "<space>" : item->title());
        return names;
    }
    // Gives nullptr when no item has the title, and the callers use the result at once. "Flip
    // Sign" is therefore to be asked for while negative values are allowed, because the toolbar
    // drops it otherwise.
    std::shared_ptr<UIBarButtonItem> item(const std::string& title) {
        auto toolbar = std::dynamic_pointer_cast<UIToolbar>(text()->inputAccessoryView());
        for (const auto& candidate : toolbar->items())
            if (candidate->title() == title) return candidate;
        return nullptr;
    }
    void focusWith(const std::string& current) {
        text()->setText(current);
        ASSERT_TRUE(text()->becomeFirstResponder());
        // Taking focus sends a report of its own. Clearing the list afterwards leaves the tests
        // with the reports of their edits alone.
        reports.clear();
    }
    // Pastes over the caret, as the edit menu does.
    void paste(const std::string& replacement) {
        UIPasteboard::generalPasteboard().setString(replacement);
        AppDriver::paste();
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIAmountTextField> field;
    std::vector<std::string> reports;
};

TEST_F(AmountTextFieldTest, TypingKeepsTwoDecimalPlacesWithTheCursorAtTheEnd) {
    focusWith("");
    // The keys go in one by one, so each passes the filter separately. The last would make 12.507,
    // which is cut back to 12.50.
    for (const char* key : {"1", "2", ".", "5", "0", "7"}) AppDriver::typeText(key);
    EXPECT_EQ(text()->text(), "12.50");
    EXPECT_EQ(text()->selectedRange().location, 5u);
    EXPECT_EQ(reports.back(), "12.50");
    EXPECT_EQ(text()->keyboardType(), UIKeyboardType::DecimalPad);
}

TEST_F(AmountTextFieldTest, TheInputFilter) {
    struct Case {
        const char* name;
        const char* before;
        const char* replacement;
        bool allowNegative;
        int places;
        const char* textAfter;
        const char* prefixAfter;
        const char* lastReport;  // nullptr: no report
    };
    // The replacement goes in at the end of the earlier text. A comma stays as typed but is
    // reported as a point: "12" and ",5" show "12,5" and report "12.5". A lone minus turns the
    // prefix and leaves the text as it was. Where lastReport is nullptr the whole paste is
    // refused, so neither text nor prefix changes.
    const Case cases[] = {
        {"comma separator", "12", ",5", true, 2, "12,5", "$", "12.5"},
        {"second separator", "12.5", ".", true, 2, "12.5", "$", nullptr},
        {"second comma", "12.5", ",", true, 2, "12.5", "$", nullptr},
        {"minus in a paste with a separator", "12.5", "1-", true, 2, "12.5", "$", nullptr},
        {"letters only", "12", "abc", true, 2, "12", "$", nullptr},
        {"letters with digits", "", "12abc", true, 2, "12abc", "$", "12abc"},
        {"other digits", "", "\xd9\xa3", true, 2, "\xd9\xa3", "$", "\xd9\xa3"},
        {"pasted negative", "", "-5", true, 2, "-5", "$", "-5"},
        {"minus flips", "12.5", "-", true, 2, "12.5", "-$", "-12.5"},
        {"minus without negatives", "12.5", "-", false, 2, "12.5", "$", nullptr},
        {"point with no places", "1", ".", true, 0, "1", "$", nullptr},
        {"comma with no places", "1", ",", true, 0, "1", "$", nullptr},
        {"pasted decimal with no places", "", "1.5", true, 0, "1.", "$", "1."},
        {"negative places limit like 0", "", "1.5", true, -3, "1.", "$", "1."},
        {"emoji before the separator", "\xf0\x9f\x98\x80", "1.234", true, 2,
         "\xf0\x9f\x98\x80"
         "1.23",
         "$",
         "\xf0\x9f\x98\x80"
         "1.23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one field, and a flip leaves "-$" behind, so the prefix and both settings
        // are set anew for each row.
        field->prefixLabel()->setText("$");
        field->setAllowNegativeValues(c.allowNegative);
        field->setDecimalPlaces(c.places);
        focusWith(c.before);
        paste(c.replacement);
        EXPECT_EQ(text()->text(), c.textAfter);
        EXPECT_EQ(field->prefixLabel()->text(), c.prefixAfter);
        if (c.lastReport) {
            // One paste must give exactly one report, even when the filter shortens the text
            // afterwards.
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports.back(), c.lastReport);
        } else {
            EXPECT_TRUE(reports.empty());
        }
        // Drops focus so that the next row can take it again. The blur report this causes is
        // cleared in focusWith.
        text()->resignFirstResponder();
    }
}

TEST_F(AmountTextFieldTest, DeletionIsAlwaysAllowedAndAFlipOfNothingReportsTheSign) {
    focusWith("12.5");
    EXPECT_TRUE(AppDriver::deleteBackward());
    // The separator may stay behind without decimals, and it is reported just as it is shown.
    EXPECT_EQ(text()->text(), "12.");
    EXPECT_EQ(reports, (std::vector<std::string>{"12."}));

    focusWith("");
    ASSERT_TRUE(item("Flip Sign")->fire());
    EXPECT_EQ(field->prefixLabel()->text(), "-$");
    EXPECT_EQ(reports, (std::vector<std::string>{"-"}));
    // The second flip takes the sign out of the prefix again instead of adding another.
    ASSERT_TRUE(item("Flip Sign")->fire());
    EXPECT_EQ(field->prefixLabel()->text(), "$");
}

TEST_F(AmountTextFieldTest, TheToolbarAndKeyboardFollowTheSettings) {
    EXPECT_EQ(titles(), (std::vector<std::string>{"Flip Sign", "<space>", "Done"}));
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(text()->inputAccessoryView());
    // Compares the pointers and not the colour values, so brandGreen() has to return the same
    // object on each call.
    EXPECT_EQ(toolbar->tintColor(), UIColorTallyvane::brandGreen());
    EXPECT_EQ(toolbar->frame().width(), 390);
    field->setAllowNegativeValues(false);
    EXPECT_EQ(titles(), (std::vector<std::string>{"<space>", "Done"}));
    field->setDecimalPlaces(0);
    // The number pad has no separator key, which fits an amount without decimal places.
    EXPECT_EQ(text()->keyboardType(), UIKeyboardType::NumberPad);
    field->setEnabled(false);
    EXPECT_FALSE(text()->isEnabled());
    EXPECT_FALSE(text()->becomeFirstResponder());
}

TEST_F(AmountTextFieldTest, FocusEmptiesOnlyAZeroReadWithAPoint) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* shown;
        const char* report;
    };
    // Zeros written with a point or with digits alone are emptied on focus. "0,00" stays, because
    // its comma is not read as a point there, although the report does turn it into "0.00". A
    // minus in the prefix survives the emptying and is reported as "focus -".
    const Case cases[] = {
        {"0.00", "$", "", "focus "}, {".0", "$", "", "focus "},           {"0.", "$", "", "focus "},
        {"00", "$", "", "focus "},   {"0.00", "-$", "", "focus -"},       {"0,00", "$", "0,00", "focus 0.00"},
        {"", "$", "", "focus "},     {"0.01", "$", "0.01", "focus 0.01"}, {"0x0", "$", "0x0", "focus 0x0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        field->prefixLabel()->setText(c.prefix);
        text()->setText(c.text);
        reports.clear();
        ASSERT_TRUE(text()->becomeFirstResponder());
        EXPECT_EQ(text()->text(), c.shown);
        EXPECT_EQ(reports, (std::vector<std::string>{c.report}));
        text()->resignFirstResponder();
    }
}

TEST_F(AmountTextFieldTest, DoneEndsEditingAndShownAmountsAreNotReported) {
    focusWith("");
    AppDriver::typeText("4,5");
    reports.clear();
    ASSERT_TRUE(item("Done")->fire());
    EXPECT_FALSE(text()->isFirstResponder());
    EXPECT_EQ(reports, (std::vector<std::string>{"blur 4.5"}));

    reports.clear();
    // The minus moves from the amount into the prefix, in front of the currency sign, and the text
    // keeps the bare digits.
    field->setAmount("\xe2\x82\xac", "-3.20");
    EXPECT_EQ(text()->text(), "3.20");
    EXPECT_EQ(field->prefixLabel()->text(), "-\xe2\x82\xac");
    field->setAmount("$", "");
    EXPECT_EQ(text()->text(), "3.20");
    EXPECT_EQ(field->prefixLabel()->text(), "-\xe2\x82\xac");
    // A set amount is not cut to the two decimal places, so all four stay until the user edits.
    field->setAmount("$", "12.3456");
    EXPECT_EQ(text()->text(), "12.3456");
    EXPECT_EQ(field->prefixLabel()->text(), "$");
    EXPECT_TRUE(reports.empty());

    // The next edit applies the limit and keeps a caret in the middle where it was.
    ASSERT_TRUE(text()->becomeFirstResponder());
    // The caret stands after the 1, so the 9 makes 192.3456, which is cut to 192.34. The caret
    // ends at 2, right behind the new digit.
    text()->setSelectedRange(NSRange{1, 0});
    AppDriver::typeText("9");
    EXPECT_EQ(text()->text(), "192.34");
    EXPECT_EQ(text()->selectedRange().location, 2u);
}

TEST_F(AmountTextFieldTest, ASelectionPastTheCutIsClampedToTheEnd) {
    focusWith("");
    AppDriver::typeText("1.2");
    text()->setSelectedRange(NSRange{3, 0});
    paste("345");
    EXPECT_EQ(text()->text(), "1.23");
    // Uncut, the paste would give "1.2345" with the caret at 6. The text is cut to four
    // characters, so the caret has to come back to 4.
    EXPECT_EQ(text()->selectedRange().location, 4u);
    EXPECT_EQ(text()->selectedRange().length, 0u);
}
