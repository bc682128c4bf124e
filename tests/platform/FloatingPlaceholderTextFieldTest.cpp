/*
 * Drives a text field with a floating placeholder through its focus states and checks the colour,
 * scale and underline it reports in each. The fixture puts an empty, unfocused field into a shown
 * window and hands it to a controller. Settings enter through the controller and are mostly read
 * back from the field, while focus changes and typing come from responder calls and AppDriver. One
 * test uses a plain text field instead, to show what the controller does when its input has no
 * floating placeholder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Lets a test switch between refusing and granting focus through answer, and counts how often the
// field asks about focus and about the return key.
class BeginAnswer : public UITextFieldDelegate {
public:
    bool textFieldShouldBeginEditing(UITextField&) override {
        ++asked;
        return answer;
    }
    bool textFieldShouldReturn(UITextField&) override {
        ++returns;
        return false;
    }
    bool answer = true;
    int asked = 0;
    int returns = 0;
};
}  // namespace

class FloatingPlaceholderTextFieldTest : public ViewLayerTest {
protected:
    // The order matters: the base fixture comes first, the window is shown before the field joins
    // its view, and the controller comes last because it takes the finished field.
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        // An empty frame is enough because these tests focus the field by direct call and never by
        // a touch at a point.
        field = std::make_shared<FloatingPlaceholderTextField>(CGRect());
        root->view()->addSubview(field);
        controller = std::make_unique<UnderlineInputController>(field);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<FloatingPlaceholderTextField> field;
    std::unique_ptr<UnderlineInputController> controller;
};

// The placeholder's colour and size follow the field: inside while idle and empty, floating in
// the active colour while edited, floating in the normal colour once left with text.
TEST_F(FloatingPlaceholderTextFieldTest, ControllerSettingsGiveThePlaceholderItsLookInEachState) {
    auto active = UIColor::colorWithRed(0, 1, 0, 1);
    auto normal = UIColor::colorWithWhite(0.5, 1);
    // Three different colours are used so that a state that picks the wrong one fails. The
    // comparisons below are between shared pointers, so the very object that was set must come
    // back.
    auto inlineColor = UIColor::colorWithWhite(1, 0.75);
    auto inlineFont = UIFont::systemFontOfSize(16);
    controller->setPlaceholderText("Email");
    controller->setFloatingPlaceholderActiveColor(active);
    controller->setFloatingPlaceholderNormalColor(normal);
    controller->setFloatingPlaceholderScale(0.7);
    controller->setInlinePlaceholderFont(inlineFont);
    controller->setInlinePlaceholderColor(inlineColor);

    EXPECT_EQ(field->placeholder(), "Email");
    EXPECT_EQ(controller->placeholderText(), "Email");
    EXPECT_EQ(field->look().floatingPlaceholderScale, 0.7);
    EXPECT_EQ(field->placeholderFont(), inlineFont);

    EXPECT_FALSE(field->isPlaceholderFloating());
    EXPECT_EQ(field->placeholderColor(), inlineColor);
    // The 0.7 set above applies only while the placeholder floats; inside the field it is drawn at
    // full scale.
    EXPECT_EQ(field->placeholderScale(), 1.0);
    EXPECT_FALSE(field->isUnderlineShown());  // shown while editing by default

    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isPlaceholderFloating());
    EXPECT_EQ(field->placeholderColor(), active);
    EXPECT_EQ(field->placeholderScale(), 0.7);
    EXPECT_TRUE(field->isUnderlineShown());

    AppDriver::typeText("a@b.co");
    // The typed text is what keeps the placeholder floating after focus is lost; only the colour
    // goes from active to normal.
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_TRUE(field->isPlaceholderFloating());
    EXPECT_EQ(field->placeholderColor(), normal);

    // Text set from code must update the look too: no focus change follows that could refresh it.
    field->setText("");
    EXPECT_EQ(field->placeholderColor(), inlineColor);
}

// Each row gives the underline expected before and during editing, for example shown and then
// hidden for UnlessEditing. Every pass ends by giving up focus, so the next mode is again set on
// an idle field and must take effect without a focus change.
TEST_F(FloatingPlaceholderTextFieldTest, UnderlineFollowsItsViewMode) {
    struct Case {
        UITextFieldViewMode mode;
        bool idle;
        bool editing;
    };
    for (const Case& c : {Case{UITextFieldViewMode::Never, false, false},
                          Case{UITextFieldViewMode::WhileEditing, false, true},
                          Case{UITextFieldViewMode::UnlessEditing, true, false},
                          Case{UITextFieldViewMode::Always, true, true}}) {
        controller->setUnderlineViewMode(c.mode);
        EXPECT_EQ(controller->underlineViewMode(), c.mode);
        EXPECT_EQ(field->isUnderlineShown(), c.idle);
        ASSERT_TRUE(field->becomeFirstResponder());
        EXPECT_EQ(field->isUnderlineShown(), c.editing);
        ASSERT_TRUE(field->resignFirstResponder());
    }
}

// It edits as any text field: the delegate may refuse the focus, and typing and the return key
// go through it; the recorded traits keep what they were given.
TEST_F(FloatingPlaceholderTextFieldTest, EditsAsATextFieldAndKeepsItsTraits) {
    auto delegate = std::make_shared<BeginAnswer>();
    field->setDelegate(delegate);
    delegate->answer = false;
    // A refusal leaves the field without focus, so typed text has no receiver and the placeholder
    // stays inside.
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(AppDriver::typeText("x"));
    EXPECT_FALSE(field->isPlaceholderFloating());

    delegate->answer = true;
    ASSERT_TRUE(field->becomeFirstResponder());
    AppDriver::typeText("123");
    AppDriver::pressReturn();
    EXPECT_EQ(field->text(), "123");
    // One question was refused and one granted, which makes two; typing and the return key ask
    // nothing more about focus.
    EXPECT_EQ(delegate->asked, 2);
    EXPECT_EQ(delegate->returns, 1);

    // The floating field starts with a clear button while editing, whereas a plain UITextField
    // starts with none, as checked below.
    EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::WhileEditing);
    field->setClearButtonMode(UITextFieldViewMode::Never);
    EXPECT_EQ(field->clearButtonMode(), UITextFieldViewMode::Never);
    EXPECT_EQ(UITextField().clearButtonMode(), UITextFieldViewMode::Never);
    field->setTextContentType("one-time-code");
    EXPECT_EQ(field->textContentType(), "one-time-code");
}

// A controller made for a plain text field keeps its settings and gives it only the placeholder.
TEST_F(FloatingPlaceholderTextFieldTest, ControllerOfAPlainFieldKeepsItsSettings) {
    auto plain = std::make_shared<UITextField>();
    UnderlineInputController plainController(plain);
    plainController.setPlaceholderText("Code");
    plainController.setUnderlineViewMode(UITextFieldViewMode::Never);
    plainController.setFloatingPlaceholderScale(0.7);

    EXPECT_EQ(plainController.textInput(), plain);
    EXPECT_EQ(plain->placeholder(), "Code");
    // The failed cast shows that the controller still holds the plain field, so the underline mode
    // and scale read back below do not depend on a floating one.
    EXPECT_EQ(std::dynamic_pointer_cast<FloatingPlaceholderTextField>(plainController.textInput()), nullptr);
    EXPECT_EQ(plainController.underlineViewMode(), UITextFieldViewMode::Never);
    EXPECT_EQ(plainController.floatingPlaceholderScale(), 0.7);
}
