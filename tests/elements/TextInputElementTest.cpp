/*
 * Checks the text inputs that scripts make: their text, value and keyboard settings, the filter on
 * numbers, the moves between fields and the extra keys on a phone's number keyboard. Inputs are
 * made and changed by script commands, while typing, return and the keyboard come from the app
 * driver, and the results are read from the platform's text field. The locale and the device are
 * shared by the whole process, so the tests that depend on a certain device set it before they
 * make their input.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOTextInput.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIInputAccessoryHost.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIWindow.h"
#include "tests/elements/ElementKindsFixture.h"

namespace {

// Each input gets a script variable of its own name, so a test can reach the same element from
// both sides: through the returned pointer here and by that name in eval.
class TextInputElementTest : public ElementKindsFixture {
protected:
    // The locale outlives the test, so it is put back here; a German one left behind would change
    // how later number inputs read their values.
    void TearDown() override {
        NSLocale::setCurrentLocale("en_US");
        ElementKindsFixture::TearDown();
    }
    // Made by the scripts under the name given, laid out 200×40 one below the other.
    std::shared_ptr<DAVOTextInput> input(const std::string& name, const std::string& subtype) {
        // The script ends with the variable's name, which makes the new element's ID the result of
        // eval. Tops lie 50 points apart at 0, 50, 100 and so on, so inputs 40 high never overlap.
        auto elementID = eval("var " + name + " = davoCall('davoCreateElement', root, 'input', '" + subtype +
                              "'); davoCall('davoSetElementLayout', " + name + ", 0, " +
                              std::to_string(50 * made_++) + ", 200, 40); " + name)
                             .toDouble();
        return element<DAVOTextInput>(static_cast<std::uint64_t>(elementID));
    }
    // No toolbar gives an empty list, while an item without a title gives an empty string. The
    // positions in the list are thus those of the toolbar's items, and Next is found at index 2.
    static std::vector<std::string> toolbarTitles(const DAVOTextInput& element) {
        std::vector<std::string> titles;
        auto toolbar = std::dynamic_pointer_cast<UIToolbar>(element.textField()->inputAccessoryView());
        if (!toolbar) return titles;
        for (const auto& item : toolbar->items()) titles.push_back(item->title());
        return titles;
    }
    // Showing the keyboard is not enough: the run loop is moved on as well, so that work scheduled
    // for the keyboard's appearance has run before a test looks for the extra keys.
    static void showKeyboard() {
        AppDriver::showKeyboard();
        RunLoop::main().advance(1);
    }

private:
    int made_ = 0;
};

TEST_F(TextInputElementTest, TextSetsThePlaceholderAndValuesBecomeContent) {
    auto field = input("a", "text");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->textField()->layer()->borderWidth(), 1);
    EXPECT_EQ(field->textField()->leftView()->frame().width(), 10);
    EXPECT_EQ(field->textField()->rightViewMode(), UITextFieldViewMode::Always);
    // On an input the general text command sets the placeholder and leaves the content empty;
    // content is set with davoSetElementValue.
    eval("davoCall('davoSetElementText', a, 'Amount')");
    EXPECT_EQ(field->textField()->placeholder(), "Amount");
    EXPECT_EQ(field->textField()->text(), "");

    // A colour recolours the placeholder until a new text replaces it.
    eval("davoCall('davoSetElementPlaceholderColor', a, 0xff0000)");
    ASSERT_TRUE(field->textField()->attributedPlaceholder().has_value());
    EXPECT_EQ(field->textField()->attributedPlaceholder()->string(), "Amount");
    eval("davoCall('davoSetElementPlaceholderText', a, 'Sum')");
    EXPECT_FALSE(field->textField()->attributedPlaceholder().has_value());

    // Script values turn into text by the input's own rules: true becomes 1, not the word, and
    // null and objects empty the field. The command still answers true for those.
    const std::pair<const char*, const char*> values[] = {{"true", "1"},    {"2.5", "2.5"}, {"7", "7"},
                                                          {"'x y'", "x y"}, {"null", ""},   {"({})", ""}};
    for (const auto& [value, content] : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(evalString(std::string("davoCall('davoSetElementValue', a, ") + value + ")"), "true");
        EXPECT_EQ(field->textField()->text(), content);
    }
}

TEST_F(TextInputElementTest, KindsSetTheirKeyboards) {
    auto email = input("e", "email");
    auto password = input("p", "password");
    auto number = input("n", "number");
    ASSERT_TRUE(email && password && number);
    EXPECT_EQ(email->textField()->keyboardType(), UIKeyboardType::EmailAddress);
    EXPECT_EQ(email->textField()->autocapitalizationType(), UITextAutocapitalizationType::None);
    EXPECT_EQ(email->textField()->autocorrectionType(), UITextAutocorrectionType::No);
    EXPECT_TRUE(password->textField()->isSecureTextEntry());
    EXPECT_EQ(number->textField()->keyboardType(), UIKeyboardType::DecimalPad);
    // The decimal pad has no return key, so the number input brings a toolbar with a Next of its
    // own. The empty title in the middle belongs to an item without text.
    EXPECT_EQ(toolbarTitles(*number), (std::vector<std::string>{"Flip sign", "", "Next"}));
    EXPECT_TRUE(toolbarTitles(*email).empty());
}

TEST_F(TextInputElementTest, NumberInputsReadWithAFullStopWhateverTheLocale) {
    auto number = input("n", "number");
    auto text = input("t", "text");
    // Both inputs hold the same text, so the difference in what they read back comes from their
    // kind and the locale alone.
    eval("davoCall('davoSetElementValue', n, '1,5'); davoCall('davoSetElementValue', t, '1,5')");
    // In en_US the comma is not the decimal separator, so the text comes back as it stands. Under
    // de_DE it is, and 1,5 is read as 1.5; the locale counts when the value is read, as the input
    // was made before the change.
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', n)"), "1,5");
    NSLocale::setCurrentLocale("de_DE");
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', n)"), "1.5");
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', t)"), "1,5");
}

TEST_F(TextInputElementTest, TheNumberFilterKeepsANumber) {
    // One edit: the text before it, the place where it starts and what is put in. A separator is
    // taken at place 3 of 123 but refused at place 4 of 1234 or 12345, while digits after a
    // separator go on past that, as in 1.234 with a 5 added. Several digits at once are fine; a
    // minus or a separator among several characters is not.
    struct Case {
        const char* content;
        std::size_t location;
        const char* replacement;
        bool allowed;
    };
    // Written with "." as separator; run again with "," in its place.
    const Case cases[] = {
        {"", 0, "12", true},     {"12", 1, "3", true},  {"12", 2, "", true},     {"", 0, "-", true},
        {"5", 1, "-", false},    {"5", 0, "-", true},   {"12", 2, ".", true},    {"1.2", 3, ".", false},
        {"1.2", 0, ".", true},   {"12", 0, "a", false}, {"12", 2, "1.", false},  {"12345", 4, ".", false},
        {"1234", 4, ".", false}, {"123", 3, ".", true}, {"1.234", 5, "5", true}, {"", 0, "-1", false},
    };
    for (const char* separator : {".", ","}) {
        for (const auto& c : cases) {
            // Turns a case written with a full stop into one for the separator under test, so 1.2
            // becomes 1,2. The text and the replacement both go through it, or the filter would
            // see two different separators.
            auto swap = [&](std::string text) {
                for (auto& ch : text)
                    if (ch == '.') ch = separator[0];
                return text;
            };
            SCOPED_TRACE(std::string(separator) + " '" + c.content + "' @" + std::to_string(c.location) +
                         " '" + c.replacement + "'");
            EXPECT_EQ(DAVOTextInput::numberChangeIsAllowed(swap(c.content), c.location, swap(c.replacement),
                                                           separator),
                      c.allowed);
        }
    }
    // Typing goes through the filter; other kinds take anything.
    auto number = input("n", "number");
    auto text = input("t", "text");
    number->setAsFirstResponder();
    // Traced key by key: the minus enters the empty field, 1 is taken, a is refused, 2 is taken,
    // the first full stop goes in at place 3, 5 follows, and the second full stop is refused. That
    // leaves -12.5.
    AppDriver::typeText("-1a2.5.");
    EXPECT_EQ(number->textField()->text(), "-12.5");
    text->setAsFirstResponder();
    AppDriver::typeText("-1a");
    EXPECT_EQ(text->textField()->text(), "-1a");
}

TEST_F(TextInputElementTest, ReturnMovesToTheNextFieldOrFinishesWithDone) {
    auto first = input("first", "text");
    auto last = input("last", "number");
    // The value is set after the change function, yet the record below starts with click(): a
    // value set by a script is not reported as a change, only typing is. The done function of the
    // first field must stay silent, as that field has a next one.
    eval(R"(davoCall('davoSetElementOnDonePress', first, record('firstDone'));
            davoCall('davoSetElementOnDonePress', last, record('done'));
            davoCall('davoSetElementOnClick', first, record('click'));
            davoCall('davoSetElementOnBlur', first, record('blur'));
            davoCall('davoSetElementChangedCallback', first, record('change'));
            davoCall('davoSetElementValue', first, 'abc');)");
    EXPECT_EQ(evalString("davoCall('davoSetElementFocus', first)"), "true");
    EXPECT_EQ(first->textField()->returnKeyType(), UIReturnKeyType::Next);
    // The three characters of abc are selected on focus, so the x typed next replaces them and is
    // not added at the end.
    EXPECT_EQ(first->textField()->selectedRange().length, 3u);  // everything selected
    AppDriver::typeText("x");
    ASSERT_TRUE(AppDriver::pressReturn());
    EXPECT_TRUE(last->textField()->isFirstResponder());
    EXPECT_EQ(last->textField()->returnKeyType(), UIReturnKeyType::Done);
    EXPECT_EQ(calls(), "click() change() blur()");

    // The toolbar's Next on the last field is the same as return.
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(last->textField()->inputAccessoryView());
    ASSERT_TRUE(toolbar);
    // With no field after it, Next ends the editing and calls the done function. The last field
    // has no blur function set, so done() is the only new entry.
    toolbar->items()[2]->fire();
    EXPECT_FALSE(last->textField()->isFirstResponder());
    EXPECT_EQ(calls(), "click() change() blur() done()");
}

TEST_F(TextInputElementTest, FlipSignTogglesTheLeadingMinus) {
    auto number = input("n", "number");
    // A text that starts with a minus loses every minus in it, so --1- becomes 1; a text without
    // one gets one in front. The empty field becomes a lone minus, ready for the digits.
    const std::pair<const char*, const char*> cases[] = {
        {"-12", "12"}, {"12", "-12"}, {"", "-"}, {"--1-", "1"}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        number->textField()->setText(before);
        number->flipSign();
        EXPECT_EQ(number->textField()->text(), after);
    }
}

TEST_F(TextInputElementTest, FocusCommandsWorkOnlyOnTextInputs) {
    auto field = input("a", "text");
    eval(
        "var b = make('button'); var l = make('label'); var s = davoCall('davoCreateElement', root, "
        "'container', 'scroll')");
    // Three ways to fail with the same answer: an element that is no text input, an ID that no
    // element has, and no ID at all.
    EXPECT_EQ(evalString("davoCall('davoSetElementFocus', b)"), "false");
    EXPECT_EQ(evalString("davoCall('davoSetElementFocus', 424242)"), "false");
    EXPECT_EQ(evalString("davoCall('davoSetElementFocus')"), "false");

    markLog();
    // The first call fails on its second element, a label that cannot scroll, and the next one on
    // its first, a button. Each logs its own reason, in the order of the calls.
    EXPECT_EQ(evalString("davoCall('davoSetElementToResizeOnKeyboardOpen', a, l)"), "false");
    EXPECT_EQ(evalString("davoCall('davoSetElementToResizeOnKeyboardOpen', b, s)"), "false");
    auto lines = newLogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("davoSetElementToResizeOnKeyboardOpen only accept a scrollable element"),
              std::string::npos);
    EXPECT_NE(lines[1].find(
                  "davoSetElementToResizeOnKeyboardOpen does not work with elements of type 'DAVOButton'."),
              std::string::npos);
    EXPECT_EQ(evalString("davoCall('davoSetElementToResizeOnKeyboardOpen', a, s)"), "true");
    std::shared_ptr<UIView> named = field->elementToResizeOnKeyboardOpen();
    // The input hands back the scroll container's view, not the element that owns it, so the
    // comparison is between views.
    EXPECT_EQ(named, element(static_cast<std::uint64_t>(eval("s").toDouble()))->view());
}

TEST_F(TextInputElementTest, APhonesNumberKeyboardGetsMinusAndSeparatorKeys) {
    // Version and scale are set before the input is made and the keyboard shown. At scale 2 a half
    // point is one whole pixel, which is why the frames below have widths such as 52.5.
    UIDevice::currentDevice().setSystemVersion("17.4");
    UIScreen::mainScreen().setScale(2);
    auto number = input("n", "number");
    number->setAsFirstResponder();
    showKeyboard();
    // Declared outside the block so that only this one view is kept. The list of windows goes at
    // the closing brace and cannot hold the keyboard's window when the windows are counted at the
    // end.
    std::shared_ptr<UIView> keyboardView;
    {
        // The app's window, the keyboard's, then the one its toolbar is docked in.
        auto windows = UIApplication::sharedApplication().windows();
        ASSERT_EQ(windows.size(), 3u);
        EXPECT_EQ(windows[2], UIInputAccessoryHost::window());
        ASSERT_EQ(windows[1]->subviews().size(), 1u);
        keyboardView = windows[1]->subviews()[0];
    }
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // description begins with that class name.
    EXPECT_EQ(keyboardView->description().rfind("<UIInputSetContainerView", 0), 0u);
    double h = keyboardView->frame().height();
    auto minus = number->negativeButton();
    auto decimal = number->decimalButton();
    ASSERT_TRUE(minus && decimal);
    EXPECT_EQ(minus->superview(), keyboardView);
    // Both keys lie in the bottom 53 points of the keyboard. The minus ends at 52.5 and the
    // separator starts at 53, which leaves a gap of half a point.
    EXPECT_EQ(minus->frame(), CGRect(0, h - 53, 52.5, 53));
    EXPECT_EQ(decimal->frame(), CGRect(53, h - 53, 51.5, 53));
    EXPECT_EQ(decimal->titleForState(UIControlStateNormal), ".");
    EXPECT_FALSE(minus->adjustsImageWhenHighlighted());

    // "-" only on an empty field; the separator once.
    number->textField()->setText("5");
    minus->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(number->textField()->text(), "5");
    decimal->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // The second press finds a separator already there and changes nothing, so the text is 5. and
    // not 5 with two full stops.
    decimal->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(number->textField()->text(), "5.");
    number->textField()->setText("");
    minus->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(number->textField()->text(), "-");

    // Ending the editing takes the keys away.
    number->textField()->resignFirstResponder();
    // The input has let go of its key, while the local minus still holds it, so the test can go on
    // to see that the key has left the keyboard's view.
    EXPECT_FALSE(number->negativeButton());
    EXPECT_EQ(minus->superview(), nullptr);

    // The keyboard's window goes with it.
    AppDriver::hideKeyboard();
    // The test's own hold on the keyboard's view ends before the count, which should find the
    // app's window alone.
    keyboardView.reset();
    EXPECT_EQ(UIApplication::sharedApplication().windows().size(), 1u);
}

TEST_F(TextInputElementTest, ATabletShowsNeitherFlipSignNorExtraKeys) {
    // The idiom is set before the input is made, since the toolbar is checked without a focus or a
    // keyboard. The first item loses its title but stays in place, so Next is still the third.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    auto number = input("n", "number");
    EXPECT_EQ(toolbarTitles(*number), (std::vector<std::string>{"", "", "Next"}));
    number->setAsFirstResponder();
    showKeyboard();
    EXPECT_FALSE(number->negativeButton());
    EXPECT_FALSE(number->decimalButton());
}

}  // namespace
