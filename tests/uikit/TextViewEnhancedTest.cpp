/*
 * Exercises a text view that shows its placeholder by storing it as its own text, while text() and
 * textColor() go on reporting the user's content and colour. The tests compare those answers with
 * the base class's values to tell what is drawn from what is reported. The view acts as its own
 * delegate and passes events to a weakly held listener, whose journal shows what was forwarded and
 * in which order. That listener must be set before editing, since without one editing may not
 * begin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIPasteboard.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// The comment composer: lets editing begin and journals what it hears.
class Composer : public UITextViewDelegate {
public:
    std::optional<bool> textViewShouldBeginEditing(UITextView&) override { return true; }
    std::optional<bool> textViewShouldChangeTextInRange(UITextView&, NSRange,
                                                        const std::string& text) override {
        calls.push_back("should '" + text + "'");
        // Refuses just "#", which gives the tests an edit that the listener turns down.
        return text != "#";
    }
    void textViewDidChange(UITextView& view) override { calls.push_back("did '" + view.text() + "'"); }
    void textViewDidBeginEditing(UITextView&) override { calls.push_back("begin"); }
    void textViewDidEndEditing(UITextView&) override { calls.push_back("end"); }
    // Never passed on: the view does not answer it.
    void textViewDidChangeSelection(UITextView&) override { calls.push_back("selection"); }
    std::vector<std::string> calls;
};
}  // namespace

class TextViewEnhancedTest : public ViewLayerTest {
protected:
    // The placeholder is set while the view is empty, so each test starts with it showing, a
    // listener attached and a body colour to return to.
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        view = std::make_shared<UITextViewEnhanced>(CGRect(0, 400, 390, 80));
        root->view()->addSubview(view);
        composer = std::make_shared<Composer>();
        view->setDelegate(composer);
        view->setTextColor(UIColorTallyvane::textBody());
        view->setPlaceholder("Write a comment");
    }
    // The qualified calls skip the subclass's overrides and return what the base view really
    // holds, placeholder included.
    std::shared_ptr<UIColor> drawnColor() const { return view->UITextView::textColor(); }
    std::string stored() const { return view->UITextView::text(); }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITextViewEnhanced> view;
    std::shared_ptr<Composer> composer;
};

TEST_F(TextViewEnhancedTest, TypingReplacesThePlaceholderAndDeletingBringsItBack) {
    EXPECT_TRUE(view->isDisplayingPlaceholder());
    EXPECT_EQ(view->text(), "");
    EXPECT_EQ(stored(), "Write a comment");
    EXPECT_EQ(drawnColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(view->textColor(), UIColorTallyvane::textBody());

    ASSERT_TRUE(AppDriver::tapView(view));
    EXPECT_EQ(view->selectedRange(), (NSRange{0, 0}));  // the caret goes before the placeholder
    AppDriver::typeText("a");
    EXPECT_EQ(stored(), "a");
    EXPECT_EQ(view->text(), "a");
    EXPECT_EQ(drawnColor(), UIColorTallyvane::textBody());
    EXPECT_FALSE(view->isDisplayingPlaceholder());

    AppDriver::deleteBackward();
    EXPECT_TRUE(view->isDisplayingPlaceholder());
    EXPECT_EQ(view->text(), "");
    EXPECT_EQ(stored(), "Write a comment");
    EXPECT_EQ(view->selectedRange(), (NSRange{0, 0}));
    // The listener never sees the placeholder words: after the deletion it hears an empty text,
    // although the view has already stored the placeholder again.
    EXPECT_EQ(composer->calls,
              (std::vector<std::string>{"begin", "should 'a'", "did 'a'", "should ''", "did ''"}));
}

TEST_F(TextViewEnhancedTest, TheUsersOwnCopyOfThePlaceholderWordsSurvives) {
    ASSERT_TRUE(view->becomeFirstResponder());
    // The pasted text contains the placeholder's words, so removing the placeholder by searching
    // for those words would damage it.
    UIPasteboard::generalPasteboard().setString("Re: Write a comment please");
    EXPECT_TRUE(AppDriver::paste());
    EXPECT_EQ(view->text(), "Re: Write a comment please");
    // The caret lands after the paste: 4 characters of "Re: ", 15 of the placeholder's words and 7
    // of " please" make 26.
    EXPECT_EQ(view->selectedRange(), (NSRange{26, 0}));

    // Composed text into a shown placeholder: the same, one stage at a time.
    view->setText("x");
    AppDriver::deleteBackward();
    ASSERT_TRUE(view->isDisplayingPlaceholder());
    // The composed text equals the placeholder exactly, so the view cannot tell the two apart by
    // comparing strings.
    AppDriver::setMarkedText("Write a comment", NSRange{5, 0});
    EXPECT_EQ(view->text(), "Write a comment");
    EXPECT_FALSE(view->isDisplayingPlaceholder());
}

TEST_F(TextViewEnhancedTest, TheViewIsAlwaysItsOwnDelegateAndHoldsItsListenerWeakly) {
    // The cast yields the address of the view's delegate base, which is what the delegate pointer
    // holds.
    EXPECT_EQ(view->delegate().get(), static_cast<UITextViewDelegate*>(view.get()));
    EXPECT_EQ(view->externalDelegate(), composer);
    ASSERT_TRUE(view->becomeFirstResponder());
    view->setSelectedRange(NSRange{0, 0});
    AppDriver::typeText("#");  // refused by the listener
    EXPECT_TRUE(view->isDisplayingPlaceholder());
    // The refused edit leaves no "did" entry, and the placeholder stays.
    EXPECT_EQ(composer->calls, (std::vector<std::string>{"begin", "should '#'"}));
    view->resignFirstResponder();
    EXPECT_EQ(composer->calls.back(), "end");

    composer.reset();
    EXPECT_FALSE(view->externalDelegate());
    EXPECT_EQ(view->delegate().get(), static_cast<UITextViewDelegate*>(view.get()));
    EXPECT_FALSE(view->becomeFirstResponder());  // no listener: editing may not begin
    EXPECT_EQ(view->textViewShouldBeginEditing(*view), false);
    // The answers without a listener differ: beginning to edit is denied, while a change of text
    // is allowed.
    EXPECT_EQ(view->textViewShouldChangeTextInRange(*view, NSRange{}, "x"), true);
}

TEST_F(TextViewEnhancedTest, OnlyPasteIsOfferedWhileThePlaceholderShows) {
    ASSERT_TRUE(view->becomeFirstResponder());
    UIPasteboard::generalPasteboard().setString("x");
    // Selects part of the placeholder, so copy and cut cannot be refused merely because nothing is
    // selected.
    view->setSelectedRange(NSRange{0, 5});
    for (const char* action : {"copy:", "cut:", "select:", "selectAll:"})
        EXPECT_FALSE(view->canPerformAction(action, nullptr)) << action;
    EXPECT_TRUE(view->canPerformAction("paste:", nullptr));
    // The same point maps to the start while the placeholder shows, which keeps the caret in front
    // of it, and to the end once real text is present.
    EXPECT_EQ(view->closestPositionToPoint({300, 50}), view->beginningOfDocument());

    view->setText("Some words");
    view->setSelectedRange(NSRange{0, 4});
    EXPECT_TRUE(view->canPerformAction("copy:", nullptr));
    EXPECT_EQ(view->closestPositionToPoint({300, 50}), view->endOfDocument());
}

TEST_F(TextViewEnhancedTest, SettingTextAndColoursFollowsThePlaceholderState) {
    view->setText("");  // placeholder shown: stays on with nothing stored
    EXPECT_TRUE(view->isDisplayingPlaceholder());
    EXPECT_EQ(stored(), "");
    view->setText("hello");
    EXPECT_FALSE(view->isDisplayingPlaceholder());
    EXPECT_EQ(drawnColor(), UIColorTallyvane::textBody());
    view->setPlaceholder("Other");  // real text shows: nothing visible changes
    EXPECT_EQ(stored(), "hello");

    view->setTextColor(UIColorTallyvane::brandRed());
    EXPECT_EQ(drawnColor(), UIColorTallyvane::brandRed());
    view->setText("");
    view->setPlaceholder("Write a comment");
    // Set while the placeholder shows, the text colour is only remembered; the placeholder's own
    // colour is what gets drawn.
    view->setTextColor(UIColorTallyvane::textBody());
    view->setPlaceholderColor(UIColorTallyvane::brandBlue());
    EXPECT_EQ(drawnColor(), UIColorTallyvane::brandBlue());
    EXPECT_EQ(view->textColor(), UIColorTallyvane::textBody());
}

TEST_F(TextViewEnhancedTest, AskingForTheResignActionEndsEditingAtOnce) {
    ASSERT_TRUE(view->becomeFirstResponder());
    // The query itself has the side effect: it answers with no target, and the view has lost focus
    // by the time it returns.
    EXPECT_FALSE(view->targetForAction("resignFirstResponder", nullptr));
    EXPECT_FALSE(view->isFirstResponder());
}
