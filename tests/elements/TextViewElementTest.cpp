/*
 * Drives text view elements through script commands and checks the native view behind them. A
 * placeholder is held as ordinary text in that view, so the tests compare three things: the text
 * shown, its colour, and the value the scripts read back. The elements are created through the
 * fixture and bound to script globals, and later commands name them through those globals. The
 * last test links several elements and follows the Next button on their keyboard toolbars.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOTextView.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/elements/ElementKindsFixture.h"

namespace {

class TextViewElementTest : public ElementKindsFixture {
protected:
    // The new element's identifier goes into a script global called name, so textView("first")
    // lets a later eval pass first to davoCall. The name is pasted in as source and must be a
    // valid script identifier. A null from make is handed on to the caller, with no global set.
    std::shared_ptr<DAVOTextView> textView(const std::string& name = "tv") {
        auto made = make<DAVOTextView>("textview");
        if (made) {
            eval("var " + name + " = " + std::to_string(made->elementID()) + ";");
            made->setLayoutWithX(0, 0, 200, 80);
        }
        return made;
    }
    static std::string shown(const DAVOTextView& element) { return element.textView()->text(); }
    static bool inPlaceholderColor(const DAVOTextView& element) {
        return element.textView()->textColor() == element.placeholderColor();
    }
    // Fires the second toolbar item directly instead of simulating a touch. An ASSERT here needs
    // the void return type and leaves just this helper, so the caller's next lines still run after
    // a failure.
    static void pressNext(const DAVOTextView& element) {
        auto toolbar = std::dynamic_pointer_cast<UIToolbar>(element.textView()->inputAccessoryView());
        ASSERT_TRUE(toolbar);
        ASSERT_EQ(toolbar->items().size(), 2u);
        EXPECT_EQ(toolbar->items()[1]->title(), "Next");
        toolbar->items()[1]->fire();
    }
};

TEST_F(TextViewElementTest, ThePlaceholderShowsInsideTheTextAndReadsAsEmpty) {
    auto element = textView();
    ASSERT_TRUE(element);
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', tv)"), "");
    EXPECT_EQ(shown(*element), "");
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(element->textView()->inputAccessoryView());
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->barStyle(), UIBarStyle::BlackTranslucent);
    EXPECT_EQ(element->textView()->contentInset(), (UIEdgeInsets{-4, -4, 0, 0}));

    // From here the view and the value differ: the view holds "Comment" while the scripts still
    // read an empty string.
    eval("davoCall('davoSetElementPlaceholderText', tv, 'Comment')");
    EXPECT_EQ(shown(*element), "Comment");
    EXPECT_EQ(element->textView()->textColor(), UIColor::lightGrayColor());
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', tv)"), "");

    // A text equal to the placeholder is shown as the placeholder.
    eval("davoCall('davoSetElementText', tv, 'Comment')");
    EXPECT_TRUE(inPlaceholderColor(*element));
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', tv)"), "");

    // The colour arrives while the placeholder is showing; the view must take the element's own
    // text colour once real text replaces it.
    eval("davoCall('davoSetElementFontColor', tv, 0x112233); davoCall('davoSetElementText', tv, 'Real')");
    EXPECT_EQ(shown(*element), "Real");
    EXPECT_EQ(element->textView()->textColor(), element->textColor());
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', tv)"), "Real");

    // No value empties it, and the placeholder comes back; numbers show in decimal form.
    eval("davoCall('davoSetElementValue', tv, null)");
    EXPECT_EQ(shown(*element), "Comment");
    EXPECT_TRUE(inPlaceholderColor(*element));
    eval("davoCall('davoSetElementValue', tv, 2.5)");
    EXPECT_EQ(shown(*element), "2.5");
    eval("davoCall('davoSetElementValue', tv, 7)");
    EXPECT_EQ(shown(*element), "7");

    // A new placeholder replaces the old one while no text shows.
    eval("davoCall('davoSetElementValue', tv, ''); davoCall('davoSetElementPlaceholderText', tv, 'Note')");
    // The value had to be emptied first: a new placeholder leaves real text in place, as the next
    // test shows with "abc" and "Other".
    EXPECT_EQ(shown(*element), "Note");
    EXPECT_TRUE(inPlaceholderColor(*element));
}

TEST_F(TextViewElementTest, EditingClearsThePlaceholderAndEndingEmptyBringsItBack) {
    auto element = textView();
    eval(R"(davoCall('davoSetElementPlaceholderText', tv, 'Comment');
            davoCall('davoSetElementOnClick', tv, record('click'));
            davoCall('davoSetElementOnBlur', tv, record('blur'));)");
    EXPECT_EQ(evalString("davoCall('davoElementClick', tv)"), "true");
    EXPECT_TRUE(element->textView()->isFirstResponder());
    EXPECT_EQ(shown(*element), "");
    // The record grows through the test, so the later check expects this click in front of the
    // blur.
    EXPECT_EQ(calls(), "click()");

    element->textView()->resignFirstResponder();
    EXPECT_EQ(shown(*element), "Comment");
    EXPECT_TRUE(inPlaceholderColor(*element));
    EXPECT_EQ(calls(), "click() blur()");

    // What the user typed stays through later colour and placeholder changes.
    element->setAsFirstResponder();
    ASSERT_TRUE(AppDriver::typeText("abc"));
    eval(
        "davoCall('davoSetElementFontColor', tv, 0xff0000); davoCall('davoSetElementPlaceholderColor', tv, "
        "0x00ff00)");
    EXPECT_EQ(shown(*element), "abc");
    EXPECT_EQ(element->textView()->textColor(), element->textColor());
    eval("davoCall('davoSetElementPlaceholderText', tv, 'Other')");
    EXPECT_EQ(shown(*element), "abc");
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', tv)"), "abc");

    // Typed text equal to the placeholder reads as empty.
    element->textView()->setText("Other");
    // The text was set on the view itself, yet it is compared with the latest placeholder,
    // "Other", which was stored while "abc" kept it from showing.
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', tv)"), "");
}

TEST_F(TextViewElementTest, NextMovesTheFocusOrEndsWithTheDoneFunction) {
    auto first = textView("first");
    auto readOnly = textView("readOnly");
    auto last = textView("last");
    // The first element gets a done function too, so that the empty record after the first press
    // proves that moving the focus does not call it.
    eval(R"(davoCall('davoSetElementOnDonePress', first, record('firstDone'));
            davoCall('davoSetElementOnDonePress', last, record('done'));
            davoCall('davoSetElementEnabled', readOnly, false);)");
    EXPECT_FALSE(readOnly->textView()->isEditable());

    // The read-only one is skipped.
    first->setAsFirstResponder();
    pressNext(*first);
    EXPECT_TRUE(last->textView()->isFirstResponder());
    EXPECT_EQ(calls(), "");

    // No editable element follows this one, so Next gives up the focus and calls the done
    // function.
    pressNext(*last);
    EXPECT_FALSE(last->textView()->isFirstResponder());
    EXPECT_EQ(calls(), "done()");
}

}  // namespace
