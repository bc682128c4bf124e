/*
 * Exercises a text field widget whose label serves as a full-size placeholder while the field is
 * idle and empty, and as a small bold title once it is focused or given text. Most tests load the
 * widget from its nib into a window, drive it through its own methods, its inner field, its
 * toolbar items or the keyboard driver, and read back the label, constraints and focus. A
 * recording listener shows which events reach delegates. Text set through the widget is applied on
 * a later turn of the main run loop, so the loop must run before that text is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/TextFieldWithTitleDelegate.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Journals events in the order they arrive, so a test can compare the whole sequence at once,
// repeats included.
class Listener : public TextFieldWithTitleDelegate {
public:
    void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) override {
        calls.push_back("return");
    }
    void textFieldWithTitleDidChange(const std::shared_ptr<TextFieldWithTitle>& field) override {
        // Missing text is logged as "change -", which keeps it distinct from empty text, logged as
        // "change ".
        calls.push_back("change " + field->text().value_or("-"));
    }
    void textFieldWithTitleMoveFocus(const std::shared_ptr<TextFieldWithTitle>& to,
                                     const std::shared_ptr<TextFieldWithTitle>& from) override {
        // Stored as destination first, then source. The pairs are strong references, so a listener
        // keeps the fields it has recorded alive.
        moves.push_back({to, from});
    }
    void textFieldWithTitleDidTapDone(const std::shared_ptr<TextFieldWithTitle>&) override {
        calls.push_back("done");
    }

    std::vector<std::string> calls;
    std::vector<std::pair<std::shared_ptr<TextFieldWithTitle>, std::shared_ptr<TextFieldWithTitle>>> moves;
};

// Gives null when there is no accessory view or it is not a toolbar, so callers assert on the
// result before indexing its items.
std::shared_ptr<UIToolbar> toolbarOf(const std::shared_ptr<TextFieldWithTitle>& field) {
    return std::dynamic_pointer_cast<UIToolbar>(field->textField()->inputAccessoryView());
}
}  // namespace

class TextFieldWithTitleTest : public ViewLayerTest {
protected:
    // The base fixture is set up first, before any controller or window is made.
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
    }
    // Loads a fresh widget on each call, so a test can call it twice to get two fields to link.
    std::shared_ptr<TextFieldWithTitle> placed() {
        auto field = TextFieldWithTitle::loadFromNib();
        root->view()->addSubview(field);
        return field;
    }
    // The label has two looks: regular, 15 points and supporting colour as a placeholder; bold, 10
    // points and green as a raised title.
    static void expectTitle(const std::shared_ptr<TextFieldWithTitle>& field,
                            const std::shared_ptr<UIColor>& color, bool bold, double size) {
        auto title = field->staticPlaceholderLabel();
        EXPECT_EQ(title->textColor(), color);
        EXPECT_EQ(title->font()->isBold(), bold);
        EXPECT_DOUBLE_EQ(title->font()->pointSize(), size);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
};

TEST_F(TextFieldWithTitleTest, AWokenWidgetSitsAsPlaceholderWithABorderUnderlineAndNoToolbar) {
    auto field = placed();
    expectTitle(field, UIColorTallyvane::textSupporting(), false, 15);
    EXPECT_EQ(field->bottomLine()->backgroundColor(), UIColorTallyvane::border());
    EXPECT_FALSE(field->textField()->inputAccessoryView());
    EXPECT_TRUE(field->isTextFieldHidden());
    EXPECT_DOUBLE_EQ(field->textField()->font()->pointSize(), 15);
    // A priority of 999 is one below required, so layout may give this constraint up in a conflict
    // instead of reporting it as unsatisfiable.
    EXPECT_DOUBLE_EQ(field->textFieldTrailingConstraint()->priority(), 999);
    EXPECT_FALSE(field->isReadOnly() || field->isSecureTextField() || field->showDoneButton());
    EXPECT_EQ(field->delegateCount(), 0u);
}

TEST_F(TextFieldWithTitleTest, FieldTypeAndReturnKeyReadBackFromTheInnerField) {
    auto field = placed();
    auto inner = field->textField();
    field->setTextFieldType(TextFieldWithTitle::TextFieldType::emailAddress);
    EXPECT_EQ(inner->keyboardType(), UIKeyboardType::EmailAddress);
    EXPECT_EQ(inner->autocorrectionType(), UITextAutocorrectionType::No);
    EXPECT_EQ(inner->autocapitalizationType(), UITextAutocapitalizationType::None);
    EXPECT_EQ(inner->spellCheckingType(), UITextSpellCheckingType::No);
    EXPECT_EQ(field->textFieldType(), TextFieldWithTitle::TextFieldType::emailAddress);
    // Going back to generic must undo the e-mail settings, such as capitalization, and not just
    // change the reported type.
    field->setTextFieldType(TextFieldWithTitle::TextFieldType::generic);
    EXPECT_EQ(inner->autocapitalizationType(), UITextAutocapitalizationType::Sentences);
    EXPECT_EQ(field->textFieldType(), TextFieldWithTitle::TextFieldType::generic);
    // A keyboard set directly on the inner field that has no type of its own still reads back as
    // generic.
    inner->setKeyboardType(UIKeyboardType::NumberPad);
    EXPECT_EQ(field->textFieldType(), TextFieldWithTitle::TextFieldType::generic);

    EXPECT_EQ(field->returnKeyType(), TextFieldWithTitle::TextFieldReturnKeyType::done);  // the default key
    field->setReturnKeyType(TextFieldWithTitle::TextFieldReturnKeyType::next);
    EXPECT_EQ(inner->returnKeyType(), UIReturnKeyType::Next);
    EXPECT_EQ(field->returnKeyType(), TextFieldWithTitle::TextFieldReturnKeyType::next);

    field->setIsReadOnly(true);
    EXPECT_FALSE(inner->isUserInteractionEnabled());
    field->setIsSecureTextField(true);
    EXPECT_TRUE(inner->isSecureTextEntry());
}

TEST_F(TextFieldWithTitleTest, TheToolbarOffersDoneAndArrowsEnabledByTheirLinks) {
    auto field = placed();
    auto other = placed();
    // Neither neighbour is linked yet, so items 0 and 2, the previous and next arrows, are
    // disabled while Done at 4 works. Items 1 and 3 are spacers.
    field->setShowDoneButton(true);
    auto toolbar = toolbarOf(field);
    ASSERT_TRUE(toolbar);
    ASSERT_EQ(toolbar->items().size(), 5u);
    EXPECT_FALSE(toolbar->items()[0]->isEnabled());
    EXPECT_EQ(toolbar->items()[1]->systemItem(), UIBarButtonSystemItem::FixedSpace);
    EXPECT_DOUBLE_EQ(toolbar->items()[1]->width(), 16);
    EXPECT_FALSE(toolbar->items()[2]->isEnabled());
    EXPECT_EQ(toolbar->items()[3]->systemItem(), UIBarButtonSystemItem::FlexibleSpace);
    EXPECT_EQ(toolbar->items()[4]->systemItem(), UIBarButtonSystemItem::Done);
    EXPECT_TRUE(toolbar->items()[4]->isEnabled());
    EXPECT_DOUBLE_EQ(toolbar->frame().size.width, field->frame().size.width);

    field->setShowDoneButton(false);
    EXPECT_FALSE(field->textField()->inputAccessoryView());
    // Linking a neighbour is enough to bring the toolbar back with the Done option off. It is
    // fetched again because the earlier one was removed.
    field->setNextTextField(other);
    toolbar = toolbarOf(field);
    ASSERT_TRUE(toolbar);
    EXPECT_FALSE(toolbar->items()[0]->isEnabled());
    EXPECT_TRUE(toolbar->items()[2]->isEnabled());

    // Each listener hears the arrow and Done; the source keeps the focus.
    auto listener = std::make_shared<Listener>();
    // The same listener is added twice on purpose: duplicates are not merged, so one press of an
    // arrow yields two moves and one Done yields two "done" entries.
    field->addDelegate(listener);
    field->addDelegate(listener);
    field->activate();
    EXPECT_TRUE(toolbar->items()[2]->fire());
    // A disabled item reports false and sends nothing, so the number of moves stays at two.
    EXPECT_FALSE(toolbar->items()[0]->fire());
    toolbar->items()[4]->fire();
    ASSERT_EQ(listener->moves.size(), 2u);
    EXPECT_EQ(listener->moves[0].first, other);
    EXPECT_EQ(listener->moves[0].second, field);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"done", "done"}));
    // The arrow only reports the pair of fields; moving the focus is left to the listener, and
    // this one merely records.
    EXPECT_TRUE(field->isTextFieldFirstResponder());
}

TEST_F(TextFieldWithTitleTest, SettingTheTextRaisesTheTitleOnTheNextTurn) {
    auto field = placed();
    // Writing to the inner field takes effect at once, which gives a known value to see while the
    // widget's own setText is still pending.
    field->textField()->setText("old");
    field->setText("");
    EXPECT_EQ(field->text(), "old");
    EXPECT_TRUE(field->isTextFieldHidden());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(field->text(), "");
    // Even an empty string raises the title, so it is the assignment and not the content that
    // matters here.
    EXPECT_FALSE(field->isTextFieldHidden());
    expectTitle(field, UIColorTallyvane::brandGreen(), true, 10);
    // The two vertical constraints swap: the one that centres the label on the field goes off as
    // the one placing the text field comes on.
    EXPECT_TRUE(field->textFieldTopToViewVerticalConstraint()->isActive());
    EXPECT_FALSE(field->staticPlaceholderVerticalCenteredToTextFieldConstraint()->isActive());

    // The last of several assignments wins.
    field->setText("one");
    // A missing value between two strings must not stop or outlive the later assignment; after the
    // loop runs only "two" is left.
    field->setText(std::nullopt);
    field->setText("two");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(field->text(), "two");
}

TEST_F(TextFieldWithTitleTest, ReturnAndUserEditsReachEveryListenerAndGoneListenersAreSkipped) {
    auto field = placed();
    auto listener = std::make_shared<Listener>();
    auto gone = std::make_shared<Listener>();
    field->addDelegate(listener);
    field->addDelegate(gone);
    field->addDelegate(listener);
    // The expired listener sits between two live entries, so delivery has to step over it and
    // still reach the one after it.
    gone.reset();
    field->activate();
    ASSERT_TRUE(field->isTextFieldFirstResponder());
    EXPECT_EQ(field->bottomLine()->backgroundColor(), UIColorTallyvane::brandGreen());

    // Counts the exit event, which would be sent if the widget let Return end editing.
    int exits = 0;
    field->textField()->addTarget(
        {}, [&] { ++exits; }, UIControlEventEditingDidEndOnExit);
    AppDriver::typeText("a");
    AppDriver::pressReturn();
    EXPECT_EQ(exits, 0);  // the widget answered false
    // Text set from code is not reported as a change: no "change quiet" appears below. The other
    // entries come in pairs because the listener is registered twice.
    field->setText("quiet");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"change a", "change a", "return", "return"}));
}

TEST_F(TextFieldWithTitleTest, ToggleRaisesAndLowersAnEmptyFieldButOnlyFocusesAFilledOne) {
    auto field = placed();
    field->toggle();
    EXPECT_TRUE(field->isTextFieldFirstResponder());
    EXPECT_FALSE(field->isTextFieldHidden());
    expectTitle(field, UIColorTallyvane::brandGreen(), true, 10);
    RunLoop::main().advance(0.15);

    // The field is still empty, so the second toggle drops focus and lowers the title back to a
    // placeholder.
    field->toggle();
    EXPECT_FALSE(field->isTextFieldFirstResponder());
    EXPECT_TRUE(field->isTextFieldHidden());
    EXPECT_TRUE(field->staticPlaceholderVerticalCenteredToTextFieldConstraint()->isActive());
    expectTitle(field, UIColorTallyvane::textSupporting(), false, 15);
    EXPECT_EQ(field->bottomLine()->backgroundColor(), UIColorTallyvane::border());

    field->toggleIfEditing();  // not editing: nothing
    EXPECT_FALSE(field->isTextFieldFirstResponder());

    field->setText("filled");
    RunLoop::main().runUntilIdle();
    // Focus is dropped first so that the next toggle has to regain it. With text present the title
    // stays raised.
    field->textField()->resignFirstResponder();
    field->toggle();
    EXPECT_TRUE(field->isTextFieldFirstResponder());
    EXPECT_FALSE(field->isTextFieldHidden());
    expectTitle(field, UIColorTallyvane::brandGreen(), true, 10);
}

// The links run both ways, so strong ones would form a cycle and neither field would be freed when
// the scope ends. The weak pointers observe this without extending a lifetime.
TEST_F(TextFieldWithTitleTest, LinkedFieldsDoNotKeepEachOtherAlive) {
    std::weak_ptr<TextFieldWithTitle> first;
    std::weak_ptr<TextFieldWithTitle> second;
    {
        auto a = TextFieldWithTitle::loadFromNib();
        auto b = TextFieldWithTitle::loadFromNib();
        a->setNextTextField(b);
        b->setPreviousTextField(a);
        first = a;
        second = b;
    }
    // Lets any queued work that still refers to the fields finish before their lifetimes are
    // checked.
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

// The death test statement runs in a child process, so unregistering the nib there does not affect
// other tests in this one.
TEST(TextFieldWithTitleDeathTest, AMissingNibStopsTheProgram) {
    EXPECT_DEATH(
        {
            UINib::unregisterNib("TextFieldWithTitle");
            TextFieldWithTitle::loadFromNib();
        },
        "Unable to instantiate TextFieldWithTitle");
}
