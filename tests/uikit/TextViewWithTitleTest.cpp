/*
 * Drives a text entry widget that uses one text view for both the user's answer and the
 * placeholder, and checks what it shows and what it answers as focus comes and goes. The fixture
 * puts the widget on a page in a shown window and leaves it unfocused and empty. The tests then
 * move focus with toggleFocus, type or paste through AppDriver, and compare the text view's raw
 * text with the widget's own text(), which leaves the placeholder out. Constraint constants are
 * read straight after a change, frames only after a layout pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/uikit/TextViewWithTitle.h"
#include "app/uikit/TextViewWithTitleDelegate.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
class ReturnCounter : public TextViewWithTitleDelegate {
public:
    void textViewWithTitleDidPressReturn(UITextView&) override { ++returns; }
    int returns = 0;
};
}  // namespace

class TextViewWithTitleTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        page = std::make_shared<UIViewController>();
        window = showWindow(page);
        widget = TextViewWithTitle::make();
        // Otherwise the autoresizing mask would become constraints of its own and clash with the
        // ones activated below.
        widget->setTranslatesAutoresizingMaskIntoConstraints(false);
        page->view()->addSubview(widget);
        // No height or bottom is pinned: the widget's height has to come from its own inner
        // constraints, which lets the text area grow from 55 to 100 points.
        NSLayoutConstraint::activateConstraints({
            widget->leadingAnchor().constraintEqualToAnchor(page->view()->leadingAnchor(), 16),
            widget->trailingAnchor().constraintEqualToAnchor(page->view()->trailingAnchor(), -16),
            widget->topAnchor().constraintEqualToAnchor(page->view()->topAnchor(), 100),
        });
        widget->setViewController(page);
        // The fixture must own the counter, because the widget refers to it only weakly.
        delegate = std::make_shared<ReturnCounter>();
        widget->setDelegate(delegate);
        widget->setPlaceholder("Why was this expense needed?");
        widget->setText("");
    }
    // The line under the text when unfocused. Editing makes it two points high, opaque and green,
    // so each of the three checks tells the two looks apart.
    void expectIdleLook() {
        EXPECT_EQ(widget->bottomLine()->backgroundColor(), UIColorTallyvane::textSupporting());
        EXPECT_DOUBLE_EQ(widget->bottomLine()->alpha(), 0.5);
        EXPECT_DOUBLE_EQ(widget->bottomLineHeightContraint()->constant(), 1);
    }

    std::shared_ptr<UIViewController> page;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<TextViewWithTitle> widget;
    std::shared_ptr<ReturnCounter> delegate;
};

TEST_F(TextViewWithTitleTest, IdleAndEmptyShowsThePlaceholderButAnswersNoText) {
    auto textView = widget->textView();
    // The placeholder is real text inside the text view, so callers must ask the widget, not the
    // text view, for the answer.
    EXPECT_EQ(textView->text(), "Why was this expense needed?");
    EXPECT_EQ(textView->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(widget->text(), "");
    EXPECT_TRUE(widget->labelTitle()->isHidden());
    EXPECT_EQ(widget->labelTitle()->text(), "Why was this expense needed?");
    EXPECT_TRUE(widget->labelTitle()->font()->isBold());
    EXPECT_DOUBLE_EQ(widget->labelTitle()->font()->pointSize(), 10);
    expectIdleLook();
    page->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(textView->frame().size.height, 55);
    EXPECT_DOUBLE_EQ(textView->lineFragmentPadding(), 0);
    EXPECT_EQ(textView->delegate() != nullptr, true);
}

TEST_F(TextViewWithTitleTest, EditingGrowsTheAreaEmptiesItAndEndingWithoutTypingRestoresThePlaceholder) {
    widget->toggleFocus();
    ASSERT_TRUE(widget->isFirstResponder());
    auto textView = widget->textView();
    // The constant changes at once; the frame is checked only after the clock has moved 0.2
    // seconds and layout has run.
    EXPECT_DOUBLE_EQ(widget->textViewHeightContraint()->constant(), 100);
    EXPECT_EQ(widget->bottomLine()->backgroundColor(), UIColorTallyvane::brandGreen());
    EXPECT_DOUBLE_EQ(widget->bottomLine()->alpha(), 1);
    EXPECT_DOUBLE_EQ(widget->bottomLineHeightContraint()->constant(), 2);
    EXPECT_EQ(textView->text(), "");
    EXPECT_EQ(textView->textColor(), UIColorTallyvane::textBody());
    EXPECT_FALSE(widget->labelTitle()->isHidden());
    RunLoop::main().advance(0.2);
    page->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(textView->frame().size.height, 100);

    widget->toggleFocus();
    EXPECT_FALSE(widget->isFirstResponder());
    EXPECT_DOUBLE_EQ(widget->textViewHeightContraint()->constant(), 55);
    EXPECT_EQ(textView->text(), "Why was this expense needed?");
    EXPECT_EQ(widget->text(), "");
    EXPECT_TRUE(widget->labelTitle()->isHidden());
    expectIdleLook();
}

TEST_F(TextViewWithTitleTest, ReturnTellsTheDelegateOnceWhileAPastedTextKeepsItsLineBreaks) {
    widget->toggleFocus();
    // The typed line break is reported to the delegate and kept out of the text, so "Client"
    // remains.
    AppDriver::typeText("Client\n");
    EXPECT_EQ(delegate->returns, 1);
    EXPECT_EQ(widget->text(), "Client");
    // The break inside a pasted piece is content: it stays in the text and the count stays at 1.
    UIPasteboard::generalPasteboard().setString(" dinner\nand taxi");
    EXPECT_TRUE(AppDriver::paste());
    EXPECT_EQ(widget->text(), "Client dinner\nand taxi");
    EXPECT_EQ(delegate->returns, 1);

    widget->toggleFocus();
    EXPECT_EQ(widget->text(), "Client dinner\nand taxi");
    EXPECT_EQ(widget->textView()->textColor(), UIColorTallyvane::textBody());
    EXPECT_FALSE(widget->labelTitle()->isHidden());
}

TEST_F(TextViewWithTitleTest, TextSetInCodeAppliesTheIdleLookAndAPlaceholderChangeReplacesTheShownOne) {
    widget->setText("Team lunch");
    EXPECT_EQ(widget->text(), "Team lunch");
    EXPECT_FALSE(widget->labelTitle()->isHidden());

    widget->toggleFocus();
    widget->setText("Replaced while editing");
    // Setting text resets the line to its idle look even though focus and the 100 point height
    // stay, so the line's look alone does not tell whether the widget is being edited.
    expectIdleLook();
    EXPECT_DOUBLE_EQ(widget->textViewHeightContraint()->constant(), 100);
    EXPECT_TRUE(widget->isFirstResponder());
    widget->toggleFocus();

    widget->setText("");
    widget->setPlaceholder("Reason");
    EXPECT_EQ(widget->textView()->text(), "Reason");
    EXPECT_EQ(widget->text(), "");
}

// Text set while editing puts the placeholder back under the keyboard; what the user then types
// is an answer, not nothing.
TEST_F(TextViewWithTitleTest, TypingIntoThePlaceholderPutBackWhileEditingIsText) {
    widget->toggleFocus();
    widget->setText("");
    ASSERT_TRUE(widget->isFirstResponder());
    EXPECT_EQ(widget->text(), "");
    // The character lands after the placeholder, and the whole content becomes the answer. A flag
    // updated only by setText and focus changes would still report an empty text here.
    AppDriver::typeText("x");
    EXPECT_EQ(widget->text(), "Why was this expense needed?x");
    EXPECT_EQ(widget->text(), widget->textView()->text());
}

TEST_F(TextViewWithTitleTest, TheWidgetHoldsItsDelegateAndPageWeakly) {
    delegate.reset();
    EXPECT_FALSE(widget->delegate());
    widget->toggleFocus();
    AppDriver::typeText("\n");  // swallowed silently
    EXPECT_EQ(widget->text(), "");

    std::weak_ptr<TextViewWithTitle> weakWidget = widget;
    // The widget is still being edited at this point. Removal drops the page's reference and reset
    // drops the fixture's, so expiry shows that nothing else owns it.
    widget->removeFromSuperview();
    widget.reset();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(weakWidget.expired());
}
